// What every screen of the content sets shows and says, whatever its
// template: it opens from the volume index the way a child goes, plays its
// title (or silence), narrates its intro from its own sound file, shows the
// same words as a one-line caption, and has a Check button exactly when it
// judges the child's work.
#include "Pinwheel/Games/ClipList.h"
#include "platform/Text.h"
#include "playthrough/ScreenCases.h"

namespace playthrough {
namespace {

TEST_P(EveryScreen, OpensFromTheIndexWithItsTitleOrSilence) {
    const ScreenCase& c = GetParam();
    Pinwheel::Base* screen = Open(c.lesson, c.activity);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->crtLes, c.label);
    std::vector<std::string> titles;
    for (const std::string& path : StartedOnArrival())
        if (path.find("_Title.mp3") != std::string::npos) titles.push_back(path);
    if (c.title.empty())
        EXPECT_TRUE(titles.empty()) << "a screen reached by Next plays no title";
    else
        EXPECT_EQ(titles, std::vector<std::string>{"Volume3/lession" + std::to_string(c.lesson) +
                                                   "/../Shared/Sounds/" + c.title + "_Title.mp3"});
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

TEST(AssetSet, IsWrittenWithoutProblems) {
    for (const std::string& problem : AssetProblems()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace playthrough
