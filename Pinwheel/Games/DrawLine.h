// The rubber-band line of the linking templates: StartDraw begins a straight
// line at the pointer on a layer of its own (a LineLayer added on top of the
// container) and redraws it to the pointer on every pointer move anywhere on
// the stage, until StopLine. Every line started since InitLine is listed, so
// that the templates can take back the last one or clear them all.
// Positions are stage coordinates drawn as they are in the container's
// coordinates: the line lies under the pointer while the container sits at
// the stage origin, unscaled.
#pragma once

#include <cstdint>
#include <vector>

#include "Pinwheel/Games/HandlerLife.h"
#include "Pinwheel/Games/LineLayer.h"
#include "platform/Clip.h"

namespace Pinwheel::Games {

class DrawLine {
public:
    DrawLine() = default;
    // A pending line stops following the pointer: its handler sits on the
    // stage's root clip, which outlives the screen.
    ~DrawLine();

    // A new empty list of lines (lines listed before stay where they are).
    void InitLine(double thickness, std::uint32_t color, platform::Clip& container);
    // Does nothing, with a debug line, before InitLine.
    void StartDraw();
    // The current line stops following the pointer; nothing before InitLine.
    void StopLine();
    // Removes every listed line that the container still holds.
    void ClearLines();
    // The line most recently started; null when there is none or it is gone.
    LineLayer* GetCrtLine() const { return line.Get(); }
    // Removes the line if the container holds it; anything else is ignored.
    void DelLine(LineLayer* target);
    // Removes the last listed line from the container and from the list.
    void ClearLastLine();

    // The pointer position last read and the current line's start, in stage coordinates.
    double mouseX = 0, mouseY = 0;
    double x0 = 0, y0 = 0;
    double lineThickness = 1;
    std::uint32_t lineColor = 0;
    const std::vector<platform::Ref<LineLayer>>& TempLines() const { return tempLines; }

private:
    void ReadPointer();
    void Redraw();

    platform::Ref<platform::Clip> container;
    platform::Ref<LineLayer> line;
    std::vector<platform::Ref<LineLayer>> tempLines;
    // Where the pointer-move handler of the pending line sits, and its id.
    platform::Ref<platform::DisplayObject> moveSource;
    platform::ListenerId moveListener = 0;
    HandlerLife life;
};

}  // namespace Pinwheel::Games
