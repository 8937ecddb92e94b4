// Drags that do not end the plain way, for the area-sorting, free,
// pin-board and slot templates: a release missed over a clip above the piece, and
// Restart while a piece is still being dragged.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DragFixture.h"
#include "Pinwheel/Games/Drag_Classify.h"
#include "Pinwheel/Games/Drag_Fill.h"
#include "Pinwheel/Games/Drag_Free_NoCopy.h"
#include "Pinwheel/Games/Drag_Free_NoCopy_PinBan.h"

using namespace dragfixture;
using namespace Pinwheel::Games;
using platform::Point;

namespace {
// area0 (0, 0 .. 200, 200), pieces btn0 .. btn2 (40 x 40) at the bottom,
// and a cover at (600, 300 .. 700, 400) above the screen, so that even a
// piece raised to the top of the screen lies below it.
struct InterruptScreen : Screen {
    InterruptScreen() {
        AddPiece(screen, "area0", 0, 0, 200, 200, Txt::No, kSlotColour);
        for (int i = 0; i < 3; ++i) AddPiece(screen, Named("btn", i), 60.0 * i, 400);
        AddPiece(stage.Root(), "cover", 600, 300, 100, 100, Txt::No, 0x000000);
    }
    Clip& Piece(int i) { return *screen.ClipByName("btn" + std::to_string(i)); }
    Point At(const Clip& c) const { return {c.X(), c.Y()}; }
    // btn0 dragged by its middle and let go over the cover, at (650, 350).
    Clip& DragOntoTheCover() {
        Drag({20, 420}, {650, 350});
        return Piece(0);
    }
};

// Each template behind one face; `dropped` is where btn0 ends when it is let
// go with its point at (10, 10), inside area0. `current` is the piece
// released last, for the templates that keep one (else empty).
struct AnyTemplate {
    const char* name;
    std::function<void(Clip& screen)> init;
    std::function<void()> restart;
    std::function<platform::Ref<Clip>()> current;
    Point dropped;
};

template <class T>
AnyTemplate Wrap(const char* name, std::shared_ptr<T> t, std::function<void(T&, Clip&)> init, Point dropped) {
    AnyTemplate any{name, [t, init](Clip& screen) { init(*t, screen); }, [t] { t->Restart(); }, nullptr, dropped};
    if constexpr (requires { t->CrtBtn(); }) any.current = [t] { return t->CrtBtn(); };
    return any;
}

// The piece released last, where the template keeps one.
bool CurrentIs(const AnyTemplate& t, const Clip* piece) { return !t.current || t.current().Get() == piece; }

std::vector<AnyTemplate> Templates() {
    return {
        Wrap<Drag_Classify>("Drag_Classify, snapping", std::make_shared<Drag_Classify>(),
                            [](Drag_Classify& t, Clip& s) { t.InitGame("btn", "area", 1, {0, 0, 0}, s, true); },
                            {0, 0}),
        Wrap<Drag_Free_NoCopy>("Drag_Free_NoCopy", std::make_shared<Drag_Free_NoCopy>(),
                               [](Drag_Free_NoCopy& t, Clip& s) { t.InitGame(3, "btn", s); }, {10, 10}),
        Wrap<Drag_Free_NoCopy_PinBan>("Drag_Free_NoCopy_PinBan", std::make_shared<Drag_Free_NoCopy_PinBan>(),
                                      [](Drag_Free_NoCopy_PinBan& t, Clip& s) { t.InitGame(3, "btn", 1, s); },
                                      {0, 0}),
        Wrap<Drag_Fill>("Drag_Fill", std::make_shared<Drag_Fill>(),
                        [](Drag_Fill& t, Clip& s) { t.Init("btn", "area", {0}, s, 3); }, {0, 0}),
    };
}
}  // namespace

// Let go over the cover, the release is noticed there and the piece goes on
// following the pointer; the next press and release on the piece end the
// drag with one result, and no handler is left waiting for another release.
TEST(InterruptedDrag, AMissedReleaseKeepsTheDragUntilAReleaseIsNoticedOnThePiece) {
    for (const AnyTemplate& t : Templates()) {
        SCOPED_TRACE(t.name);
        InterruptScreen s;
        t.init(s.screen);
        Clip& piece = s.DragOntoTheCover();
        EXPECT_EQ(s.At(piece), (Point{630, 330}));
        EXPECT_TRUE(CurrentIs(t, nullptr)) << "no release was noticed on the piece";
        s.stage.PointerMove({120, 120});
        EXPECT_EQ(s.At(piece), (Point{100, 100})) << "still following the pointer";

        s.stage.PointerMove({30, 30});
        s.stage.PointerDown({30, 30});
        s.stage.PointerUp({30, 30});
        EXPECT_EQ(s.At(piece), t.dropped);
        EXPECT_TRUE(CurrentIs(t, &piece));
        s.stage.PointerMove({300, 300});
        EXPECT_EQ(s.At(piece), t.dropped) << "the drag has ended";

        // A release on the piece with no press before it changes nothing.
        piece.SetPosition({30, 20});
        s.stage.PointerMove({50, 40});
        s.stage.PointerUp({50, 40});
        EXPECT_EQ(s.At(piece), (Point{30, 20}));
    }
}

// Restart puts a piece back even while it is dragged (its release was
// missed, and the child taps Restart): it stays there however the pointer
// moves, and the piece can be dragged again as before.
TEST(InterruptedDrag, RestartWhileAPieceIsDraggedPutsItBackForGood) {
    for (const AnyTemplate& t : Templates()) {
        SCOPED_TRACE(t.name);
        InterruptScreen s;
        t.init(s.screen);
        Clip& piece = s.DragOntoTheCover();
        ASSERT_EQ(s.stage.Dragged(), &piece) << "the release was missed";

        t.restart();
        EXPECT_EQ(s.At(piece), (Point{0, 400}));
        EXPECT_EQ(s.stage.Dragged(), nullptr);
        s.stage.PointerMove({300, 300});
        EXPECT_EQ(s.At(piece), (Point{0, 400})) << "the piece no longer follows the pointer";
        s.stage.PointerUp({300, 300});
        EXPECT_TRUE(CurrentIs(t, nullptr));

        s.Drag({20, 420}, {30, 30});
        EXPECT_EQ(s.At(piece), t.dropped) << "a new drag works as before";
        EXPECT_TRUE(CurrentIs(t, &piece));
    }
}

// Restart of one template leaves a drag of something else alone.
TEST(InterruptedDrag, RestartLeavesADragOfAnotherClipRunning) {
    for (const AnyTemplate& t : Templates()) {
        SCOPED_TRACE(t.name);
        InterruptScreen s;
        t.init(s.screen);
        Clip& other = AddPiece(s.screen, "other", 900, 500);
        s.stage.StartDrag(other, platform::DragAnchor::KeepOffset);
        t.restart();
        EXPECT_EQ(s.stage.Dragged(), &other);
    }
}
