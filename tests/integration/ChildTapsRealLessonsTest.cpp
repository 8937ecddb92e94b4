// What a child meets on the real lessons 1 and 2, through the headless
// player as the program runs them: a double tap crosses no two screens, the
// speaker button rests again when its narration ends, guided narration
// follows the title, the marker wiggles and glows, and the toy box's panel
// is clipped to its window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Codes/Registry.h"
#include "Pinwheel/Games/MarkerLook.h"
#include "Pinwheel/Settings.h"
#include "platform/ClassRegistry.h"
#include "platform/PlayerSession.h"

namespace fs = std::filesystem;

namespace {

// Runs short text scripts against the generated lessons and checks the log lines they produce and
// the state of the clips on the stage. SetUp starts a session and clicks past the intro, leaving
// the lesson buttons on show; Open goes from there to a lesson's entry, and Play returns the lines
// of one script. The waits of 400 let the tap guard run out, while the shorter ones of 120 and 150
// fall inside it on purpose. Settings are shared by the whole process, so they are reset before
// and after each test.
class ChildTapsRealLessons : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path bin = PINWHEEL_BIN_DIR;
        // Two files stand for the whole asset set. The skip leaves SetUp before a session exists,
        // and TearDown still runs, where resetting the empty pointer does nothing.
        if (!fs::exists(bin / "index.movie.json") || !fs::exists(bin / "Volume3/lession2/game1.movie.json"))
            GTEST_SKIP() << "the generated asset set is not in " << bin << " (build the assets target)";
        Pinwheel::Settings::Current() = {};
        // Set after the reset, which would wipe it, and before the session starts, so that the
        // guard is in force from the first tap.
        Pinwheel::Settings::Current().tapGuardMs = Pinwheel::Settings::childTapGuardMs;
        platform::ClassRegistry& registry = platform::ClassRegistry::Instance();
        // The registry outlives the single test, so the classes are registered once and later
        // tests find them there.
        if (!registry.Has("Codes::Index")) Codes::RegisterClasses(registry);
        session = std::make_unique<platform::PlayerSession>(bin.string(), [this](const std::string& line) {
            lines.push_back(line);
        });
        std::string error;
        ASSERT_TRUE(session->Start("index.movie.json", &error)) << error;
        Play("click mcIntro.btn\nwait 400\n");
    }
    void TearDown() override {
        // The session's callback writes to lines, which is declared after session and so destroyed
        // before it. Ending the session here keeps the callback from reaching a dead vector.
        session.reset();
        Pinwheel::Settings::Current() = {};
    }

    std::vector<std::string> Play(const std::string& script) {
        // Cleared first, so the result holds this script's lines alone; it is returned as a copy
        // and stays valid after the next Play.
        lines.clear();
        const auto outcome = session->Player().RunText(script);
        EXPECT_TRUE(outcome.ok) << "line " << outcome.line << ": " << outcome.message;
        return lines;
    }
    static int Count(const std::vector<std::string>& out, const std::string& prefix) {
        // rfind with position 0 can match at the start of the line only, which makes this a prefix
        // test: "load Volume3/lession1/game1" also counts the full file name.
        return static_cast<int>(
            std::count_if(out.begin(), out.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    static bool Has(const std::vector<std::string>& out, const std::string& line) {
        return std::find(out.begin(), out.end(), line) != out.end();
    }
    // The topmost shown clip of the name, as the player's names find it.
    platform::Clip* Named(const std::string& name) {
        platform::Clip* found = nullptr;
        Walk(session->GetStage().Root(), name, found);
        return found;
    }
    // Opens lesson n's entry (a1 .. a4) and lets the quiet time pass.
    void Open(int lesson, const char* entry) {
        // Lessons count from 1 but their buttons from 0, so lesson 1 is btn0. The lesson buttons
        // must be on show when this is called.
        Play("click btn" + std::to_string(lesson - 1) + "\nwait 400\nclick " + entry + "\nwait 400\n");
    }

    std::unique_ptr<platform::PlayerSession> session;
    std::vector<std::string> lines;

private:
    static void Walk(platform::Clip& clip, const std::string& name, platform::Clip*& found) {
        // A hidden clip hides everything below it, so its children are not searched either.
        if (!clip.Visible()) return;
        // Later matches overwrite earlier ones. Parents come before their children and children go
        // from bottom to top, so the last match is the topmost.
        if (clip.Name() == name) found = &clip;
        for (int i = 0; i < clip.NumChildren(); ++i)
            if (auto* child = dynamic_cast<platform::Clip*>(clip.ChildAt(i))) Walk(*child, name, found);
    }
};

TEST_F(ChildTapsRealLessons, DoubleTapsOnACardAnEntryAndNextCrossOneScreenEach) {
    auto out = Play("click btn0\nwait 120\nclick a3\nwait 400\n");  // the second tap meets the new menu
    EXPECT_TRUE(Has(out, "load Volume3/lession1/caidan.movie.json"));
    EXPECT_EQ(Count(out, "load Volume3/lession1/game1"), 0);
    EXPECT_EQ(Count(out, "debug tap dropped: lesson menu Volume3/lession1/caidan.movie.json appeared"), 1);

    out = Play("click a3\nwait 120\nclick btnNext\nwait 400\n");
    EXPECT_TRUE(Has(out, "load Volume3/lession1/game1.movie.json"));
    EXPECT_EQ(Count(out, "load Volume3/lession1/game2"), 0) << "the entry's second tap does not press Next";

    out = Play("click btnNext\nwait 150\nclick btnNext\nwait 400\n");
    EXPECT_TRUE(Has(out, "load Volume3/lession1/game2.movie.json"));
    EXPECT_EQ(Count(out, "load Volume3/lession1/game3"), 0);

    // Return shows the menu without a load line, so a count of zero proves that the tap on a1 150
    // later opened nothing.
    out = Play("click btnReturn\nwait 150\nclick a1\nwait 400\n");
    EXPECT_EQ(Count(out, "load "), 0) << "Return's second tap opens no entry";
    EXPECT_EQ(Count(out, "debug tap dropped: lesson menu"), 1);
}

TEST_F(ChildTapsRealLessons, TheSpeakerButtonRestsWhenTheIntroEndsAndGuidedNarrationFollowsTheTitle) {
    Open(1, "a3");
    platform::Clip* speaker = Named("btnIntro");
    ASSERT_NE(speaker, nullptr);
    auto out = Play("click btnIntro\nwait 100\n");
    EXPECT_TRUE(Has(out, "play Volume3/lession1/Sounds/Game1_Intro.mp3"));
    EXPECT_EQ(speaker->CurrentFrame(), 2);
    // Long enough for the narration to finish; the end line below confirms that it did.
    out = Play("wait 30000\n");
    EXPECT_TRUE(Has(out, "end Volume3/lession1/Sounds/Game1_Intro.mp3"));
    EXPECT_EQ(speaker->CurrentFrame(), 1) << "no silent 'playing' after the end";

    Play("click btnReturn\nwait 400\n");
    // Switched on only now, so that the first narration came from the click on the speaker; from
    // here opening the entry must start it unasked.
    Pinwheel::Settings::Current().guided = true;
    out = Play("click a3\nwait 30000\n");
    const auto title = std::find(out.begin(), out.end(), "end Volume3/lession1/../Shared/Sounds/Game_Title.mp3");
    const auto intro = std::find(out.begin(), out.end(), "play Volume3/lession1/Sounds/Game1_Intro.mp3");
    // Both must be found before their order is compared, as a missing line would give the end
    // iterator.
    ASSERT_NE(title, out.end());
    ASSERT_NE(intro, out.end());
    EXPECT_LT(title, intro) << "the intro comes right after the title";
    EXPECT_TRUE(Has(out, "end Volume3/lession1/Sounds/Game1_Intro.mp3"));
    // Looked up again, because the entry has been opened anew since speaker was found.
    EXPECT_EQ(Named("btnIntro")->CurrentFrame(), 1);
}

TEST_F(ChildTapsRealLessons, TheMarkerWigglesAtAnIgnoredTapAndGlowsOncePickedUp) {
    Open(2, "a3");  // lesson 2 game1 waits for color0
    platform::Clip* marker = Named("color0");
    platform::Clip* card = Named("btn2");
    ASSERT_TRUE(marker && card);
    const double rest = marker->Rotation();
    const bool drivenByCode = marker->TouchedByCode();
    // The card is tapped before the marker is picked up, and one tick is enough to see the marker
    // leave its resting angle.
    Play("click btn2\ntick\n");
    EXPECT_NE(marker->Rotation(), rest);
    EXPECT_EQ(card->CurrentFrame(), 1) << "the card ignored the tap";
    // After twelve more ticks the wiggle must be over and the angle exactly what it was, with no
    // trace left in the flag.
    Play("tick 12\n");
    EXPECT_EQ(marker->Rotation(), rest);
    EXPECT_EQ(marker->TouchedByCode(), drivenByCode) << "its movie drives it as before";
    Play("click color0\ntick\n");
    EXPECT_NE(std::find(marker->Filters().begin(), marker->Filters().end(), Pinwheel::Games::MarkerLook::pickedUpGlow),
              marker->Filters().end());
    // The same card that ignored the tap before now answers it, because the marker has been picked
    // up.
    Play("click btn2\ntick\n");
    EXPECT_EQ(card->CurrentFrame(), 2);
    Play("click btnRestart\ntick\n");
    EXPECT_TRUE(marker->Filters().empty()) << "Restart puts the glow out";
}

TEST_F(ChildTapsRealLessons, TheToyBoxPanelIsClippedToItsWindow) {
    for (int lesson : {1, 2}) {
        SCOPED_TRACE(lesson);
        Open(lesson, "a2");
        Play("click btnNext\nwait 400\nclick btnMenu\nwait 100\n");
        platform::Clip* panel = Named("panelHost");
        platform::Clip* window = Named("mcCover");
        ASSERT_TRUE(panel && window);
        EXPECT_EQ(panel->ClipWindow(), window);
        const platform::Rect shown = panel->Bounds(nullptr), frame = window->Bounds(nullptr);
        // A rectangle equals its intersection with another only when it lies wholly inside it.
        EXPECT_EQ(shown.Intersected(frame), shown) << "nothing of the panel shows past its window";
        // Goes back through the menu to the lesson buttons, where Open must start for the next
        // lesson; both lessons share one session.
        Play("click btnReturn\nwait 400\nclick btnBack\nwait 400\n");
    }
}

}  // namespace
