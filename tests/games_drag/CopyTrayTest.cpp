// The copy-out templates: Drag_Free_Copy, Drag_Free_CopyInHost,
// Drag_Free_CopyInHost2, and the tray-panel wrappers Drag_Free_Copy_Tanmi3
// and Drag_Free_Copy_Tanmi4.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DragFixture.h"
#include "games_click/ClickFixture.h"
#include "Pinwheel/Games/Drag_Free_Copy.h"
#include "Pinwheel/Games/Drag_Free_CopyInHost.h"
#include "Pinwheel/Games/Drag_Free_CopyInHost2.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi3.h"
#include "Pinwheel/Games/Drag_Free_Copy_Tanmi4.h"

using namespace dragfixture;
using namespace Pinwheel::Games;
using platform::Point;

namespace {
enum class Tray { InScreen, InPanel };

// Tray pieces 40 x 40 with a txt: in the screen at the bottom, or in a tray
// panel (panelHost at x 1000, 1000 high, in a window mcCover 400 high).
// `host` lies above everything, so releases over a copy reach it.
struct CopyScreen : Screen {
    explicit CopyScreen(Tray tray, int pieces = 3) : tray(tray) {
        if (tray == Tray::InScreen) {
            for (int i = 0; i < pieces; ++i) AddPiece(screen, Named("btn", i), 50.0 * i, 600, 40, 40, Txt::Yes);
        } else {
            AddPiece(screen, "mcCover", 1000, 0, 200, 400, Txt::No, 0xFFFFFF);
            Clip& panel = AddEmpty(screen, "panelHost", 1000, 0);
            AddPiece(panel, "bg", 0, 0, 200, 1000, Txt::No, 0xCCCCCC);
            for (int i = 0; i < pieces; ++i) AddPiece(panel, Named("btn", i), 20, 20 + 60.0 * i, 40, 40, Txt::Yes);
            AddPiece(screen, "menu", 900, 650, 40, 40);
            AddPiece(screen, "btnMenu", 1100, 650, 40, 40);
        }
        AddPiece(screen, "btnRotate", 1200, 600, 40, 40);
        AddEmpty(screen, "host");
    }
    Clip& Host() { return *screen.ClipByName("host"); }
    Clip& Panel() { return *screen.ClipByName("panelHost"); }
    Clip& TrayPiece(int i) {
        Clip& parent = tray == Tray::InScreen ? screen : Panel();
        return *parent.ClipByName("btn" + std::to_string(i));
    }
    // The stage point of tray piece i's middle.
    Point TrayPoint(int i) { return TrayPiece(i).LocalToStage({20, 20}); }
    // Press tray piece i and let go at to (over the new copy).
    void CopyTo(int i, Point to) { Drag(TrayPoint(i), to); }
    void Rotate() { Click({1220, 620}); }
    void OpenMenu() { Click({1120, 670}); }
    Tray tray;
};

// Any of the five classes behind one face, for the cases that they share.
struct AnyCopy {
    std::function<void(CopyScreen&, std::vector<int>, std::vector<double>, double, std::vector<DragLabel>, bool)> init;
    std::function<void()> restart;
    std::function<const DragPieces::List&()> added;
    std::function<platform::Ref<Clip>()> current;
    Tray tray;
    const char* name;
};

template <class T>
AnyCopy Wrap(std::shared_ptr<T> t, Tray tray, const char* name) {
    return {[t](CopyScreen& s, std::vector<int> limits, std::vector<double> scales, double step,
                std::vector<DragLabel> txts, bool top) {
                t->InitGame(static_cast<int>(limits.size()), "btn", limits, s.screen, scales, step, txts, top);
            },
            [t] { t->Restart(); }, [t]() -> const DragPieces::List& { return t->AddedBtns(); },
            [t] { return t->CrtBtn(); }, tray, name};
}

std::vector<AnyCopy> AllFive() {
    return {Wrap(std::make_shared<Drag_Free_Copy>(), Tray::InScreen, "Drag_Free_Copy"),
            Wrap(std::make_shared<Drag_Free_CopyInHost>(), Tray::InPanel, "Drag_Free_CopyInHost"),
            Wrap(std::make_shared<Drag_Free_CopyInHost2>(), Tray::InPanel, "Drag_Free_CopyInHost2"),
            Wrap(std::make_shared<Drag_Free_Copy_Tanmi3>(), Tray::InPanel, "Drag_Free_Copy_Tanmi3"),
            Wrap(std::make_shared<Drag_Free_Copy_Tanmi4>(), Tray::InPanel, "Drag_Free_Copy_Tanmi4")};
}

// The tray of a wrapper starts closed, and the InHost classes' panel is
// shown as the movie has it.
void OpenIfClosed(CopyScreen& s) {
    if (s.tray == Tray::InPanel && !s.Panel().Visible()) s.OpenMenu();
}
}  // namespace

TEST(DragCopy, APressMakesACopyThatFollowsThePointerCentredAtOnce) {
    for (AnyCopy& t : AllFive()) {
        CopyScreen s(t.tray);
        t.init(s, {1, 1, 1}, {}, -1, {}, false);
        OpenIfClosed(s);
        const Point grip = s.TrayPiece(1).LocalToStage({3, 5});  // off the middle
        s.Press(grip);
        ASSERT_EQ(t.added().size(), 1u) << t.name;
        Clip& copy = *t.added()[0];
        EXPECT_EQ(copy.Parent(), &s.Host()) << t.name;
        EXPECT_EQ(copy.Name(), "") << t.name;
        EXPECT_EQ(copy.X(), grip.x) << t.name << ": its registration point is at the pointer";
        EXPECT_EQ(copy.Y(), grip.y) << t.name;
        s.stage.PointerMove({400, 300});
        s.stage.PointerUp({400, 300});
        EXPECT_EQ(copy.X(), 400) << t.name;
        EXPECT_EQ(t.current().Get(), &copy) << t.name << ": the release made it the current piece";
        s.stage.PointerMove({500, 300});
        EXPECT_EQ(copy.X(), 400) << t.name << ": the drag has ended";
        EXPECT_FALSE(s.TrayPiece(1).Visible()) << t.name << ": its one copy is used up";
        EXPECT_EQ(s.TrayPiece(1).X(), s.tray == Tray::InScreen ? 50 : 20) << t.name << ": the tray piece never moves";
    }
}

TEST(DragCopy, LimitsCountCopiesPerPieceAndRestartClearsCopiesCountsAndHost) {
    for (AnyCopy& t : AllFive()) {
        CopyScreen s(t.tray);
        t.init(s, {4, 2, 1}, {}, -1, {}, false);
        OpenIfClosed(s);
        AddPiece(s.Host(), "screensOwn", 700, 100);
        for (int press = 0; press < 5; ++press) s.CopyTo(0, {300, 50.0 + 60 * press});
        s.CopyTo(1, {500, 50});
        s.CopyTo(0, {500, 150});  // hidden: the press reaches what lies below
        ASSERT_EQ(t.added().size(), 5u) << t.name << ": four of btn0, one of btn1";
        for (int i = 0; i < 4; ++i) EXPECT_EQ(t.added()[i]->Y(), 50 + 60 * i) << t.name;
        EXPECT_EQ(t.added()[4]->X(), 500) << t.name;
        EXPECT_FALSE(s.TrayPiece(0).Visible()) << t.name;
        EXPECT_TRUE(s.TrayPiece(1).Visible()) << t.name << ": one of two copies made";

        t.restart();
        EXPECT_EQ(s.Host().NumChildren(), 0) << t.name << ": also the screen's own clip";
        EXPECT_TRUE(t.added().empty()) << t.name;
        EXPECT_FALSE(t.current()) << t.name;
        OpenIfClosed(s);
        EXPECT_TRUE(s.TrayPiece(0).Visible()) << t.name;
        for (int press = 0; press < 2; ++press) s.CopyTo(1, {300, 50.0 + 60 * press});
        EXPECT_EQ(t.added().size(), 2u) << t.name << ": counts start again at 0";
    }
}

// Restart while a copy is still being dragged (its release not noticed on
// it): the copy goes, the pointer drags nothing any more, and a press on the
// tray makes a fresh copy that follows it as before.
TEST(DragCopy, RestartWhileACopyIsDraggedRemovesItAndTheDragEnds) {
    for (AnyCopy& t : AllFive()) {
        SCOPED_TRACE(t.name);
        CopyScreen s(t.tray);
        t.init(s, {1, 1, 1}, {}, -1, {}, false);
        OpenIfClosed(s);
        s.Press(s.TrayPoint(0));
        s.stage.PointerMove({300, 300});
        ASSERT_EQ(t.added().size(), 1u);
        const platform::Ref<Clip> dragged(t.added()[0].Get());
        ASSERT_EQ(s.stage.Dragged(), dragged.Get());

        t.restart();
        EXPECT_FALSE(dragged) << "the copy is gone";
        EXPECT_EQ(s.stage.Dragged(), nullptr);
        s.stage.PointerMove({400, 400});
        s.stage.PointerUp({400, 400});
        s.stage.Tick();
        EXPECT_TRUE(t.added().empty());
        EXPECT_FALSE(t.current());

        OpenIfClosed(s);
        s.CopyTo(0, {500, 300});
        ASSERT_EQ(t.added().size(), 1u) << "btn0's one copy may be made again";
        EXPECT_EQ(t.added()[0]->X(), 500);
        EXPECT_EQ(t.current().Get(), t.added()[0].Get());
    }
}

TEST(DragCopy, NewCopiesLieBelowTheTopOfHostOrOnTopForInHost2) {
    for (AnyCopy& t : AllFive()) {
        CopyScreen s(t.tray);
        t.init(s, {3, 3, 3}, {}, -1, {}, false);
        OpenIfClosed(s);
        s.CopyTo(0, {300, 100});
        EXPECT_EQ(s.Host().ChildIndex(*t.added()[0]), 0) << t.name << ": the only child";
        s.CopyTo(0, {400, 100});
        s.CopyTo(0, {500, 100});
        const std::string name = t.name;
        const bool onTop = name == "Drag_Free_CopyInHost2" || name == "Drag_Free_Copy_Tanmi4";
        const int last = s.Host().NumChildren() - 1;
        EXPECT_EQ(s.Host().ChildIndex(*t.added()[2]), onTop ? last : last - 1) << t.name;
        EXPECT_EQ(s.Host().ChildIndex(*t.added()[0]), onTop ? 0 : last) << t.name << ": the first copy stays on top";
    }
}

TEST(DragCopy, LabelsAndScalesOfCopies) {
    for (AnyCopy& t : AllFive()) {
        CopyScreen s(t.tray, 4);
        t.init(s, {1, 1, 1, 1}, {3, 1}, -1, {1, 2, 3}, false);
        OpenIfClosed(s);
        EXPECT_EQ(TxtOf(&s.TrayPiece(2)), "3") << t.name;
        EXPECT_EQ(s.TrayPiece(0).Extra().GetOr<double>("scaleValue", 0), 3) << t.name;
        EXPECT_EQ(s.TrayPiece(3).Extra().GetOr<double>("scaleValue", 0), 1) << t.name;
        for (int i = 0; i < 4; ++i) s.CopyTo(i, {200.0 + 150 * i, 100});
        ASSERT_EQ(t.added().size(), 4u) << t.name;
        const char* texts[] = {"1", "2", "3", ""};
        const double scales[] = {3, 3, 3, 1};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(TxtOf(t.added()[i].Get()), texts[i]) << t.name << " copy " << i;
            EXPECT_EQ(t.added()[i]->ScaleX(), scales[i]) << t.name << " copy " << i;
            EXPECT_EQ(t.added()[i]->ScaleY(), scales[i]) << t.name << " copy " << i;
        }
    }
}

TEST(DragCopy, RotateTurnsOnlyCopiesAndNothingAfterRestart) {
    for (AnyCopy& t : AllFive()) {
        CopyScreen s(t.tray);
        t.init(s, {2, 2, 2}, {}, 90, {}, false);
        OpenIfClosed(s);
        s.Rotate();
        EXPECT_EQ(s.TrayPiece(0).Rotation(), 0) << t.name;
        s.CopyTo(0, {300, 100});
        s.CopyTo(1, {500, 100});
        for (int i = 0; i < 3; ++i) s.Rotate();
        EXPECT_EQ(t.added()[1]->Rotation(), -90) << t.name;
        EXPECT_EQ(t.added()[0]->Rotation(), 0) << t.name;
        s.Click({300, 100});  // a press and release on the first copy makes it current
        s.Rotate();
        EXPECT_EQ(t.added()[0]->Rotation(), 90) << t.name;
        t.restart();
        s.Rotate();  // nothing current, nothing turns, nothing breaks
        EXPECT_FALSE(t.current()) << t.name;
    }
}

TEST(DragCopy, IsSetTopRaisesAPressedCopy) {
    for (bool setTop : {false, true}) {
        CopyScreen s(Tray::InScreen);
        Drag_Free_Copy copy;
        copy.InitGame(3, "btn", {2, 2, 2}, s.screen, {}, -1, {}, setTop);
        s.CopyTo(0, {300, 100});
        s.CopyTo(1, {320, 120});  // overlaps the first, lies below it
        Clip& first = *copy.AddedBtns()[0];
        Clip& second = *copy.AddedBtns()[1];
        ASSERT_EQ(s.Host().ChildIndex(second), 0) << "made below the first";
        s.Drag({305, 105}, {600, 300});  // the first copy, out of the way
        s.Drag({325, 125}, {700, 300});  // then the second, which kept its offset
        EXPECT_EQ(second.X(), 695);
        EXPECT_EQ(s.Host().ChildIndex(second), setTop ? 1 : 0) << setTop;
        EXPECT_EQ(s.Host().ChildIndex(first), setTop ? 0 : 1) << setTop;
    }
}

TEST(DragCopy, AReleaseNotNoticedOnACopyKeepsItFollowingThePointer) {
    CopyScreen s(Tray::InScreen);
    s.screen.BringToTop(s.TrayPiece(0));  // the tray lies above host here
    Drag_Free_Copy copy;
    copy.InitGame(3, "btn", {2, 2, 2}, s.screen);  // so that the tray piece stays shown
    s.Press(s.TrayPoint(0));
    s.stage.PointerUp(s.TrayPoint(0));  // over the tray piece, not the copy
    Clip& made = *copy.AddedBtns()[0];
    EXPECT_FALSE(copy.CrtBtn());
    s.stage.PointerMove({300, 300});
    EXPECT_EQ(made.X(), 300) << "still following";
    s.stage.PointerDown({300, 300});
    s.stage.PointerUp({300, 300});
    EXPECT_EQ(copy.CrtBtn().Get(), &made);
    s.stage.PointerMove({400, 300});
    EXPECT_EQ(made.X(), 300);
}

TEST(DragCopy, TrayPiecesWithoutALimitOrAnIndexYieldNoCopy) {
    CopyScreen s(Tray::InScreen, 3);
    Drag_Free_Copy copy;
    platform::DebugCapture debug;
    copy.InitGame(3, "btn", {1, 0}, s.screen);
    EXPECT_TRUE(debug.Contains("limits has 2 entries for 3 tray pieces"));
    s.CopyTo(2, {300, 100});
    s.CopyTo(1, {300, 200});  // a limit of 0
    EXPECT_TRUE(copy.AddedBtns().empty());
    EXPECT_TRUE(debug.Contains("tray piece \"btn2\" has no limit; no copy"));
    EXPECT_TRUE(s.TrayPiece(2).Visible());
    const Point grip = s.TrayPoint(0);
    s.TrayPiece(0).SetName("btnA");  // a name without a number
    s.Drag(grip, {300, 300});
    EXPECT_TRUE(copy.AddedBtns().empty());
    EXPECT_TRUE(debug.Contains("tray piece \"btnA\" has no index"));
}

TEST(DragCopy, RestartPutsTrayPiecesBackToTheirOwnScaleAndPosition) {
    CopyScreen s(Tray::InScreen);
    s.TrayPiece(0).SetScaleX(0.5);
    s.TrayPiece(0).SetScaleY(0.75);
    Drag_Free_Copy copy;
    copy.InitGame(3, "btn", {1, 1, 1}, s.screen, {2, 2});
    s.TrayPiece(0).SetScale(3);
    s.TrayPiece(0).SetRotation(45);
    s.TrayPiece(0).SetPosition({10, 10});
    platform::DebugCapture debug;
    copy.Restart();
    EXPECT_TRUE(debug.Contains("restart Drag_Free_Copy"));
    EXPECT_EQ(s.TrayPiece(0).ScaleX(), 0.5);
    EXPECT_EQ(s.TrayPiece(0).ScaleY(), 0.75);
    EXPECT_EQ(s.TrayPiece(0).Rotation(), 0);
    EXPECT_EQ(s.TrayPiece(0).X(), 0);
    EXPECT_EQ(s.TrayPiece(0).Y(), 600);
}

TEST(DragTrayPanel, TheMenuButtonOpensAndClosesMenuAndTrayTogether) {
    CopyScreen s(Tray::InPanel);
    Drag_Free_Copy_Tanmi3 build;
    build.InitGame(3, "btn", {1, 1, 1}, s.screen, {5, 2});
    Clip& menu = *s.screen.ClipByName("menu");
    EXPECT_FALSE(menu.Visible());
    EXPECT_FALSE(s.Panel().Visible());
    s.OpenMenu();
    EXPECT_TRUE(menu.Visible());
    EXPECT_TRUE(s.Panel().Visible());
    s.OpenMenu();
    EXPECT_FALSE(menu.Visible());
    EXPECT_FALSE(s.Panel().Visible());
}

TEST(DragTrayPanel, TheTrayScrollsVerticallyWithinTheWindowAndRestartKeepsItsScroll) {
    CopyScreen s(Tray::InPanel);
    Drag_Free_Copy_Tanmi4 build;
    build.InitGame(3, "btn", {1, 1, 1}, s.screen);
    s.OpenMenu();
    Clip& panel = s.Panel();
    // The pointer stays over bg inside the window (y 0 .. 400), so the drag
    // goes on while y is held between 400 - 1000 and 0.
    s.Press({1150, 390});
    s.stage.PointerMove({1155, 10});
    EXPECT_EQ(panel.Y(), -380);
    EXPECT_EQ(panel.X(), 1001) << "x may move by one unit";
    s.stage.PointerMove({1150, 395});
    EXPECT_EQ(panel.Y(), 0);
    s.stage.PointerMove({1150, 290});
    EXPECT_EQ(panel.Y(), -100);
    s.stage.PointerUp({1150, 290});
    s.stage.PointerMove({1150, 100});
    EXPECT_EQ(panel.Y(), -100) << "a release on bg ends the scroll";
    for (int i = 0; i < 2; ++i) {
        s.Press({1150, 390});
        s.stage.PointerMove({1150, 10});
        s.stage.PointerUp({1150, 10});
    }
    EXPECT_EQ(panel.Y(), -600) << "the panel's bottom reaches the window's and no further";

    // Leaving bg sideways ends it too.
    s.Press({1155, 100});
    s.stage.PointerMove({1155, 300});
    EXPECT_EQ(panel.Y(), -400);
    s.stage.PointerMove({700, 300});
    s.stage.PointerMove({700, 200});
    EXPECT_EQ(panel.Y(), -400);
    s.stage.PointerUp({700, 200});
    // And so does leaving the window, where bg is clipped away.
    s.Press({1155, 300});
    s.stage.PointerMove({1155, 500});
    s.stage.PointerMove({1155, 600});
    EXPECT_EQ(panel.Y(), -200) << "the scroll ended as the finger left the window";
    s.stage.PointerUp({1155, 600});

    build.Restart();
    EXPECT_FALSE(panel.Visible());
    EXPECT_EQ(panel.Y(), -200) << "Restart leaves the scroll where the child left it";
}

// The window clips its panel: pieces scrolled out of it are not drawn, and
// a press where they lie outside the window reaches what is below.
TEST(DragTrayPanel, TheWindowHidesAndShieldsThePiecesScrolledOutOfIt) {
    CopyScreen s(Tray::InPanel, 12);  // pieces down to y 720, the window ends at 400
    AddPiece(s.screen, "under", 1000, 420, 200, 300, Txt::No, 0x22AA22);
    s.screen.SetChildIndex(*s.screen.ClipByName("under"), 0);  // below the tray
    Drag_Free_Copy_Tanmi3 build;
    build.InitGame(12, "btn", std::vector<int>(12, 1), s.screen);
    s.OpenMenu();
    Clip& under = *s.screen.ClipByName("under");
    const Point hidden = s.TrayPoint(8);  // at y 520, below the window
    ASSERT_GT(hidden.y, 400);
    EXPECT_EQ(&s.stage.PointerTargetAt(hidden), &under) << "the press passes the clipped-away piece";
    {
        clickfixture::Picture picture(s.stage);
        EXPECT_EQ(picture.Rgb(hidden), 0x22AA22u) << "the piece is not drawn outside the window";
        EXPECT_EQ(picture.Rgb({1150, 390}), 0xCCCCCCu) << "the panel shows inside it";
    }
    s.Press(hidden);
    s.stage.PointerUp(hidden);
    EXPECT_TRUE(build.AddedBtns().empty()) << "no copy from a piece out of sight";

    // Scrolled up, the same piece comes into the window and gives a copy.
    s.Press({1150, 390});
    s.stage.PointerMove({1150, 90});
    s.stage.PointerUp({1150, 90});
    ASSERT_EQ(s.Panel().Y(), -300);
    const Point shown = s.TrayPoint(8);
    ASSERT_LT(shown.y, 400);
    EXPECT_TRUE(s.TrayPiece(8).IsAncestorOf(s.stage.PointerTargetAt(shown)));
    s.CopyTo(8, {500, 300});
    EXPECT_EQ(build.AddedBtns().size(), 1u);
}

TEST(DragTrayPanel, ACopyDraggedOutOfTheTrayAcrossItsBackgroundKeepsFollowing) {
    CopyScreen s(Tray::InPanel);
    Clip& host = s.Host();
    s.screen.SetChildIndex(host, 0);  // host below the tray panel
    Drag_Free_Copy_Tanmi3 build;
    build.InitGame(3, "btn", {1, 1, 1}, s.screen);
    s.OpenMenu();
    s.Press(s.TrayPoint(0));
    s.stage.PointerMove({1100, 300});  // over bg, past the pieces
    s.stage.PointerMove({500, 300});   // out of the tray: the pointer leaves bg
    s.stage.PointerMove({400, 300});
    s.stage.PointerUp({400, 300});
    ASSERT_EQ(build.AddedBtns().size(), 1u);
    EXPECT_EQ(build.AddedBtns()[0]->X(), 400);
    EXPECT_EQ(build.CrtBtn().Get(), build.AddedBtns()[0].Get());
}

TEST(DragTrayPanel, ATrayNoTallerThanItsWindowDoesNotJumpWhenPressed) {
    CopyScreen s(Tray::InPanel);
    s.screen.ClipByName("mcCover")->SetScaleY(3);  // a window 1200 high
    Drag_Free_Copy_Tanmi3 build;
    build.InitGame(3, "btn", {1, 1, 1}, s.screen);
    s.OpenMenu();
    s.Press({1150, 350});
    s.stage.PointerMove({1150, 100});
    EXPECT_EQ(s.Panel().Y(), 0);
    s.stage.PointerUp({1150, 100});
}

// Screens own their templates and the clips own the handlers; whichever
// ends first, a handler never reaches a template that is gone.
TEST(DragCopy, HandlersOfADestroyedTemplateDoNothing) {
    CopyScreen s(Tray::InScreen);
    auto copy = std::make_unique<Drag_Free_Copy>();
    copy->InitGame(3, "btn", {2, 2, 2}, s.screen, {}, 90);
    s.CopyTo(0, {300, 100});
    copy.reset();
    s.Drag({305, 105}, {600, 300});  // the copy's own handlers
    s.CopyTo(1, {500, 100});         // a tray piece's
    s.Rotate();
    ASSERT_EQ(s.Host().NumChildren(), 1);
    EXPECT_EQ(s.Host().ChildAt(0)->X(), 300);
    EXPECT_EQ(s.Host().ChildAt(0)->Rotation(), 0);
}
