// The last activities whose Check writes on every slot the number of the
// piece lying on it and empties the slots no piece covers, whatever the
// answer: a wrong placing fails and still shows what lies where.
#include <string>
#include <utility>
#include <vector>

#include "platform/Text.h"
#include "playthrough/PlayThrough.h"

namespace playthrough {
namespace {

struct NumberSlots {
    int lesson;
    std::vector<std::pair<int, int>> drops;  // piece btnN onto slot areaM
    std::vector<std::string> written;        // the text on area0, area1, ... after Check
};

class NumberSlotScreen : public PlayThrough, public ::testing::WithParamInterface<NumberSlots> {};

TEST_P(NumberSlotScreen, CheckWritesTheNumberOnEachSlotAndEmptiesTheUncovered) {
    const NumberSlots& c = GetParam();
    Pinwheel::Base* screen = Open(c.lesson, "baobao");
    ASSERT_NE(screen, nullptr);
    for (auto [piece, slot] : c.drops) {
        platform::Clip* btn = screen->ClipByName(Name("btn", piece));
        platform::Clip* area = screen->ClipByName(Name("area", slot));
        ASSERT_TRUE(btn && area);
        ASSERT_TRUE(Done(Finger().DragTo(*btn, Pointer::StagePoint(*area))));
    }
    EXPECT_EQ(Check(*screen), "fail");
    for (int slot = 0; slot < static_cast<int>(c.written.size()); ++slot) {
        platform::Clip* area = screen->ClipByName(Name("area", slot));
        auto* txt = area ? area->Child<platform::Text>("txt") : nullptr;
        EXPECT_EQ(txt ? txt->GetText() : std::string("(no txt)"), c.written[slot]) << Name("area", slot);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lessons, NumberSlotScreen,
    ::testing::Values(
        // The 5 onto its slot and the 9 onto the 7's slot.
        NumberSlots{21, {{0, 0}, {3, 2}}, {"5", "", "9", ""}},
        // The 4 onto the 3's slot, the 6 onto its own.
        NumberSlots{22, {{1, 0}, {3, 3}}, {"4", "", "", "6"}}),
    [](const ::testing::TestParamInfo<NumberSlots>& info) { return "Lesson" + std::to_string(info.param.lesson); });

}  // namespace
}  // namespace playthrough
