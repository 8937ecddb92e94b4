// Content set 21, game 1: twelve link points in mirror pairs, btn i with
// btn (11 - i). Game 3 is the same screen with its own place in the chain.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single2.h"

namespace Codes::Set21 {

class game1 : public Pinwheel::Base {
public:
    static constexpr int points = 12;

    game1();
    void InitGame() override;
    void Restart() override;
    void Check() override;

protected:
    explicit game1(Pinwheel::ScreenInfo info) : Base(std::move(info)) {}

private:
    Pinwheel::Games::Link_Single2 links;
};

}  // namespace Codes::Set21
