// Common on its own: the instance, the sound paths and the one current
// sound, the two-part Mubiao narration and the clip utilities.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <variant>

#include "shell/ShellTest.h"

namespace shell {
namespace {
using Pinwheel::Common;

// Every test starts with mainDir at lesson5, set after the base fixture's own SetUp, so the paths
// Common builds match the sounds5 and shared5 prefixes expected below.
class CommonTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Shared().mainDir = lesson5;
    }
};

TEST_F(CommonTest, IsMadeOnceAndRefusesASecondConstruction) {
    // This call makes sure an instance exists before the try block, so the construction there is
    // the second one.
    Common& first = Common::getInstance();
    EXPECT_EQ(&first, &Common::getInstance());
    try {
        Common second;
        // FAIL records the failure and returns from the test, so the handler below does not
        // swallow it.
        FAIL() << "a second Common was made";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "can only be instantiated once");
    }
    EXPECT_EQ(first.duiNames, (std::vector<std::string>{"../Shared/Swfs/dui1.movie.json", "../Shared/Swfs/dui2.movie.json",
                                                        "../Shared/Swfs/dui3.movie.json", "../Shared/Swfs/dui4.movie.json"}));
    EXPECT_EQ(first.cuoNames,
              (std::vector<std::string>{"../Shared/Swfs/cuo1.movie.json", "../Shared/Swfs/cuo2.movie.json"}));
}

// Every sound operation first stops the current sound; the path is written
// to the debug output when something plays.
TEST_F(CommonTest, SoundOperationsStopTheCurrentSoundAndPlayTheirPath) {
    struct Case {
        const char* call;
        std::function<void(Common&)> run;
        std::string plays;  // empty: nothing plays
    };
    // A false flag or a missing label means stop without playing. Otherwise the label starts the
    // file name: TanMi1 with 3 becomes TanMi1_Sd3.mp3. Titles and PlayDJ use the shared folder,
    // intros and game sounds the lesson's own.
    const std::vector<Case> cases = {
        {"PlayTitle(true, Game)", [](Common& c) { c.PlayTitle(true, "Game"); }, shared5 + "Game_Title.mp3"},
        {"PlayTitle(false, Game)", [](Common& c) { c.PlayTitle(false, "Game"); }, ""},
        {"PlayIntro(true, Game1)", [](Common& c) { c.PlayIntro(true, "Game1"); }, sounds5 + "Game1_Intro.mp3"},
        {"PlayIntro(false)", [](Common& c) { c.PlayIntro(false); }, ""},
        {"PlayIntro(true) without label", [](Common& c) { c.PlayIntro(true); }, ""},
        {"PlayGameSd(true, TanMi1, 3)", [](Common& c) { c.PlayGameSd(true, "TanMi1", 3); }, sounds5 + "TanMi1_Sd3.mp3"},
        {"PlayGameSd(true)", [](Common& c) { c.PlayGameSd(true); }, ""},
        {"PlayGameSd(false, TanMi1, 3)", [](Common& c) { c.PlayGameSd(false, "TanMi1", 3); }, ""},
        {"PlayDJ()", [](Common& c) { c.PlayDJ(); }, shared5 + "Sd_DJ.mp3"},
    };
    const std::string before = sounds5 + "Caidan_Intro.mp3";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        Shared().PlayIntro(true, "Caidan");
        // Proves that the earlier sound runs; otherwise finding it stopped after the call would
        // say nothing.
        ASSERT_TRUE(IsRunning(before));
        // Forgets the sounds started so far, so Started lists only what this case plays.
        ClearSounds();
        c.run(Shared());
        EXPECT_FALSE(IsRunning(before));
        if (c.plays.empty()) {
            EXPECT_TRUE(Started().empty());
        } else {
            EXPECT_EQ(Started(), std::vector<std::string>{c.plays});
            EXPECT_TRUE(DebugLines().Contains(c.plays));
        }
        Shared().PlayIntro(false);
    }
}

// A folder where a sound should be is no missing file: the line says which.
TEST_F(CommonTest, ASoundThatIsAFolderIsReportedAsNotAFile) {
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const std::filesystem::path lesson =
        std::filesystem::temp_directory_path() / ("pinwheel-common-" + std::to_string(::getpid()));
    // Creates every level as a folder, the last one included, so Game1_Intro.mp3 exists but is no
    // file. Nothing is made for Game2.
    std::filesystem::create_directories(lesson / "Sounds/Game1_Intro.mp3");
    Shared().mainDir = lesson.string() + "/";
    Shared().PlayIntro(true, "Game1");
    Shared().PlayIntro(true, "Game2");
    const std::string sounds = Shared().mainDir + "Sounds/";
    EXPECT_TRUE(DebugLines().Contains("sound " + sounds + "Game1_Intro.mp3: not a file"));
    EXPECT_TRUE(DebugLines().Contains("sound " + sounds + "Game2_Intro.mp3: no such file"));
    EXPECT_TRUE(Started().empty());
    std::filesystem::remove_all(lesson);
}

// A seed makes the cheer and fail choices repeat: the shared instance
// starts afresh from it, and a Common made later takes it too.
TEST_F(CommonTest, AFeedbackSeedMakesTheChoiceOfMoviesRepeat) {
    platform::Clip& container = GetStage().Root().Add(platform::Make<platform::Clip>());
    // Makes 16 picks, cheer and fail in turn, and reads them back as the paths of the holders
    // ShowCheer put in the container. No tick runs in between, so no holder finishes and leaves
    // early. Clearing first keeps the picks of the previous round out of the result.
    const auto choices = [&] {
        container.RemoveAllChildren();
        for (int i = 0; i < 16; ++i) Shared().ShowCheer(i % 2 == 0, container, nullptr);
        std::vector<std::string> paths;
        for (int i = 0; i < container.NumChildren(); ++i)
            if (auto* holder = dynamic_cast<platform::MovieHolder*>(container.ChildAt(i))) paths.push_back(holder->Path());
        return paths;
    };
    Common::SeedFeedback(77);
    const std::vector<std::string> first = choices();
    ASSERT_EQ(first.size(), 16u);
    // Cheer and fail draw from separate lists, so a fixed pick from each would give two different
    // paths; a third shows that the pick varies.
    EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 2u) << "still a choice";
    EXPECT_NE(choices(), first) << "the sequence goes on";
    Common::SeedFeedback(77);
    EXPECT_EQ(choices(), first) << "the shared instance starts again from the seed";
    // The lambda asks Shared for the instance at each call, so after the reset it works on a newly
    // made one.
    Common::ResetForTests();
    EXPECT_EQ(choices(), first) << "a Common made later takes the seed from Settings";
}

TEST_F(CommonTest, MubiaoNarrationPlaysItsSecondPartOnlyAfterTheFirstEndsByItself) {
    const std::string first = shared5 + "Sd_Mubiao.mp3";
    const std::string second = sounds5 + "Caidan_Mubiao.mp3";

    Shared().PlayMuBiao(true);
    EXPECT_EQ(Started(), std::vector<std::string>{first});
    // Unlike the sounds in the table above, the first part does not write its path to the debug
    // output.
    EXPECT_FALSE(DebugLines().Contains("Sd_Mubiao"));
    Ticks(3);
    EXPECT_EQ(Started().size(), 1u) << "the second part waits for the first";
    // The second part may start once this end is noticed; one tick is given for that.
    Audio().Finish(first);
    Ticks(1);
    EXPECT_EQ(Started(), (std::vector<std::string>{first, second}));

    // Another sound before the end: the second part never follows.
    ClearSounds();
    Shared().PlayMuBiao(true);
    Shared().PlayDJ();
    // Ends the DJ sound too: that end must not be taken for the end of the first part.
    Audio().FinishAll();
    Ticks(3);
    EXPECT_EQ(Started(), (std::vector<std::string>{first, shared5 + "Sd_DJ.mp3"}));

    // With isPlay false the first part plays and nothing follows it.
    ClearSounds();
    Shared().PlayMuBiao(false);
    Audio().Finish(first);
    Ticks(3);
    EXPECT_EQ(Started(), std::vector<std::string>{first});
}

// A sound that ends leaves channel set, so a later stop has to cope with a channel that is no
// longer playing.
TEST_F(CommonTest, ChannelOutlivingItsStageIsHarmless) {
    Shared().PlayDJ();
    Audio().FinishAll();
    Ticks(1);
    ASSERT_TRUE(Shared().channel);
    EXPECT_FALSE(Shared().channel->IsPlaying()) << "channel keeps the sound that ended";
    // The next operation stops the ended channel again, which must be harmless.
    Shared().PlayTitle(false);
}

TEST_F(CommonTest, FilterArrayKeepsFirstOccurrencesOfIdenticalValues) {
    EXPECT_EQ(Common::filterArray(std::vector<int>{2, 2, 1, 2}), (std::vector<int>{2, 1}));
    using Value = std::variant<int, std::string>;
    // A variant compares the held type as well as the value, so the number 1 and the string 1 both
    // stay.
    EXPECT_EQ(Common::filterArray(std::vector<Value>{1, std::string("1"), 1, std::string("1"), 3}),
              (std::vector<Value>{1, std::string("1"), 3}));
    EXPECT_TRUE(Common::filterArray(std::vector<int>{}).empty());
}

TEST_F(CommonTest, ClipUtilities) {
    platform::Clip& parent = GetStage().Root().Add(platform::Make<platform::Clip>());
    platform::Clip& a = parent.Add(platform::Make<platform::Clip>());
    platform::Clip& b = parent.Add(platform::Make<platform::Clip>());

    // The clip a was added first, at index 0; on top means last in the child list, which is index
    // 1 of two.
    Common::SetTop(a);
    EXPECT_EQ(parent.ChildIndex(a), 1);

    Common::SetMcEnable(nullptr, true);
    EXPECT_TRUE(DebugLines().Contains("mc in setmcenable is null"));
    // Disabling covers both a clip's own pointer input and its children's; one flag is checked on
    // each clip.
    Common::SetArrayEnable(std::vector<platform::Clip*>{&a, &b}, false);
    EXPECT_FALSE(a.PointerEnabled());
    EXPECT_FALSE(b.ChildrenPointerEnabled());

    // ResetBtnPos reads its target from the pos entry in Extra. The clip b is given none, so it
    // keeps its place and causes a debug line.
    a.Extra().Set("pos", platform::Point{12, 34});
    a.SetPosition({100, 100});
    b.SetPosition({5, 6});
    Common::ResetBtnPos(std::vector<platform::Ref<platform::Clip>>{&a, &b});
    EXPECT_EQ(a.X(), 12);
    EXPECT_EQ(a.Y(), 34);
    EXPECT_EQ(b.X(), 5) << "without pos a clip stays";
    EXPECT_TRUE(DebugLines().Contains("has no pos"));

    Common::creatFilter(a);
    ASSERT_EQ(a.Filters().size(), 1u);
    const platform::GlowFilter glow = a.Filters()[0];
    EXPECT_EQ(glow.color, 0xFF0000u);
    EXPECT_EQ(glow.blurX, 20);
    EXPECT_EQ(glow.blurY, 20);
    EXPECT_EQ(glow.strength, 2);
    EXPECT_EQ(glow.alpha, 1);
    EXPECT_EQ(glow.quality, 1);
    EXPECT_FALSE(glow.inner);
    EXPECT_FALSE(glow.knockout);
    Common::removFilter(a);
    EXPECT_TRUE(a.Filters().empty());

    Common::SetColor(b, 0x12AB34);
    EXPECT_TRUE(b.GetColorTransform().IsSolidTint());
    EXPECT_EQ(b.GetColorTransform().Color(), 0x12AB34u);

    // Both a and b are plain references to children of parent, so they are not used from here on.
    Common::ClearMcChildren(parent);
    EXPECT_EQ(parent.NumChildren(), 0);
    Common::ClearMcChildren(parent);  // a clip without children is fine
}

}  // namespace
}  // namespace shell
