#include "Pinwheel/Games/DrawLine.h"

#include "platform/Debug.h"
#include "platform/Stage.h"

namespace Pinwheel::Games {
namespace {
// Drops the line from the container when the container holds it.
void RemoveFrom(platform::Clip* container, LineLayer* line) {
    if (!container || !line || line->Parent() != container) return;
    platform::Owner<platform::DisplayObject> removed = container->RemoveChild(*line);
}
}  // namespace

DrawLine::~DrawLine() { StopLine(); }

void DrawLine::InitLine(double thickness, std::uint32_t color, platform::Clip& target) {
    tempLines.clear();
    lineThickness = thickness;
    lineColor = color;
    container = &target;
}

void DrawLine::ReadPointer() {
    const platform::Clip* target = container.Get();
    platform::Stage* stage = target ? target->GetStage() : nullptr;
    if (!stage) stage = platform::Stage::Current();
    const platform::Point p = stage ? stage->PointerPosition() : platform::Point{};
    mouseX = p.x;
    mouseY = p.y;
}

void DrawLine::StartDraw() {
    platform::Clip* target = container.Get();
    if (!target) {
        platform::Debug("DrawLine: StartDraw before InitLine (or after its container is gone); no line drawn");
        return;
    }
    StopLine();  // at most one line follows the pointer
    LineLayer& layer = target->Add(platform::Make<LineLayer>());
    line = &layer;
    ReadPointer();
    x0 = mouseX;
    y0 = mouseY;
    // Pointer moves anywhere on the stage bubble up to the root of the tree.
    platform::DisplayObject& root = target->Root();
    moveSource = &root;
    moveListener = root.AddListener(platform::EventType::Move, life.Guard([this](platform::Event&) {
        ReadPointer();
        Redraw();
    }));
    tempLines.emplace_back(&layer);
}

void DrawLine::Redraw() {
    LineLayer* layer = line.Get();
    if (!layer) return;
    layer->Clear();
    // The pen goes to the start before the style is set, so that the path
    // the style begins starts there and not at the layer's origin.
    layer->MoveTo(x0, y0);
    layer->SetLineStyle(lineThickness, lineColor, 1);
    layer->LineTo(mouseX, mouseY);
}

// Before InitLine no handler can be attached, so this then does nothing.
void DrawLine::StopLine() {
    if (platform::DisplayObject* source = moveSource.Get(); source && moveListener != 0)
        source->RemoveListener(moveListener);
    moveSource = {};
    moveListener = 0;
}

void DrawLine::ClearLines() {
    for (auto& listed : tempLines) {
        RemoveFrom(container.Get(), listed.Get());
        listed = {};
    }
}

void DrawLine::DelLine(LineLayer* target) { RemoveFrom(container.Get(), target); }

void DrawLine::ClearLastLine() {
    if (tempLines.empty()) return;
    RemoveFrom(container.Get(), tempLines.back().Get());
    tempLines.pop_back();
}

}  // namespace Pinwheel::Games
