// Content set 20, game 4: join the dots. Ten dots btn0 .. btn9 are tapped
// in their number order; each tap of the next dot K (from 1) shows lineK,
// which joins dot K - 1 to dot K, and taps out of turn do nothing. Two
// patches btnB0 and btnB1 take a cyan or a grey from btnC0 and btnC1 and
// are never judged. Check cheers once all ten dots are joined. The last
// game: no Next.
#pragma once

#include <cstdint>

#include "Pinwheel/Base.h"
#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/Print_Color.h"

namespace Codes::Set20 {

class game4 : public Pinwheel::Base {
public:
    static constexpr std::uint32_t cyan = 0x33FFFF, grey = 0x666666;
    static constexpr int dots = 10;

    game4();
    void InitGame() override;
    void Restart() override;
    void Check() override;

    // How many dots have been joined in turn since the last Restart.
    int Joined() const { return counter; }

private:
    void OnDot(int number);

    Pinwheel::Games::Print_Color print;
    Pinwheel::Games::ClipList::Clips lines;  // line1 .. line9
    int counter = 0;
};

}  // namespace Codes::Set20
