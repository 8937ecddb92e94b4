// The volume index: its start, the page and lesson arithmetic, the logo
// requests, and opening and closing lesson menus.
#include "Pinwheel/CustomEvent.h"
#include "platform/Text.h"
#include "shell/ShellTest.h"

namespace shell {
namespace {

// Throws rather than returning null, so a clip that is not there ends the test with its name in
// the message, even in the middle of a nested lookup such as mcIntro, mcCloud, mc.
platform::Clip& ChildClip(platform::Clip& parent, const std::string& name) {
    platform::Clip* child = parent.ClipByName(name);
    if (!child) throw std::runtime_error("no clip " + name);
    return *child;
}

std::string TextOf(platform::Clip& parent) {
    auto* txt = parent.Child<platform::Text>("txt");
    return txt ? txt->GetText() : "(no txt)";
}

// Menus are appended to lesContainer, so the newest is the last child. Null means either that no
// menu is open or that the last child is not a MovieHolder; callers check before use.
platform::MovieHolder* NewestMenuHolder(Codes::Index& index) {
    platform::Clip& lessons = ChildClip(index, "lesContainer");
    if (lessons.NumChildren() == 0) return nullptr;
    return dynamic_cast<platform::MovieHolder*>(lessons.ChildAt(lessons.NumChildren() - 1));
}

class IndexTest : public ShellTest {};

TEST_F(IndexTest, StartSetsFoldersPagesAndPanelsAndPlaysNothing) {
    Codes::Index& index = StartIndex();
    EXPECT_TRUE(GetStage().FullScreenRequested());
    EXPECT_EQ(Shared().contentDir, "Volume3/");
    // mainDir stays empty until a page or lesson button is pressed; starting the index sets only
    // contentDir and lesDir.
    EXPECT_EQ(Shared().mainDir, "");
    EXPECT_EQ(index.lesDir, "Volume3/lession");
    EXPECT_EQ(ChildClip(index, "mcMenu").CurrentFrame(), 3);
    // There are fourteen pictures but twelve lessons to a page: mc0 to mc11 show, mc12 and mc13
    // stay hidden.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(ChildClip(index, "mc" + std::to_string(i)).Visible(), i < 12) << "mc" << i;
    EXPECT_EQ(TextOf(ChildClip(index, "btnPage0")), "3-1");
    EXPECT_EQ(TextOf(ChildClip(index, "btnPage1")), "3-2");
    platform::Clip& intro = ChildClip(index, "mcIntro");
    EXPECT_TRUE(intro.Visible());
    EXPECT_EQ(TextOf(ChildClip(ChildClip(intro, "mcCloud"), "mc")), "3");
    EXPECT_FALSE(ChildClip(index, "mcLogo").Visible());
    EXPECT_TRUE(Started().empty());

    Click(intro, "btn");
    EXPECT_FALSE(intro.Visible());
    EXPECT_FALSE(GetStage().ExitRequested());
    // Outside kiosk mode a plain click is enough to ask for the exit.
    Click(index, "btnExit");
    EXPECT_TRUE(GetStage().ExitRequested());
}

TEST_F(IndexTest, PageButtonsSwitchTitlesResetPicturesAndPlayTheClick) {
    Codes::Index& index = StartIndex();
    // Sound paths are compared as plain text, so the "lession1/.." part has to stay in. It comes
    // from mainDir, which either page button points at lesson 1's folder.
    const std::string dj = "Volume3/lession1/../Shared/Sounds/Sd_DJ.mp3";
    Click(index, "btnPage1");
    EXPECT_EQ(index.crtPage, 1);
    EXPECT_EQ(ChildClip(index, "mcMenu").CurrentFrame(), 33);
    EXPECT_EQ(Shared().mainDir, "Volume3/lession1/");
    EXPECT_EQ(Started(), std::vector<std::string>{dj});

    // Put two pictures in the wrong state first; otherwise the checks below would pass even if the
    // page button reset nothing.
    ChildClip(index, "mc3").SetVisible(false);
    ChildClip(index, "mc12").SetVisible(true);
    Click(index, "btnPage0");
    EXPECT_EQ(index.crtPage, 0);
    EXPECT_EQ(ChildClip(index, "mcMenu").CurrentFrame(), 3);
    EXPECT_TRUE(ChildClip(index, "mc3").Visible());
    EXPECT_FALSE(ChildClip(index, "mc12").Visible());
    EXPECT_EQ(Started(), (std::vector<std::string>{dj, dj}));
}

TEST_F(IndexTest, LessonButtonsOpenTheLessonOfTheirPage) {
    struct Case {
        int page, button, lesson;
    };
    // The lesson is page * 12 + button + 1, so page 1 with button 5 gives 18. The rows include the
    // first and last button of both pages.
    const Case cases[] = {{0, 0, 1}, {0, 11, 12}, {1, 0, 13}, {1, 5, 18}, {1, 11, 24}};
    // The rows share one index and none closes its menu, which is why the newest holder is looked
    // up each time.
    Codes::Index& index = StartIndex();
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " btn" + std::to_string(c.button));
        Click(index, "btnPage" + std::to_string(c.page));
        Click(index, "btn" + std::to_string(c.button));
        const std::string folder = "Volume3/lession" + std::to_string(c.lesson) + "/";
        platform::MovieHolder* holder = NewestMenuHolder(index);
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->Path(), folder + "caidan.movie.json");
        EXPECT_EQ(index.ldMenu.Get(), holder);
        EXPECT_EQ(Shared().mainDir, folder) << "set before the menu has loaded";
        Ticks(2);
    }
}

TEST_F(IndexTest, MenuOpensWithLogoAndIntroAndBackClosesIt) {
    Codes::Index& index = StartIndex();
    OpenLesson(4);
    platform::Clip* menu = MenuRoot();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(ChildClip(index, "mcLogo").Visible());
    EXPECT_FALSE(ChildClip(*menu, "container").Visible());
    EXPECT_EQ(Started(), std::vector<std::string>{sounds5 + "Caidan_Intro.mp3"});

    // Logo requests from anywhere inside the index's tree.
    ChildClip(*menu, "a2").Dispatch(Pinwheel::CustomEvent::HideLogo, platform::Bubbles::Yes);
    // The menu's clip only dispatches the event; it bubbles up through the parents to the index,
    // which owns mcLogo and switches it.
    EXPECT_FALSE(ChildClip(index, "mcLogo").Visible());
    ChildClip(*menu, "a2").Dispatch(Pinwheel::CustomEvent::ShowLogo, platform::Bubbles::Yes);
    EXPECT_TRUE(ChildClip(index, "mcLogo").Visible());

    // Taken before the click because Back destroys the menu: the Ref turns null then, while the
    // plain pointer would dangle.
    const platform::Ref<platform::Clip> menuRef(menu);
    ClearSounds();
    Click(*menu, "btnBack");
    EXPECT_EQ(ChildClip(index, "lesContainer").NumChildren(), 0);
    EXPECT_FALSE(ChildClip(index, "mcLogo").Visible());
    EXPECT_FALSE(IsRunning(sounds5 + "Caidan_Intro.mp3"));
    EXPECT_EQ(Started(), std::vector<std::string>{shared5 + "Sd_DJ.mp3"}) << "mainDir still names the lesson";
    Ticks(1);
    EXPECT_FALSE(menuRef) << "the menu movie is gone";
    EXPECT_TRUE(IsRunning(shared5 + "Sd_DJ.mp3")) << "the menu's unloading does not cut the click sound";
}

TEST_F(IndexTest, SecondLessonOpenedBeforeTheFirstClosesStacksAndBackRemovesBoth) {
    Codes::Index& index = StartIndex();
    // No tick passes between the two clicks, so the second menu is requested while the first is
    // still loading. Neither load cancels the other, and ldMenu follows the newer one.
    Click(index, "btn0");
    Click(index, "btn1");
    platform::Clip& lessons = ChildClip(index, "lesContainer");
    ASSERT_EQ(lessons.NumChildren(), 2);
    EXPECT_EQ(index.ldMenu.Get(), lessons.ChildAt(1));
    EXPECT_EQ(Shared().mainDir, "Volume3/lession2/");
    Ticks(2);
    auto* first = dynamic_cast<platform::MovieHolder*>(lessons.ChildAt(0));
    ASSERT_TRUE(first && first->LoadedRoot());
    // An empty lesContainer would only show that the covered menu was detached; this Ref shows
    // that it was destroyed as well.
    const platform::Ref<platform::Clip> firstMenu(first->LoadedRoot());

    Click(*MenuRoot(), "btnBack");
    EXPECT_EQ(lessons.NumChildren(), 0);
    Ticks(1);
    EXPECT_FALSE(firstMenu);
    EXPECT_FALSE(ChildClip(index, "mcLogo").Visible());
}

TEST_F(IndexTest, MissingLessonMenuLeavesAnEmptyHolderAndNoLogo) {
    Codes::Index& index = StartIndex();
    // OpenLesson counts from zero. The holder is added before the outcome of the load is known and
    // stays behind empty when it fails, whereas the logo waits for a menu that really loaded.
    OpenLesson(6);  // lesson 7 has no menu movie
    Ticks(2);
    platform::MovieHolder* holder = NewestMenuHolder(index);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->LoadedRoot(), nullptr);
    EXPECT_EQ(holder->NumChildren(), 0);
    EXPECT_FALSE(ChildClip(index, "mcLogo").Visible());
    EXPECT_TRUE(DebugLines().Contains("lession7/caidan.movie.json"));
    // The index stays usable.
    OpenLesson(4);
    EXPECT_TRUE(ChildClip(index, "mcLogo").Visible());
}

}  // namespace
}  // namespace shell
