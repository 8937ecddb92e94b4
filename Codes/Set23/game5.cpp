/*
 * Judges a colouring in two passes: the colour template tests the patches against its key, then
 * the screen itself tests that the bands differ from one another, which a key per patch cannot
 * express.
 */
#include "Codes/Set23/game5.h"

#include <string>

#include "platform/Debug.h"

namespace Codes::Set23 {

using Pinwheel::Common;
using Pinwheel::TitleSound;
using Pinwheel::Games::Print_Color2;

game5::game5()
    : Base({Common::lbGame5, TitleSound::Silent,
            {"btnIntro", "btnReturn", "btnRestart", "btnCheck", "btnPrev", "btnNext"}, Common::lbGame4,
            Common::lbGame6}) {}

void game5::InitGame() {
    constexpr int any = Print_Color2::anyColour, none = Print_Color2::uncoloured;
    print.Init("mc", 9, {0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00, 0xFF7F00, 0x00FFFF, 0x8B00FF},
               {any, any, any, any, any, any, any, none, any}, *this);
}

void game5::Restart() { print.Restart(); }

void game5::Check() { ShowCheer(IsRainbow()); }

bool game5::IsRainbow() const {
    // This must come first: with six different colours and one bare band, the seven values would
    // still all differ.
    if (!print.Check()) return false;
    std::vector<int> colours;
    for (int i = 0; i < bands; ++i) {
        // A band the movie lacks can never be coloured; the key check above
        // already failed for it, but never read past the list.
        if (static_cast<std::size_t>(i) >= print.Btns().size() || !print.Btns()[i]) {
            platform::Debug("game5: no band mc" + std::to_string(i) + "; the rainbow cannot be judged");
            return false;
        }
        colours.push_back(print.Btns()[i]->Extra().GetOr<int>("ans", Print_Color2::uncoloured));
    }
    // A repeated colour makes the filtered list shorter: 0, 1, 2, 3, 4, 5, 5 leaves six entries
    // against seven, so the answer is false.
    return Common::filterArray(colours).size() == colours.size();
}

}  // namespace Codes::Set23
