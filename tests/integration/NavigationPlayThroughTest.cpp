// Plays the real generated volume index and lesson menu through the headless
// player: start, both pages, lesson 5, every entry, Return, Prev and Next,
// back to the index and exit, with the sounds, movie loads and logo changes
// the shell promises. Lesson 5's activities are lesson 1's real screens,
// copied into a test application folder, so the navigation is proven on real
// assets whichever lessons already have their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Codes/Registry.h"
#include "platform/ClassRegistry.h"
#include "platform/PlayerSession.h"

namespace fs = std::filesystem;

namespace {

// Walks a headless player session through a copied application folder, checking the printed output
// lines and the display tree after the clicks. SetUp lays out the folder and starts the session,
// whose callback appends each line to a shared buffer. Play empties that buffer, runs a script and
// hands back what it printed, while the lookup helpers search the stage afresh on each call. The
// test is one long walk: each step starts from the screen the step before it left, so steps cannot
// be reordered or dropped on their own.
class NavigationPlayThrough : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path bin = PINWHEEL_BIN_DIR;
        // These two files stand for the whole asset set. A skip leaves SetUp before app is
        // assigned, and TearDown still runs, which is why it tests for an empty path.
        if (!fs::exists(bin / "index.movie.json") || !fs::exists(bin / "Volume3/lession1/game1.movie.json"))
            GTEST_SKIP() << "the generated asset set is not in " << bin << " (build the assets target)";
        // The process id keeps test processes that run at the same time apart; the removal below
        // clears what an earlier process with the same id may have left.
        app = fs::temp_directory_path() / ("pinwheel-nav-" + std::to_string(::getpid()));
        fs::remove_all(app);
        fs::create_directories(app / "Volume3/lession5");
        fs::create_directories(app / "Volume3/lession1");  // page clicks name their sound through it
        fs::copy_file(bin / "index.movie.json", app / "index.movie.json");
        // Sounds are named as "../Shared/Sounds/..." from a lesson folder, so Shared must lie
        // beside the lessons. fs::copy makes only the last folder of its target, so Volume3 has to
        // exist by now.
        fs::copy(bin / "Volume3/Shared", app / "Volume3/Shared", fs::copy_options::recursive);
        fs::copy(bin / "Volume3/lession1", app / "Volume3/lession5", fs::copy_options::recursive);
        // The lesson menu is lesson 5's own.
        fs::copy_file(bin / "Volume3/lession5/caidan.movie.json", app / "Volume3/lession5/caidan.movie.json",
                      fs::copy_options::overwrite_existing);
        // The menu's own sounds are laid over lesson 1's where they were generated. copy_file
        // makes no folders, so Sounds must have come with the lesson 1 copy.
        for (const char* sound : {"Caidan_Intro.mp3", "Caidan_Mubiao.mp3"}) {
            const fs::path from = bin / "Volume3/lession5/Sounds" / sound;
            if (fs::exists(from))
                fs::copy_file(from, app / "Volume3/lession5/Sounds" / sound, fs::copy_options::overwrite_existing);
        }
        // The registry outlives the fixture, so classes are registered only if an earlier one has
        // not done it; Codes::Index stands for the whole set.
        platform::ClassRegistry& registry = platform::ClassRegistry::Instance();
        if (!registry.Has("Codes::Index")) Codes::RegisterClasses(registry);
        session = std::make_unique<platform::PlayerSession>(app.string(), [this](const std::string& line) {
            lines.push_back(line);
        });
        std::string error;
        ASSERT_TRUE(session->Start("index.movie.json", &error)) << error;
    }
    void TearDown() override {
        // The session goes first, before its files are deleted and while the vector its callback
        // writes to still exists: members die in reverse order, which would take lines before
        // session.
        session.reset();
        if (!app.empty()) fs::remove_all(app);
    }

    // Runs script lines; returns the output they produced.
    std::vector<std::string> Play(const std::string& script) {
        // Only this script's output may count, so lines from Start or an earlier script are
        // dropped. The result is a copy and survives the next call.
        lines.clear();
        const auto outcome = session->Player().RunText(script);
        EXPECT_TRUE(outcome.ok) << "line " << outcome.line << ": " << outcome.message;
        return lines;
    }
    // Compares whole lines, so a longer path that merely begins the same does not match.
    static bool Has(const std::vector<std::string>& out, const std::string& line) {
        return std::find(out.begin(), out.end(), line) != out.end();
    }
    // Looks only among the index clip's direct children, and gives null when the clip or the child
    // is not there.
    platform::DisplayObject* Find(const char* name) {
        platform::Clip* index = IndexClip();
        return index ? index->ChildByName(name) : nullptr;
    }
    platform::Clip* IndexClip() {
        // The main movie's root clip sits in its holder on the stage root.
        platform::Clip& root = session->GetStage().Root();
        for (int i = 0; i < root.NumChildren(); ++i) {
            auto* holder = dynamic_cast<platform::Clip*>(root.ChildAt(i));
            if (!holder) continue;
            // The index clip is known by its lesContainer child, not by its position, and is
            // looked for one and two levels below the stage root.
            if (holder->ChildByName("lesContainer")) return holder;
            for (int j = 0; j < holder->NumChildren(); ++j)
                if (auto* clip = dynamic_cast<platform::Clip*>(holder->ChildAt(j)); clip && clip->ChildByName("lesContainer"))
                    return clip;
        }
        return nullptr;
    }
    // A logo that is missing from the tree counts as hidden, just like an invisible one.
    bool LogoShown() {
        platform::DisplayObject* logo = Find("mcLogo");
        return logo && logo->Visible();
    }

    fs::path app;
    std::unique_ptr<platform::PlayerSession> session;
    std::vector<std::string> lines;
};

// Output is compared as text, with the ".." left in. The folder before it therefore tells whether
// a click sounded from the index (lession1) or from the opened lesson (lession5).
const std::string kDJ = "play Volume3/lession1/../Shared/Sounds/Sd_DJ.mp3";
const std::string kLessonDJ = "play Volume3/lession5/../Shared/Sounds/Sd_DJ.mp3";

TEST_F(NavigationPlayThrough, IndexMenuEntriesReturnPrevNextBackAndExit) {
    ASSERT_NE(IndexClip(), nullptr);
    EXPECT_FALSE(LogoShown());
    EXPECT_TRUE(Find("mcIntro")->Visible());

    auto out = Play("click mcIntro.btn\nwait 100\n");
    EXPECT_FALSE(Find("mcIntro")->Visible());
    // Leaving the intro must be silent: rfind at position 0 is a starts-with test for any play
    // line.
    EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](const auto& l) { return l.rfind("play ", 0) == 0; }));

    out = Play("click btnPage1\nwait 100\n");
    EXPECT_TRUE(Has(out, kDJ));
    // The sound alone is not enough: the menu must also reach frame 33 for page 1, then 3 for page
    // 0.
    EXPECT_EQ(dynamic_cast<platform::Clip*>(Find("mcMenu"))->CurrentFrame(), 33);
    out = Play("click btnPage0\nwait 100\n");
    EXPECT_TRUE(Has(out, kDJ));
    EXPECT_EQ(dynamic_cast<platform::Clip*>(Find("mcMenu"))->CurrentFrame(), 3);

    // The buttons count from 0, so btn4 opens lesson 5.
    out = Play("click btn4\nwait 300\n");  // lesson 5 on the first page
    EXPECT_TRUE(Has(out, "load Volume3/lession5/caidan.movie.json"));
    EXPECT_TRUE(Has(out, "play Volume3/lession5/Sounds/Caidan_Intro.mp3"));
    EXPECT_TRUE(LogoShown());

    // The strings are never null: the loop reads their first character to see whether there is
    // something to check.
    struct Step {
        const char* script;
        const char* load;  // the activity movie loaded, or ""
        const char* sound;  // a sound that must start, or ""
        bool logo;
    };
    // Each of a1 to a4 is clicked from the lesson menu, so a Return row stands between them. The
    // logo differs between neighbours: tanmi1 shows it and tanmi2 does not, so Prev has to bring
    // it back.
    const Step steps[] = {
        {"click a1\nwait 300\n", "load Volume3/lession5/qingjing.movie.json", "play Volume3/lession5/../Shared/Sounds/Qingjing_Title.mp3", true},
        {"click btnReturn\nwait 200\n", "", kLessonDJ.c_str(), true},
        {"click a2\nwait 300\n", "load Volume3/lession5/tanmi1.movie.json", "play Volume3/lession5/../Shared/Sounds/TanMi_Title.mp3", true},
        {"click btnNext\nwait 300\n", "load Volume3/lession5/tanmi2.movie.json", "", false},
        {"click btnPrev\nwait 300\n", "load Volume3/lession5/tanmi1.movie.json", "", true},
        {"click btnReturn\nwait 200\n", "", kLessonDJ.c_str(), true},
        {"click a3\nwait 300\n", "load Volume3/lession5/game1.movie.json", "play Volume3/lession5/../Shared/Sounds/Game_Title.mp3", false},
        {"click btnNext\nwait 300\n", "load Volume3/lession5/game2.movie.json", "", false},
        {"click btnPrev\nwait 300\n", "load Volume3/lession5/game1.movie.json", "", false},
        {"click btnReturn\nwait 200\n", "", kLessonDJ.c_str(), true},
        {"click a4\nwait 300\n", "load Volume3/lession5/baobao.movie.json", "play Volume3/lession5/../Shared/Sounds/Baobao_Title.mp3", false},
        {"click btnReturn\nwait 200\n", "", kLessonDJ.c_str(), true},
    };
    for (const Step& step : steps) {
        out = Play(step.script);
        // An empty string skips the check; it does not claim that nothing was loaded or played.
        // The logo is compared after every step.
        if (*step.load) {
            EXPECT_TRUE(Has(out, step.load)) << step.script;
        }
        if (*step.sound) {
            EXPECT_TRUE(Has(out, step.sound)) << step.script;
        }
        EXPECT_EQ(LogoShown(), step.logo) << step.script;
    }

    out = Play("click btnBack\nwait 200\n");
    EXPECT_TRUE(Has(out, "unload Volume3/lession5/caidan.movie.json"));
    // The way back still sounds through the lesson's folder, although its menu is unloaded by the
    // same click.
    EXPECT_TRUE(Has(out, kLessonDJ));
    EXPECT_FALSE(LogoShown());
    EXPECT_EQ(dynamic_cast<platform::Clip*>(Find("lesContainer"))->NumChildren(), 0);

    Play("click btnExit\n");
    EXPECT_TRUE(session->GetStage().ExitRequested());
}

}  // namespace
