// The drawing board: strokes on the board in the chosen colour and
// thickness, drawn through every pointer position that arrives; the pen
// that follows the pointer; "ShowMouse" / "HideMouse" on every tick.
#include "ClickFixture.h"
#include "Pinwheel/CustomEvent.h"
#include "Pinwheel/Games/DrawingBoard.h"
#include "platform/ScriptPlayer.h"

namespace {

using clickfixture::AddButton;
using clickfixture::Picture;
using Pinwheel::Games::DrawingBoard;

constexpr std::uint32_t kBoardColor = 0xEEEEEE;

// The children a drawing screen holds, in this order: title, mcBoard
// (100,100 .. 700,600), mcColorBoard, region, mcPen.
struct Tools {
    platform::Clip* board = nullptr;
    platform::Clip* colorBoard = nullptr;
    platform::Clip* region = nullptr;
    platform::Clip* pen = nullptr;
    std::vector<platform::Clip*> colorButtons, thickButtons;

    explicit Tools(platform::Clip& screen) {
        AddButton(screen, "title", 0, 0, 1, 50, 20);
        board = &AddButton(screen, "mcBoard", 100, 100, 1, 600, 500, kBoardColor);
        colorBoard = &AddButton(screen, "mcColorBoard", 800, 100, 1, 60, 220, 0x999999);
        for (int i = 0; i < 4; ++i)
            colorButtons.push_back(&AddButton(*colorBoard, "btnC" + std::to_string(i), 10, 10 + 50.0 * i));
        region = &AddButton(screen, "region", 800, 400, 1, 60, 220, 0x777777);
        for (int i = 1; i <= 4; ++i)
            thickButtons.push_back(&AddButton(*region, "btnL" + std::to_string(i), 10, 10 + 50.0 * (i - 1)));
        // The pen draws above and to the right of its point, so that the
        // pixel under the pointer shows the stroke.
        pen = &clickfixture::AddClipWith(screen, "mcPen", 0, 0, [](platform::Shape& shape) {
            shape.BeginFill(0x111111);
            shape.DrawRect(4, -24, 10, 10);
            shape.EndFill();
        });
        pen->SetTimeline(clickfixture::FrameTimeline(5));
        pen->Stop();
    }
};

class DrawingBoardTest : public clickfixture::Screen, public Tools {
protected:
    DrawingBoardTest() : Tools(*screen) {
        stage->Root().AddListener(Pinwheel::CustomEvent::ShowMouse, [this](platform::Event&) { mouse += "S"; });
        stage->Root().AddListener(Pinwheel::CustomEvent::HideMouse, [this](platform::Event&) { mouse += "H"; });
    }

    // The pointer goes to p and a frame passes, as between two pointer notices.
    void MoveAndTick(platform::Point p) {
        stage->PointerMove(p);
        stage->Tick();
    }
    void Press(platform::Point p) {
        MoveAndTick(p);
        stage->PointerDown(p);
    }
    // A move whose frame has passed draws to its point.
    void DrawTo(platform::Point p) {
        MoveAndTick(p);
        stage->PointerMove(p);
    }
    void Stroke(platform::Point from, platform::Point to) {
        Press(from);
        DrawTo(to);
        stage->PointerUp(to);
    }
    long Segments() const { return drawing.Strokes() ? drawing.Strokes()->SegmentCount() : -1; }

    DrawingBoard drawing;
    std::string mouse;
};

TEST_F(DrawingBoardTest, TheDrawingGroupTakesTheBoardIndexAndHoldsTheBoardUnderTheStrokes) {
    struct Case {
        int boardIndex;
        int expected;
    };
    for (const Case c : {Case{1, 1}, Case{3, 3}, Case{-1, 4}, Case{10, 4}}) {
        SCOPED_TRACE(c.boardIndex);
        platform::Clip& other = stage->Root().Add(platform::Make<platform::Clip>());
        const Tools tools(other);
        DrawingBoard board;
        board.InitDrawWithTools(other, c.boardIndex);
        platform::Clip* group = board.DrawingGroup();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(other.ChildIndex(*group), c.expected);
        EXPECT_EQ(other.NumChildren(), 5) << "title, group, colour board, region, pen";
        EXPECT_EQ(group->ChildAt(0), tools.board);
        EXPECT_EQ(group->ChildAt(1), board.Strokes());
        EXPECT_EQ(tools.board->X(), 100) << "the board keeps its position, now in the group";
        EXPECT_EQ(group->X(), 0);
        stage->Tick();
        EXPECT_EQ(other.ChildIndex(*tools.pen), other.NumChildren() - 1) << "the pen goes on top";
        platform::Owner<platform::DisplayObject> gone = stage->Root().RemoveChild(other);
    }
}

TEST_F(DrawingBoardTest, AStrokeInTheChosenColourAndThicknessShowsInThePicture) {
    drawing.InitDrawWithTools(*screen);
    Click(*thickButtons[3]);
    Click(*colorButtons[2]);
    EXPECT_EQ(pen->CurrentFrame(), 4);
    EXPECT_EQ(Frames(thickButtons), (std::vector<int>{1, 1, 1, 2}));
    EXPECT_EQ(Frames(colorButtons), (std::vector<int>{1, 1, 2, 1}));

    Stroke({200, 300}, {400, 300});
    Picture picture(*stage);
    EXPECT_EQ(picture.Rgb({300, 300}), 0x0066FFu);
    EXPECT_EQ(picture.Rgb({300, 306}), 0x0066FFu) << "15 thick: 7.5 on each side";
    EXPECT_EQ(picture.Rgb({300, 310}), kBoardColor);
    EXPECT_EQ(picture.Rgb({300, 294}), 0x0066FFu);
    EXPECT_EQ(picture.Rgb({300, 290}), kBoardColor);
    // One stroke layer under the whole line: no seam anywhere along it.
    EXPECT_EQ(picture.Rgb({319, 300}), 0x0066FFu);
    EXPECT_EQ(picture.Rgb({320, 300}), 0x0066FFu);
}

// The stroke layer repaints only each new segment's place; drawn frame by
// frame, the picture must end up as a full repaint of the same screen.
TEST_F(DrawingBoardTest, APictureRepaintedFrameByFrameWhileDrawingEqualsAFullRepaint) {
    drawing.InitDrawWithTools(*screen);
    const int width = static_cast<int>(stage->Width()), height = static_cast<int>(stage->Height());
    cairo_surface_t* frames = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    platform::Renderer renderer;
    renderer.Render(*stage, frames);
    Click(*colorButtons[2]);
    Press({150, 150});
    for (int i = 1; i <= 40; ++i) {
        DrawTo({150 + 12.0 * i, 150 + (i % 2 == 0 ? 0 : 60) + 5.0 * i});
        renderer.Render(*stage, frames);
    }
    stage->PointerUp({630, 350});
    MoveAndTick({750, 650});  // the pen leaves and hides
    renderer.Render(*stage, frames);
    cairo_surface_flush(frames);

    const Picture full(*stage);
    const unsigned char* data = cairo_image_surface_get_data(frames);
    const int stride = cairo_image_surface_get_stride(frames);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            if (pixel != full.At({x + 0.5, y + 0.5})) ++differing;
        }
    cairo_surface_destroy(frames);
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(full.Rgb({162, 215}), 0x0066FFu) << "the first segment is there";
}

TEST_F(DrawingBoardTest, LinesAreBlackAndFivePixelsThickBeforeAnyChoice) {
    drawing.InitDrawWithTools(*screen);
    EXPECT_EQ(pen->CurrentFrame(), 1);
    EXPECT_EQ(Frames(thickButtons), (std::vector<int>{2, 1, 1, 1}));
    Stroke({200, 200}, {200, 400});
    Picture picture(*stage);
    // 5 thick around x = 200: pixels 198 to 201 whole, 197 and 202 in part.
    EXPECT_EQ(picture.Rgb({198, 300}), 0x000000u);
    EXPECT_EQ(picture.Rgb({201, 300}), 0x000000u);
    EXPECT_NE(picture.Rgb({202, 300}), 0x000000u);
    EXPECT_EQ(picture.Rgb({203, 300}), kBoardColor);
    EXPECT_EQ(picture.Rgb({200, 319}), 0x000000u);
    EXPECT_EQ(picture.Rgb({200, 320}), 0x000000u);
}

// Moves that arrive between two frame ticks are each drawn to, so the line
// goes where the finger went, not only where the ticks found it.
TEST_F(DrawingBoardTest, StrokesReachEveryPointerPositionAndNotOnlyTheTicks) {
    drawing.InitDrawWithTools(*screen);
    Press({200, 200});
    stage->PointerMove({300, 200});
    stage->PointerMove({350, 200});
    {
        Picture picture(*stage);
        EXPECT_EQ(picture.Rgb({250, 200}), 0x000000u) << "moves within one frame draw to their own points";
        EXPECT_EQ(picture.Rgb({345, 200}), 0x000000u);
        EXPECT_EQ(picture.Rgb({360, 200}), kBoardColor);
    }
    // The last move before the release, with no tick between them.
    stage->PointerMove({350, 260});
    stage->PointerUp({350, 260});
    Picture picture(*stage);
    EXPECT_EQ(picture.Rgb({350, 255}), 0x000000u) << "the last move before the release is drawn";
}

// A fast zig-zag between two ticks, drawn thick: every corner is reached
// and no sharp join shows a notch of board colour at its tip.
TEST_F(DrawingBoardTest, AFastZigZagKeepsItsCornersWithoutGapsAtTheJoins) {
    drawing.InitDrawWithTools(*screen);
    Click(*thickButtons[3]);  // 15 thick
    Press({150, 150});
    const std::vector<platform::Point> corners = {{250, 450}, {350, 150}, {450, 450}, {550, 150}};
    for (const platform::Point& corner : corners) stage->PointerMove(corner);
    stage->PointerUp(corners.back());
    Picture picture(*stage);
    for (const platform::Point& p : {platform::Point{200, 300}, {300, 300}, {400, 300}, {500, 300}})
        EXPECT_EQ(picture.Rgb(p), 0x000000u) << "the middle of each leg at " << p.x;
    // The tips: just beyond each apex, inside the line's half width.
    EXPECT_EQ(picture.Rgb({250, 456}), 0x000000u);
    EXPECT_EQ(picture.Rgb({350, 144}), 0x000000u);
    EXPECT_EQ(picture.Rgb({450, 456}), 0x000000u);
    EXPECT_EQ(picture.Rgb({350, 136}), kBoardColor) << "and no further than the half width";
}

// The player's drag draws the whole way from its press point to its end,
// whatever the pointer did before it (here: a colour chosen off the board).
TEST_F(DrawingBoardTest, APlayerDragDrawsFromItsPressPointToItsEnd) {
    drawing.InitDrawWithTools(*screen);
    platform::ScriptPlayer player(*stage);
    const auto outcome = player.RunText("click btnC2\ntick\ndrag mcBoard 650 350\n");
    ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.message;
    Picture picture(*stage);
    for (double x : {402.0, 450.0, 525.0, 600.0, 647.0})
        EXPECT_EQ(picture.Rgb({x, 350}), DrawingBoard::colorArray[2]) << "at x " << x;
    EXPECT_EQ(picture.Rgb({660, 350}), kBoardColor) << "and no further";
}

TEST_F(DrawingBoardTest, APressOffTheBoardStartsNoStrokeAndAPressOnAStrokeDoes) {
    drawing.InitDrawWithTools(*screen);
    Press({50, 50});  // on the background
    DrawTo({200, 200});
    EXPECT_EQ(Segments(), 0);
    stage->PointerUp({200, 200});

    Stroke({200, 200}, {400, 200});
    const long drawn = Segments();
    EXPECT_GT(drawn, 0);
    Press({300, 200});  // over the stroke drawn before
    DrawTo({300, 400});
    EXPECT_GT(Segments(), drawn);
}

TEST_F(DrawingBoardTest, LeavingTheDrawingEndsTheStrokeAndHidesThePen) {
    drawing.InitDrawWithTools(*screen);
    Press({200, 200});
    EXPECT_TRUE(pen->Visible());
    EXPECT_EQ(pen->X(), 200);
    DrawTo({650, 200});
    mouse.clear();
    MoveAndTick({750, 200});  // off the board and off every stroke
    EXPECT_FALSE(pen->Visible());
    EXPECT_EQ(mouse, "S");

    const long drawn = Segments();
    DrawTo({600, 300});  // back over the board, the button still down
    EXPECT_TRUE(pen->Visible());
    EXPECT_EQ(mouse, "SH");
    EXPECT_EQ(Segments(), drawn) << "an ended stroke does not resume";
    stage->PointerUp({600, 300});
}

TEST_F(DrawingBoardTest, AReleaseEndsTheStroke) {
    drawing.InitDrawWithTools(*screen);
    Stroke({200, 200}, {300, 200});
    const long drawn = Segments();
    DrawTo({400, 400});
    EXPECT_EQ(Segments(), drawn);
}

TEST_F(DrawingBoardTest, TheColourBoardEndsAStrokeOnlyWhileItIsVisible) {
    drawing.InitDrawWithTools(*screen, -1);  // the drawing on top, the colour board below it
    colorBoard->SetPosition({300, 100});     // now over the board
    const platform::Point overColourBoard{330, 150};

    Press({200, 150});
    DrawTo(overColourBoard);
    EXPECT_FALSE(pen->Visible());
    const long drawn = Segments();
    DrawTo({200, 400});
    EXPECT_EQ(Segments(), drawn) << "the stroke ended over the colour board";
    stage->PointerUp({200, 400});

    colorBoard->SetVisible(false);
    Press({200, 150});
    DrawTo(overColourBoard);
    EXPECT_TRUE(pen->Visible());
    DrawTo({200, 400});
    EXPECT_GT(Segments(), drawn) << "a hidden colour board does not count";
    stage->PointerUp({200, 400});
}

TEST_F(DrawingBoardTest, APressOnTheColourBoardOverTheBoardStartsAStrokeThatTheNextTickEnds) {
    drawing.InitDrawWithTools(*screen, 1);
    colorBoard->SetPosition({300, 100});
    const platform::Point onColourBoard{305, 105};  // its own drawing, the board under it
    Press(onColourBoard);
    EXPECT_FALSE(pen->Visible());
    stage->PointerMove({200, 300});
    EXPECT_EQ(Segments(), 1) << "the press started a stroke";
    stage->PointerUp({200, 300});

    Press(onColourBoard);
    stage->Tick();
    stage->PointerMove({200, 300});
    EXPECT_EQ(Segments(), 1) << "the tick after the press ended the stroke";
}

TEST_F(DrawingBoardTest, EveryFrameTickSendsExactlyOneMouseEvent) {
    drawing.InitDrawWithTools(*screen);
    for (const platform::Point p : {platform::Point{50, 50}, platform::Point{200, 200}, platform::Point{200, 200},
                                    platform::Point{830, 150}, platform::Point{900, 700}})
        MoveAndTick(p);
    stage->Tick();
    EXPECT_EQ(mouse, "SHHSSS");
}

TEST_F(DrawingBoardTest, RestartErasesAndResetsTheColourButKeepsTheThicknessAndTheButtonFrames) {
    drawing.InitDrawWithTools(*screen);
    Click(*thickButtons[2]);
    Click(*colorButtons[1]);
    Stroke({200, 200}, {400, 200});
    drawing.Restart();

    EXPECT_EQ(Segments(), 0);
    EXPECT_EQ(pen->CurrentFrame(), 1);
    EXPECT_EQ(Frames(thickButtons), (std::vector<int>{1, 1, 2, 1}));
    EXPECT_EQ(Frames(colorButtons), (std::vector<int>{1, 2, 1, 1}));
    Stroke({200, 300}, {400, 300});
    Picture picture(*stage);
    EXPECT_EQ(picture.Rgb({300, 200}), kBoardColor);
    EXPECT_EQ(picture.Rgb({300, 300}), 0x000000u) << "black again";
    EXPECT_EQ(picture.Rgb({300, 303}), 0x000000u) << "still 10 thick";
    EXPECT_EQ(picture.Rgb({300, 306}), kBoardColor);
}

TEST_F(DrawingBoardTest, ADefaultColourIsChosenByEveryRestart) {
    drawing.InitDrawWithTools(*screen, 1, 3);
    EXPECT_EQ(pen->CurrentFrame(), 5);
    EXPECT_EQ(Frames(colorButtons), (std::vector<int>{1, 1, 1, 2}));
    Click(*colorButtons[0]);
    drawing.Restart();
    EXPECT_EQ(pen->CurrentFrame(), 5);
    Stroke({200, 200}, {400, 200});
    EXPECT_EQ(Picture(*stage).Rgb({300, 200}), 0x00FF00u);
}

TEST_F(DrawingBoardTest, UnableDrawStopsTheTicksAndTheStrokes) {
    drawing.InitDrawWithTools(*screen);
    Stroke({200, 200}, {400, 200});
    Press({200, 300});
    mouse.clear();
    drawing.UnableDraw();
    EXPECT_EQ(mouse, "S");
    EXPECT_EQ(Segments(), 0);
    DrawTo({400, 300});
    EXPECT_EQ(Segments(), 0);
    EXPECT_EQ(mouse, "S") << "no more events on the ticks";
}

TEST_F(DrawingBoardTest, NothingHappensBeforeInitAndMissingChildrenAreReported) {
    drawing.MouseVisible(true);
    drawing.UnableDraw();
    EXPECT_EQ(mouse, "");

    auto bare = platform::Make<platform::Clip>();
    platform::Clip& empty = stage->Root().Add(std::move(bare));
    platform::DebugCapture debug;
    DrawingBoard lonely;
    lonely.InitDrawWithTools(empty, 2, 7);
    for (const char* name : {"mcBoard", "mcColorBoard", "region", "mcPen"})
        EXPECT_TRUE(debug.Contains(std::string("no child \"") + name + "\"")) << name;
    EXPECT_TRUE(debug.Contains("default colour 7"));
    MoveAndTick({200, 200});
    stage->PointerDown({200, 200});
    stage->PointerUp({200, 200});
}

}  // namespace
