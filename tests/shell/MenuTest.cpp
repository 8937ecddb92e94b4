// The lesson menu: entries, Return, Prev and Next, the logo requests, the
// Mubiao narration, and the failure and timing cases around activity loads.
#include "Pinwheel/CustomEvent.h"
#include "Pinwheel/MenuBase.h"
#include "shell/ShellTest.h"

namespace shell {
namespace {

// Each test starts on lesson 5's loaded menu. A click on an entry, Prev or Next adds a MovieHolder
// to Host(), and the following ticks complete the load and replace the old screen. Return goes
// back to the menu instead. The tests look both between click and ticks and after them, because
// sounds, logo and container change at different moments.
class MenuTest : public ShellTest {
protected:
    // The order matters: the index must exist before a lesson can open, and the listeners come
    // last so that logo holds no request made while the menu was opening.
    void SetUp() override {
        ShellTest::SetUp();
        StartIndex();
        OpenLesson(4);  // lesson 5
        ClearSounds();
        // Every logo request that reaches the index, in order.
        for (const char* name : {Pinwheel::CustomEvent::ShowLogo, Pinwheel::CustomEvent::HideLogo})
            IndexScreen().AddListener(name, [this, name](platform::Event&) { logo.push_back(name); });
    }
    bool LogoShown() { return IndexScreen().ClipByName("mcLogo")->Visible(); }
    // Looks on the current screen at every call. Don't keep the reference across a load, since the
    // screen it belongs to is destroyed when the next one completes.
    platform::Clip& Button(const std::string& name) {
        platform::Clip* screen = Screen();
        platform::Clip* btn = screen ? screen->ClipByName(name) : nullptr;
        if (!btn) throw std::runtime_error("no " + name + " on the screen");
        return *btn;
    }
    // Opens game1 and follows Next to reach a later game.
    void OpenGame(int nextClicks) {
        OpenEntry(3);
        // The chain runs game1, game2, game3, game7, so 2 clicks end on game3 and 3 on game7. The
        // ticks let each load finish; without them the next click would still hit the old game's
        // button.
        for (int i = 0; i < nextClicks; ++i) {
            Click(Button("btnNext"));
            Ticks(2);
        }
    }
    std::vector<std::string> logo;
};

TEST_F(MenuTest, MenuWiresItsEntriesHidesItsContainerAndNarratesItsIntro) {
    platform::Clip* menu = MenuRoot();
    for (int i = 0; i < 4; ++i) {
        platform::Clip* entry = menu->ClipByName("a" + std::to_string(i + 1));
        ASSERT_NE(entry, nullptr);
        // Clips are named from a1 but indexed from 0, so a1 carries index 0. The fallback is
        // therefore -1: a missing index must not pass for the first entry.
        EXPECT_EQ(entry->Extra().GetOr<std::string>("path", ""),
                  (std::vector<std::string>{"qingjing", "tanmi1", "game1", "baobao"})[static_cast<std::size_t>(i)]);
        EXPECT_EQ(entry->Extra().GetOr<int>("index", -1), i);
    }
    EXPECT_FALSE(Container().Visible());
}

TEST_F(MenuTest, EntriesLoadTheirActivityAndAskForTheLogo) {
    struct Case {
        int entry;
        std::string activity, label;
        bool logoShown;
        std::string title;
    };
    // The first two activities keep the logo, the last two hide it. Every row ends with Return,
    // which shows the logo again, so the next row starts from the same state.
    const Case cases[] = {
        {1, "qingjing", "Qingjing", true, "Qingjing_Title"},
        {2, "tanmi1", "TanMi1", true, "TanMi_Title"},
        {3, "game1", "Game1", false, "Game_Title"},
        {4, "baobao", "Baobao", false, "Baobao_Title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activity);
        // The previous row's Return silenced the menu, so its intro is started again to have
        // something playing during the load. ClearSounds then empties only the list of started
        // sounds; the intro runs on.
        Shared().PlayIntro(true, "Caidan");
        ClearSounds();
        // Debug lines pile up over the rows; the count marks where this click's own lines begin.
        const std::size_t linesBefore = DebugLines().Lines().size();
        Click(*MenuRoot(), "a" + std::to_string(c.entry));
        // The entry's path, then the path of the movie it loads.
        const std::vector<std::string> lines(DebugLines().Lines().begin() + static_cast<long>(linesBefore),
                                             DebugLines().Lines().end());
        EXPECT_EQ(lines, (std::vector<std::string>{lesson5 + c.activity, lesson5 + c.activity + ".movie.json"}));
        EXPECT_EQ(LogoShown(), c.logoShown);
        ASSERT_GE(Host().NumChildren(), 1);
        // The new holder is the last child, because the screen left by the previous row's Return
        // may still be in front of it.
        auto* holder = dynamic_cast<platform::MovieHolder*>(Host().ChildAt(Host().NumChildren() - 1));
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->Path(), lesson5 + c.activity + ".movie.json");
        EXPECT_TRUE(IsRunning(sounds5 + "Caidan_Intro.mp3")) << "the menu's sound goes on while loading";
        EXPECT_FALSE(Container().Visible());

        Ticks(2);
        EXPECT_TRUE(Container().Visible());
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(Screen()->crtLes, c.label);
        // tmpLoader moves to the new holder when the load completes, not at the click.
        EXPECT_EQ(Shared().tmpLoader.Get(), holder);
        EXPECT_EQ(Started(), std::vector<std::string>{shared5 + c.title + ".mp3"});
        EXPECT_FALSE(IsRunning(sounds5 + "Caidan_Intro.mp3"));

        Click(Button("btnReturn"));
        EXPECT_FALSE(Container().Visible());
        EXPECT_TRUE(LogoShown());
    }
}

TEST_F(MenuTest, ReturnUnloadsTheActivitySilencesEverythingAndShowsTheMenu) {
    OpenGame(2);  // game3 plays a sound of its own movie
    Pinwheel::Base* screen = Screen();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(IsRunning(sounds5 + "Game3_Sd1.mp3"));
    const platform::Ref<platform::Clip> screenRef(screen);
    logo.clear();
    ClearSounds();

    Click(Button("btnReturn"));
    // The plain pointer is still good here: Return unloads the movie but leaves the screen in its
    // holder.
    EXPECT_TRUE(screen->IsInert()) << "the activity's movie is unloaded";
    // The click sound has to start after everything else is stopped, or Return would cut it off
    // too.
    EXPECT_TRUE(Audio().RunningPaths() == std::vector<std::string>{shared5 + "Sd_DJ.mp3"});
    EXPECT_FALSE(Container().Visible());
    EXPECT_EQ(logo, std::vector<std::string>{"ShowLogo"});
    // Thirty ticks give a timer left over from the activity time to fire and be counted.
    Ticks(30);
    ASSERT_TRUE(screenRef) << "the screen stays in host until the next load";
    EXPECT_EQ(Host().ChildAt(0), screenRef.Get());
    EXPECT_EQ(Log().timerRuns, 0) << "nothing of the unloaded activity runs on";

    OpenEntry(1);
    EXPECT_FALSE(screenRef);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->crtLes, "Qingjing");
}

// A second Return reaches a holder whose movie is unloaded already.
TEST_F(MenuTest, ReturnAgainAfterReturnIsHarmless) {
    OpenEntry(3);
    const platform::Ref<platform::Clip> screen(Screen());
    Click(Button("btnReturn"));
    ASSERT_TRUE(screen);
    ClearSounds();
    // Back is called directly because the container is hidden, and the Return button with it.
    Shared().Back(*screen);
    Ticks(2);
    EXPECT_FALSE(MenuRoot()->IsInert()) << "the menu stays loaded";
    EXPECT_FALSE(Container().Visible());
    EXPECT_EQ(Started(), std::vector<std::string>{shared5 + "Sd_DJ.mp3"});
    OpenEntry(4);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->crtLes, "Baobao");
    EXPECT_FALSE(screen);
}

TEST_F(MenuTest, PrevAndNextLoadTheirTargetAndFollowTheLogoTable) {
    struct Case {
        int entry;
        std::string button, sent, label;
        std::vector<std::string> logoRequests;
    };
    // Entry 0 means going on from the screen the row before ended on, so the rows must keep their
    // order: tanmi1, tanmi2, back to tanmi1, tanmi2 again. HideLogo is sent for each target, and
    // ShowLogo follows it only for tanmi1.
    const Case cases[] = {
        {2, "btnNext", "tanmi2", "TanMi2", {"HideLogo"}},
        {0, "btnPrev", "tanmi1", "TanMi1", {"HideLogo", "ShowLogo"}},
        {0, "btnNext", "tanmi2", "TanMi2", {"HideLogo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button + " to " + c.sent);
        if (c.entry) OpenEntry(c.entry);
        Pinwheel::Base* before = Screen();
        ASSERT_NE(before, nullptr);
        const platform::Ref<platform::Clip> previous(before);
        // Gives the click a sound to stop. The logo list is cleared afterwards, since opening the
        // entry made requests of its own.
        Shared().PlayIntro(true, before->crtLes);
        logo.clear();

        Click(Button(c.button));
        EXPECT_TRUE(DebugLines().Contains("abc " + c.sent));
        EXPECT_EQ(logo, c.logoRequests);
        EXPECT_TRUE(Audio().RunningPaths().empty()) << "all sounds stop";
        EXPECT_EQ(Host().ChildAt(0), previous.Get()) << "shown until the new one has loaded";

        Ticks(2);
        ASSERT_NE(Screen(), nullptr);
        EXPECT_EQ(Screen()->crtLes, c.label);
        EXPECT_EQ(Host().NumChildren(), 1);
        EXPECT_FALSE(previous) << "the replaced screen is destroyed";
        EXPECT_TRUE(Container().Visible());
    }
}

TEST_F(MenuTest, LogoLetsClicksThroughToTheActivity) {
    OpenEntry(2);  // tanmi1, logo shown
    platform::Clip& logoClip = *IndexScreen().ClipByName("mcLogo");
    ASSERT_TRUE(logoClip.Visible());
    platform::Clip& next = Button("btnNext");
    // Local (0, 0) is the button's origin, here in stage coordinates. If the logo took the click,
    // the screen would stay on TanMi1.
    logoClip.SetPosition(next.LocalToStage({0, 0}));  // right over the button
    Click(next);
    Ticks(2);
    EXPECT_EQ(Screen()->crtLes, "TanMi2");
}

TEST_F(MenuTest, GamesChainSendsLowerCaseNamesAndPlaysTitlesByFlag) {
    OpenGame(0);
    EXPECT_EQ(Screen()->crtLes, "Game1");
    ClearSounds();
    Click(Button("btnNext"));
    Ticks(2);
    EXPECT_EQ(Screen()->crtLes, "Game2");
    // The empty list also shows that Next, unlike Return, plays no click sound.
    EXPECT_TRUE(Started().empty()) << "game2 starts silent";
    Click(Button("btnPrev"));
    Ticks(2);
    EXPECT_EQ(Screen()->crtLes, "Game1");
    EXPECT_EQ(Started(), std::vector<std::string>{shared5 + "Game_Title.mp3"});
}

TEST_F(MenuTest, TwoEntryClicksInQuickSuccessionLeaveTheLastCompletedScreen) {
    Click(*MenuRoot(), "a3");
    Click(*MenuRoot(), "a4");
    // The second click does not cancel the first load: both holders wait in the host, both screens
    // get initialised, and the one that completes last stays.
    EXPECT_EQ(Host().NumChildren(), 2);
    auto* second = dynamic_cast<platform::MovieHolder*>(Host().ChildAt(1));
    ASSERT_NE(second, nullptr);
    const platform::Ref<platform::MovieHolder> secondRef(second);
    Ticks(3);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->crtLes, "Baobao");
    EXPECT_EQ(Shared().tmpLoader.Get(), secondRef.Get());
    EXPECT_EQ(Log().inits, 2) << "both screens initialised";

    Click(Button("btnReturn"));
    EXPECT_TRUE(Screen()->IsInert());
}

TEST_F(MenuTest, MubiaoDuringTheIntroStopsItAndNarratesBothParts) {
    OpenLesson(4);  // a fresh menu, its intro playing
    ASSERT_TRUE(IsRunning(sounds5 + "Caidan_Intro.mp3"));
    ClearSounds();
    Click(*MenuRoot(), "mubiao");
    EXPECT_FALSE(IsRunning(sounds5 + "Caidan_Intro.mp3"));
    EXPECT_EQ(Started(), std::vector<std::string>{shared5 + "Sd_Mubiao.mp3"});
    // The lesson's own part starts only once the shared part has ended and a tick has passed.
    Audio().Finish(shared5 + "Sd_Mubiao.mp3");
    Ticks(1);
    EXPECT_EQ(Started(), (std::vector<std::string>{shared5 + "Sd_Mubiao.mp3", sounds5 + "Caidan_Mubiao.mp3"}));
}

TEST_F(MenuTest, SameEntryAfterReturnMakesAFreshScreen) {
    OpenEntry(3);
    const platform::Ref<platform::Clip> first(Screen());
    Click(Button("btnReturn"));
    ClearSounds();
    OpenEntry(3);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_FALSE(first);
    // Nothing is reused for the same path: the second opening constructs a new screen, and its
    // completion destroys the one Return had left behind.
    EXPECT_EQ(Log().constructed, 2);
    EXPECT_EQ(Log().initLabels, (std::vector<std::string>{"Game1", "Game1"}));
    EXPECT_EQ(Started(), std::vector<std::string>{shared5 + "Game_Title.mp3"});
}

TEST_F(MenuTest, MissingActivityFromAnEntryKeepsTheMenu) {
    // Lesson 5's menu from SetUp is still open underneath, so the single Back at the end has to
    // remove two menus.
    OpenLesson(5);  // lesson 6 has no activity movies
    Click(*MenuRoot(), "a1");
    Ticks(3);
    EXPECT_FALSE(Container().Visible());
    EXPECT_TRUE(DebugLines().Contains("lession6/qingjing.movie.json"));
    // The menu stays usable.
    Click(*MenuRoot(), "btnBack");
    EXPECT_EQ(IndexScreen().ClipByName("lesContainer")->NumChildren(), 0);
}

TEST_F(MenuTest, MissingActivityFromNextKeepsThePreviousScreenUsable) {
    OpenGame(3);  // game7, whose Next names game8
    Pinwheel::Base* screen = Screen();
    ASSERT_EQ(screen->crtLes, "Game7");
    Click(Button("btnNext"));
    Ticks(3);
    // Sounds stop at the click, before it is known whether the load will succeed; the old screen
    // is only removed by a load that does.
    EXPECT_TRUE(Audio().RunningPaths().empty());
    EXPECT_EQ(Host().ChildAt(0), screen);
    EXPECT_TRUE(Container().Visible());
    const int restarts = Log().restarts;
    Click(Button("btnRestart"));
    EXPECT_EQ(Log().restarts, restarts + 1);
    Click(Button("btnPrev"));
    Ticks(2);
    EXPECT_EQ(Screen()->crtLes, "Game3");
}

// Return while a Next load is still running: the next screen must not
// appear behind the child's back once the menu shows again.
TEST_F(MenuTest, ReturnCancelsALoadStillRunning) {
    // Game2 is on screen, and Return follows Next without a tick, so game3 is still loading. Three
    // ticks would be enough to complete it, yet only Game1 and Game2 may appear among the
    // initialised screens.
    OpenGame(1);
    Click(Button("btnNext"));
    Click(Button("btnReturn"));
    Ticks(3);
    EXPECT_FALSE(Container().Visible());
    EXPECT_EQ(Log().initLabels, (std::vector<std::string>{"Game1", "Game2"}));
    OpenEntry(4);
    EXPECT_EQ(Screen()->crtLes, "Baobao");
}

// Return before any activity load of the menu completed: tmpLoader still
// names the menu's own holder, which must not be unloaded.
TEST_F(MenuTest, ReturnBeforeTheFirstActivityCompletedKeepsTheMenu) {
    Click(*MenuRoot(), "a3");
    // One tick builds the screen but does not yet complete the load, which is the gap this test
    // needs; after a second tick tmpLoader would name the activity's holder.
    Ticks(1);  // the screen has been built inside its holder
    auto* holder = dynamic_cast<platform::MovieHolder*>(Host().ChildAt(0));
    ASSERT_TRUE(holder && holder->LoadedRoot());
    Shared().Back(*holder->LoadedRoot());
    Ticks(2);
    // Had Back unloaded whatever tmpLoader named, the menu would be inert here and could open no
    // further entry.
    EXPECT_FALSE(MenuRoot()->IsInert());
    OpenEntry(4);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->crtLes, "Baobao");
}

}  // namespace
}  // namespace shell
