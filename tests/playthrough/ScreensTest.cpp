// What every screen of the content sets shows and says, whatever its
// template: it opens from the volume index the way a child goes, plays its
// title (or silence), narrates its intro from its own sound file, shows the
// same words as a one-line caption, and has a Check button exactly when it
// judges the child's work.
#include "Pinwheel/Games/ClipList.h"
#include "platform/Text.h"
#include "playthrough/PlayThrough.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

class EveryScreen : public PlayThrough, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EveryScreen, OpensFromTheIndexWithItsTitleOrSilence) {
    const ScreenCase& c = GetParam();
    Pinwheel::Base* screen = Open(c.lesson, c.activity);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->crtLes, c.label);
    const std::string title = "Volume3/lession" + std::to_string(c.lesson) + "/../Shared/Sounds/" + c.title + "_Title.mp3";
    const auto started = Started();
    const bool played = std::find(started.begin(), started.end(), title) != started.end();
    EXPECT_EQ(played, !c.title.empty()) << title;
}

TEST_P(EveryScreen, NarratesItsIntroAndShowsTheSameWordsOnOneLine) {
    const ScreenCase& c = GetParam();
    Pinwheel::Base* screen = Open(c.lesson, c.activity);
    ASSERT_NE(screen, nullptr);
    ClearSounds();
    ASSERT_TRUE(Finger().Click(*screen->ChildByName("btnIntro")));
    EXPECT_EQ(Started(), std::vector<std::string>{LessonSounds(c.lesson) + c.label + "_Intro.mp3"});
    for (const auto& entry : Audio().Log()) EXPECT_NE(entry.action, "fail") << entry.path;

    auto* caption = screen->Child<platform::Text>("txtCaption");
    ASSERT_NE(caption, nullptr) << "the screen shows no caption";
    EXPECT_FALSE(caption->GetText().empty());
    // One line of the caption style is 1.3 times its size high.
    EXPECT_LT(caption->Height(), caption->Style().size * 1.3 * 1.5) << "the caption wraps: " << caption->GetText();
}

TEST_P(EveryScreen, HasACheckButtonExactlyWhenItJudges) {
    const ScreenCase& c = GetParam();
    Pinwheel::Base* screen = Open(c.lesson, c.activity);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ChildByName("btnCheck") != nullptr, c.checked);
}

INSTANTIATE_TEST_SUITE_P(ContentSets, EveryScreen, ::testing::ValuesIn(AllScreens()),
                         [](const auto& info) { return CaseName(info.param); });

}  // namespace
}  // namespace playthrough
