// Content set 4, game 5: ten link points in mirror pairs, btn i with
// btn (9 - i). Game 7 is the same screen with its own place in the chain.
#pragma once

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/Link_Single2.h"

namespace Codes::Set04 {

class game5 : public Pinwheel::Base {
public:
    static constexpr int points = 10;

    game5();
    void InitGame() override;
    void Restart() override;
    void Check() override;

protected:
    explicit game5(Pinwheel::ScreenInfo info) : Base(std::move(info)) {}

private:
    Pinwheel::Games::Link_Single2 links;
};

}  // namespace Codes::Set04
