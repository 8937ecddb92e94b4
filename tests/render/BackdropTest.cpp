// A dragged piece is painted over the kept picture of what lies under it:
// every frame of a drag must still look exactly like the stage painted
// afresh, whatever else changes meanwhile.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RenderFixture.h"
#include "platform/Shape.h"
#include "platform/Text.h"

using namespace platform;
using fixture::ExpectSameAsFullRepaint;
using fixture::Picture;

namespace {

struct BusyStage {
    Stage stage{400, 200};
    Clip* tray = nullptr;     // holds the piece; a plain container unless a case changes it
    Clip* piece = nullptr;    // dragged
    Clip* blinker = nullptr;  // under the piece
    Clip* cover = nullptr;    // above the piece

    BusyStage() {
        Clip& root = stage.Root();
        auto ground = Make<Shape>();
        ground->BeginFill(0xF4EEDD);
        ground->DrawRect(0, 0, 400, 200);
        ground->EndFill();
        root.AddChild(std::move(ground));
        for (int i = 0; i < 12; ++i) {
            Clip& box = fixture::AddBox(root, "box" + std::to_string(i), 10 + (i % 6) * 64, 20 + (i / 6) * 90, 50, 50,
                                        0x3366CC + static_cast<std::uint32_t>(i) * 0x0A1408);
            if (i % 4 == 1) box.SetRotation(20.0 * i);
            if (i == 3) box.SetTint(0xCC3300);
            if (i == 7) box.SetFilters({GlowFilter{0xFF00FF, 1, 10, 10, 2, 2, false, false}});
        }
        Text& label = root.Add(Make<Text>("under the piece", TextStyle{}));
        label.SetPosition({120, 90});
        blinker = &fixture::AddBox(root, "blinker", 150, 60, 40, 40, 0x22AA22);
        tray = &fixture::AddClip(root, "tray", 20, 10);
        piece = &fixture::AddBox(*tray, "piece", 40, 40, 36, 30, 0xCC2222);
        Shape& turned = piece->Add(Make<Shape>());
        turned.BeginFill(0x222222, 0.6);
        turned.DrawRect(0, 0, 20, 12);
        turned.EndFill();
        turned.SetRotation(30);
        fixture::AddBox(*tray, "beside", 200, 120, 30, 30, 0x884488);
        cover = &fixture::AddBox(root, "cover", 230, 70, 60, 40, 0x2288CC);
        cover->SetAlpha(0.5);
        Text& caption = root.Add(Make<Text>("above", TextStyle{}));
        caption.SetPosition({300, 150});
    }

    // Renders the first picture, then presses at `p` and drags the piece.
    void StartDragAt(Renderer& renderer, Picture& picture, Point p) {
        renderer.Render(stage, picture.Surface());
        stage.PointerMove(p);
        stage.PointerDown(p);
        stage.StartDrag(*piece);
    }
};

struct DragCase {
    const char* what;
    bool paintsOverBackdrop;
    // Runs before frame `step` of the drag is moved, ticked and rendered.
    std::function<void(BusyStage&, int step)> before;
};

void RunDrag(const DragCase& c) {
    BusyStage scene;
    Stage& stage = scene.stage;
    // One and a half output pixels to a stage unit: the piece lands between pixels.
    Picture picture(600, 300);
    Renderer renderer;
    scene.StartDragAt(renderer, picture, scene.piece->LocalToStage({5, 5}));
    for (int step = 0; step < 24; ++step) {
        if (c.before) c.before(scene, step);
        const int phase = step % 8;
        const double x = 60 + (phase < 4 ? phase : 8 - phase) * 57.3, y = 40 + step * 5.7;
        stage.PointerMove({x, y});
        stage.Advance(stage.FrameInterval());
        renderer.Render(stage, picture.Surface());
        const std::string frame = std::string(c.what) + ", frame " + std::to_string(step);
        EXPECT_EQ(renderer.PaintedOverBackdrop(), c.paintsOverBackdrop) << frame;
        ExpectSameAsFullRepaint(stage, picture, frame);
        if (::testing::Test::HasFailure()) return;
    }
    // After the drag the frames are painted in full again.
    stage.PointerUp(stage.PointerPosition());
    stage.StopDrag();
    scene.piece->SetX(scene.piece->X() + 11);
    renderer.Render(stage, picture.Surface());
    EXPECT_FALSE(renderer.PaintedOverBackdrop()) << c.what;
    ExpectSameAsFullRepaint(stage, picture, std::string(c.what) + ", after the drag");
}

}  // namespace

TEST(Backdrop, EveryDragFrameMatchesAFullRepaint) {
    const DragCase cases[] = {
        {"a piece dragged over a busy stage", true, nullptr},
        {"something under the piece changes every frame", true,
         [](BusyStage& s, int step) {
             s.blinker->SetPosition({150 + step * 3.5, 60 + (step % 3) * 7.0});
             s.blinker->SetTint(step % 2 ? 0x00FF00 : 0x0000FF);
         }},
        {"something above the piece changes", true,
         [](BusyStage& s, int step) { s.cover->SetX(230 - step * 4.2); }},
        {"the piece is brought to the top of its tray", true,
         [](BusyStage& s, int step) {
             if (step == 8) s.tray->BringToTop(*s.piece);
         }},
        {"the tray goes under the other boxes mid-drag", true,
         [](BusyStage& s, int step) {
             if (step == 10) s.stage.Root().SetChildIndex(*s.tray, 2);
         }},
        {"an object appears under the piece", true,
         [](BusyStage& s, int step) {
             if (step == 6) fixture::AddBox(*s.tray, "new", 100, 50, 80, 60, 0xFFCC00);
             if (step == 6) s.tray->SetChildIndex(*s.tray->ChildByName("new"), 0);
         }},
        {"a fading tray paints every frame in full", false,
         [](BusyStage& s, int step) {
             if (step == 0) s.tray->SetAlpha(0.7);
         }},
        {"a clipped tray paints every frame in full", false,
         [](BusyStage& s, int step) {
             if (step == 0) s.tray->SetClipRect(Rect{0, 0, 300, 150});
         }},
        {"a tinted tray paints every frame in full", false,
         [](BusyStage& s, int step) {
             if (step == 0) s.tray->SetTint(0x336699);
         }},
    };
    for (const DragCase& c : cases) RunDrag(c);
}

// Where the last frame showed neither the piece nor anything that changed,
// its picture is what lies under the piece: the backdrop takes those tiles
// from the screen instead of painting them, and the frames stay true. When
// everything under the path blinks, nothing can be taken there.
TEST(Backdrop, TilesUnderThePieceAreTakenFromTheLastFrame) {
    for (const bool blinking : {false, true}) {
        BusyStage scene;
        Stage& stage = scene.stage;
        Picture picture(600, 300);
        Renderer renderer;
        scene.StartDragAt(renderer, picture, scene.piece->LocalToStage({5, 5}));
        int taken = 0;
        for (int step = 0; step < 16; ++step) {
            if (blinking) {
                scene.blinker->SetPosition({0, 0});
                scene.blinker->SetScaleX(10);
                scene.blinker->SetScaleY(5);
                scene.blinker->SetTint(step % 2 ? 0x00FF00 : 0x0000FF);
            }
            stage.PointerMove({60.0 + step * 17.5, 40.0 + step * 6.5});
            stage.Advance(stage.FrameInterval());
            renderer.Render(stage, picture.Surface());
            if (step == 0) {
                EXPECT_EQ(renderer.BackdropTilesTaken(), 0) << "the screen does not show the piece dragged yet";
            }
            taken += renderer.BackdropTilesTaken();
            ExpectSameAsFullRepaint(stage, picture, "frame " + std::to_string(step));
            if (::testing::Test::HasFailure()) return;
        }
        if (blinking) {
            EXPECT_EQ(taken, 0) << "the blinker covers the stage";
        } else {
            EXPECT_GT(taken, 15) << "each step uncovers tiles the last frame showed";
        }
    }
}

TEST(Backdrop, AHiddenPieceFallsBackAndAShownOneComesBack) {
    BusyStage scene;
    Stage& stage = scene.stage;
    Picture picture(400, 200);
    Renderer renderer;
    scene.StartDragAt(renderer, picture, {70, 60});
    const bool expected[] = {true, false, false, true, true};
    for (int step = 0; step < 5; ++step) {
        scene.piece->SetVisible(step != 1 && step != 2);
        stage.PointerMove({80.0 + step * 30, 70.0 + step * 10});
        stage.Advance(stage.FrameInterval());
        renderer.Render(stage, picture.Surface());
        EXPECT_EQ(renderer.PaintedOverBackdrop(), expected[step]) << "frame " << step;
        ExpectSameAsFullRepaint(stage, picture, "frame " + std::to_string(step));
    }
}

// A piece dragged at one side while something changes at the other: the
// two areas are repainted apart, and what lies between keeps its pixels.
TEST(Backdrop, FarApartChangesAreRepaintedApart) {
    BusyStage scene;
    Stage& stage = scene.stage;
    Clip& pulse = fixture::AddBox(stage.Root(), "pulse", 370, 170, 20, 20, 0xFF8800);
    Picture picture(600, 300);
    Renderer renderer;
    scene.StartDragAt(renderer, picture, {70, 60});
    for (int step = 0; step < 6; ++step) {
        pulse.SetAlpha(step % 2 ? 0.4 : 0.9);
        stage.PointerMove({60.0 + step * 4, 40.0 + step * 3});
        stage.Advance(stage.FrameInterval());
        const Rect box = renderer.Render(stage, picture.Surface());
        ASSERT_EQ(renderer.RepaintedAreas().size(), 2u) << "frame " << step;
        for (const Rect& area : renderer.RepaintedAreas())
            EXPECT_EQ(box.Intersected(area), area) << "the returned box holds every area";
        ExpectSameAsFullRepaint(stage, picture, "frame " + std::to_string(step));
    }
}
