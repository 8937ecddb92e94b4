/*
 * Runs freehand drawing on a screen: frame ticks place the pen clip and decide whether a stroke
 * may go on, while press, move and release events supply the points of the line. InitDrawWithTools
 * must come first, since it finds the clips, builds the drawing group and attaches the listeners.
 * A press on the board attaches a move listener to the group, and removing that listener is what
 * ends a stroke. The tool buttons only change the current colour and size, which each new segment
 * reads, so lines already drawn keep their look.
 */
#include "Pinwheel/Games/DrawingBoard.h"

#include "Pinwheel/Common.h"
#include "Pinwheel/CustomEvent.h"
#include "platform/Debug.h"
#include "platform/Stage.h"

namespace Pinwheel::Games {
namespace {
constexpr const char* kOwner = "DrawingBoard";
// Both counts follow the arrays, so a new colour or thickness also widens the button search and
// the range checks.
constexpr int kColorCount = static_cast<int>(DrawingBoard::colorArray.size());
constexpr int kThickCount = static_cast<int>(DrawingBoard::thickArray.size());

// The stroke layer covers the stage, in the coordinates that strokes use.
platform::Rect StageArea(const platform::Clip& screen) {
    const platform::Stage* stage = screen.GetStage();
    if (!stage) stage = platform::Stage::Current();
    // With no stage to measure, a fixed size still gives the layer a usable area.
    return stage ? platform::Rect{0, 0, stage->Width(), stage->Height()} : platform::Rect{0, 0, 1280, 720};
}
}  // namespace

void DrawingBoard::InitDrawWithTools(platform::Clip& screen, int boardIndex, int defaultColorIndex) {
    container = &screen;
    mcBoard = ClipList::FindOne(screen, "mcBoard", kOwner);
    mcColorBoard = ClipList::FindOne(screen, "mcColorBoard", kOwner);
    region = ClipList::FindOne(screen, "region", kOwner);
    mcPen = ClipList::FindOne(screen, "mcPen", kOwner);
    defaultColor = defaultColorIndex;
    // An index such as 4, with four colours, is reported and dropped here, because SetColor
    // indexes colorArray without a check of its own.
    if (defaultColor != noDefaultColor && (defaultColor < 0 || defaultColor >= kColorCount)) {
        platform::Debug(std::string(kOwner) + ": " + ClipList::Where(screen) + ": default colour " +
                        std::to_string(defaultColor) + " is not one of the " + std::to_string(kColorCount) +
                        " colours; there is no default colour");
        defaultColor = noDefaultColor;
    }
    // The pen lies over everything under the pointer; the pointer's notices
    // must go past it to the drawing group.
    if (platform::Clip* pen = mcPen.Get()) Common::SetMcEnable(pen, false);
    BuildDrawingGroup(screen, boardIndex);

    // The three ids are kept so that UnableDraw can detach exactly these listeners.
    frameTickListener =
        screen.AddListener(platform::EventType::FrameTick, life.Guard([this](platform::Event&) { OnFrameBrush(); }));
    pressListener = screen.AddListener(platform::EventType::Press,
                                       life.Guard([this](platform::Event& event) { OnDrawing(PointOf(event)); }));
    releaseListener = screen.AddListener(platform::EventType::Release,
                                         life.Guard([this](platform::Event& event) { OnLift(PointOf(event)); }));

    WireThickness();
    WireColors();
    // Restart comes last: with a default colour it marks the matching button, so the button list
    // must be filled by then.
    Restart();
}

void DrawingBoard::BuildDrawingGroup(platform::Clip& screen, int boardIndex) {
    auto group = platform::Make<platform::Clip>();
    group->SetName("drawingGroup");
    if (platform::Clip* board = mcBoard.Get()) group->AdoptAt(*board, 0);  // keeps its x and y, now in the group
    strokeLayer = &group->Add(platform::Make<platform::StrokeLayer>(StageArea(screen)));
    // With the group at the origin and the board's x and y kept, a point in the group has the same
    // coordinates as on the screen.
    group->SetPosition({0, 0});
    drawGroup = &screen.Add(std::move(group));

    // The group is already a child and is counted here. With six children, top is 5: a boardIndex
    // of -1 gives 5, 3 stays 3, and 9 is reported and becomes 5.
    const int top = screen.NumChildren() - 1;
    int index = boardIndex < 0 ? top : boardIndex;
    if (index > top) {
        platform::Debug(std::string(kOwner) + ": " + ClipList::Where(screen) + ": board index " +
                        std::to_string(boardIndex) + " is past the top child " + std::to_string(top) +
                        "; the drawing goes on top");
        index = top;
    }
    screen.SetChildIndex(*drawGroup, index);
}

void DrawingBoard::WireThickness() {
    selectedThick = 0;
    btnThickArray.clear();
    platform::Clip* tools = region.Get();
    // The names count from 1 but the list from 0: btnL3 sits at 2, gets belong 2 and so picks
    // thickArray[2], a thickness of 10.
    if (tools) btnThickArray = ClipList::Find(*tools, "btnL", 1, kThickCount, kOwner);
    for (std::size_t i = 0; i < btnThickArray.size(); ++i) {
        platform::Clip* btn = btnThickArray[i].Get();
        if (!btn) continue;
        ClipList::ShowFrame(btn, 1);
        btn->Extra().Set<int>("belong", static_cast<int>(i));
        // The handler holds a Ref and not the bare pointer, so it can tell when the button is
        // gone.
        platform::Ref<platform::Clip> self(btn);
        btn->AddListener(platform::EventType::Click, life.Guard([this, self](platform::Event&) {
            const platform::Clip* clicked = self.Get();
            if (!clicked) return;
            selectedThick = clicked->Extra().GetOr<int>("belong", selectedThick);
            SetThickness();
        }));
    }
    SetThickness();
}

// Unlike WireThickness, this applies no colour at the end: Restart does that, or leaves the lines
// black when there is no default.
void DrawingBoard::WireColors() {
    selectedColor = 0;
    btnColorArray.clear();
    platform::Clip* board = mcColorBoard.Get();
    if (board) btnColorArray = ClipList::Find(*board, "btnC", 0, kColorCount, kOwner);
    for (const auto& ref : btnColorArray) {
        platform::Clip* btn = ref.Get();
        if (!btn) continue;
        platform::Ref<platform::Clip> self(btn);
        btn->AddListener(platform::EventType::Click, life.Guard([this, self](platform::Event&) {
            const platform::Clip* clicked = self.Get();
            if (!clicked) return;
            // The colour comes from the clip's name, not from its place in the list; 4 is the
            // length of "btnC". An index outside the palette changes nothing.
            const std::optional<int> index = ClipList::IndexOf(*clicked, 4, kOwner);
            if (!index || *index < 0 || *index >= kColorCount) return;
            selectedColor = *index;
            SetColor();
        }));
    }
}

void DrawingBoard::SetThickness() {
    // An index outside the table falls back to 0, a thickness of 5, so the lookup below stays in
    // range.
    if (selectedThick < 0 || selectedThick >= kThickCount) selectedThick = 0;
    crtSize = thickArray[static_cast<std::size_t>(selectedThick)];
    for (std::size_t i = 0; i < btnThickArray.size(); ++i)
        ClipList::ShowFrame(btnThickArray[i].Get(), static_cast<int>(i) == selectedThick ? 2 : 1);
}

void DrawingBoard::SetColor() {
    crtColor = colorArray[static_cast<std::size_t>(selectedColor)];
    // Frame 1 is the pen before a colour is chosen, so the colours begin at frame 2: colour 0
    // shows frame 2 and colour 3 shows frame 5.
    ClipList::ShowFrame(mcPen.Get(), selectedColor + 2);
    for (std::size_t i = 0; i < btnColorArray.size(); ++i)
        ClipList::ShowFrame(btnColorArray[i].Get(), static_cast<int>(i) == selectedColor ? 2 : 1);
}

void DrawingBoard::Restart() {
    ClearBoard();
    ClipList::ShowFrame(mcPen.Get(), 1);
    if (defaultColor == noDefaultColor) {
        // The index is only a resting value here; lines are drawn with crtColor, which stays black
        // until a colour button is clicked.
        selectedColor = 0;
        crtColor = noColor;
    } else {
        selectedColor = defaultColor;
        SetColor();
    }
}

void DrawingBoard::ClearBoard() {
    if (platform::StrokeLayer* strokes = strokeLayer.Get()) strokes->Clear();
}

void DrawingBoard::MouseVisible(bool show) {
    platform::Clip* screen = container.Get();
    if (!screen) return;
    screen->Dispatch(show ? CustomEvent::ShowMouse : CustomEvent::HideMouse, platform::Bubbles::Yes);
}

// Off the stage the root's own pointer position serves instead, and without a container the last
// known point is kept.
platform::Point DrawingBoard::ReadPointer() const {
    platform::Clip* screen = container.Get();
    if (!screen) return pointer;
    if (const platform::Stage* stage = screen->GetStage()) return stage->PointerPosition();
    return screen->Root().PointerLocal();
}

void DrawingBoard::OnFrameBrush() {
    // Read before anything else in the tick, because both the pen's place and ChooseBrush work
    // from this point.
    pointer = ReadPointer();
    if (platform::Clip* pen = mcPen.Get()) {
        pen->SetPosition(pointer);
        // Raised again on each tick, so that a sibling added or raised since the last one does not
        // stay over the pen.
        if (platform::Clip* parent = pen->Parent()) parent->BringToTop(*pen);
    }
    ChooseBrush();
}

// Over the drawing (board or strokes) and off the visible colour board the
// pen shows and the system pointer may hide; anywhere else the stroke ends.
void DrawingBoard::ChooseBrush() {
    const platform::Clip* group = drawGroup.Get();
    const bool onDrawing = group && group->HitTestShape(pointer);
    const bool penShows = onDrawing && !OnVisibleColorBoard(pointer);
    if (platform::Clip* pen = mcPen.Get()) pen->SetVisible(penShows);
    MouseVisible(!penShows);
    // Coming back over the board does not resume the line: only a new press attaches the move
    // listener again.
    if (!penShows) StopPenMoving();
}

// The point a pointer notice carries; the last tick's point for any other event.
platform::Point DrawingBoard::PointOf(const platform::Event& event) const {
    const auto* notice = dynamic_cast<const platform::PointerEvent*>(&event);
    return notice ? notice->StagePoint() : pointer;
}

// The stroke starts where the finger came down, which may lie between two
// frame ticks' points.
void DrawingBoard::OnDrawing(platform::Point at) {
    const platform::Clip* board = mcBoard.Get();
    platform::StrokeLayer* strokes = strokeLayer.Get();
    platform::Clip* group = drawGroup.Get();
    // A stroke can begin only on the board's own shape, while ChooseBrush and OnLift test the
    // whole group, strokes included.
    if (!board || !strokes || !group || !board->HitTestShape(at)) return;
    strokes->MoveTo(at.x, at.y);
    lastDrawn = at;
    // A second press before a release moves the line's start but keeps the one listener. Another
    // would draw each move twice, and the first one's id would be lost, so StopPenMoving could not
    // remove it.
    if (penMoveListener != 0) return;  // at most one
    penMoveListener = group->AddListener(platform::EventType::Move,
                                         life.Guard([this](platform::Event& event) { OnPenMove(PointOf(event)); }));
}

// Every pointer position is drawn to as it arrives, not only the one a
// frame tick read: a fast zig-zag keeps its corners. A move onto the
// visible colour board ends the stroke at once, as the next tick would.
void DrawingBoard::OnPenMove(platform::Point at) {
    if (OnVisibleColorBoard(at)) {
        StopPenMoving();
        return;
    }
    DrawTo(at);
}

void DrawingBoard::DrawTo(platform::Point at) {
    platform::StrokeLayer* strokes = strokeLayer.Get();
    if (!strokes) return;
    strokes->SetLineStyle(crtSize, crtColor, 1);
    strokes->LineTo(at.x, at.y);
    // Kept so that OnLift can tell whether the release brings a new point.
    lastDrawn = at;
}

// The finger lifts where the last move left it, or, when the release comes
// without a move before it, at a point of its own that the line reaches too.
void DrawingBoard::OnLift(platform::Point at) {
    const platform::Clip* group = drawGroup.Get();
    // After a last point of (100, 100), a release at (130, 100) adds a segment and one at (100,
    // 100) adds none. A press and release on the same spot therefore draws nothing.
    if (penMoveListener != 0 && at != lastDrawn && group && group->HitTestShape(at) && !OnVisibleColorBoard(at))
        DrawTo(at);
    StopPenMoving();
}

bool DrawingBoard::OnVisibleColorBoard(platform::Point at) const {
    const platform::Clip* colorBoard = mcColorBoard.Get();
    return colorBoard && colorBoard->Visible() && colorBoard->HitTestShape(at);
}

void DrawingBoard::StopPenMoving() {
    if (penMoveListener == 0) return;
    if (platform::Clip* group = drawGroup.Get()) group->RemoveListener(penMoveListener);
    // Set to 0 even when the group is gone; otherwise OnDrawing would take the old stroke as still
    // running and attach nothing.
    penMoveListener = 0;
}

void DrawingBoard::UnableDraw() {
    platform::Clip* screen = container.Get();
    if (!screen) return;
    // The loop goes through pointers to the fields so that it can zero them, which lets a second
    // call skip the removals.
    for (platform::ListenerId* id : {&frameTickListener, &pressListener, &releaseListener}) {
        if (*id != 0) screen->RemoveListener(*id);
        *id = 0;
    }
    StopPenMoving();
    // Sent once the tick listener is gone, so that no later tick of this board hides the pointer
    // again.
    MouseVisible(true);
    ClearBoard();
}

}  // namespace Pinwheel::Games
