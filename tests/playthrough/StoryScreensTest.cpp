// The scenes whose storyteller Bear tells the story when tapped: his tap
// plays the scene's story sound, every sound it asked for is found, and the
// scene's animation plays to its end and stops there.
#include <string>
#include <vector>

#include "playthrough/PlayThrough.h"

namespace playthrough {
namespace {

// The lesson whose scene it is; Bear is the scene's btn0.
class StoryScreen : public PlayThrough, public ::testing::WithParamInterface<int> {};

TEST_P(StoryScreen, TappingBearTellsTheStoryAndTheSceneIsPlayedToItsEnd) {
    const int lesson = GetParam();
    Pinwheel::Base* screen = Open(lesson, "qingjing");
    ASSERT_NE(screen, nullptr);
    ClearSounds();
    ASSERT_TRUE(Done(Tap(*screen, "btn0")));
    EXPECT_EQ(Started(), std::vector<std::string>{LessonSounds(lesson) + "Qingjing_Sd1.mp3"});
    ExpectEveryFileFound();
    ExpectAnimationPlaysToItsEndAndStops(*screen);
}

INSTANTIATE_TEST_SUITE_P(Lessons, StoryScreen,
                         ::testing::Values(2, 4, 5, 6, 9, 15, 17, 23, 24),
                         [](const ::testing::TestParamInfo<int>& info) { return "Lesson" + std::to_string(info.param); });

}  // namespace
}  // namespace playthrough
