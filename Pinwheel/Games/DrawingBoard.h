// Free drawing: the child presses on the board (mcBoard) and moves the
// pointer to draw lines in the colour and thickness chosen on the colour
// board (mcColorBoard: btnC0 .. btnC3) and the thickness buttons (region:
// btnL1 .. btnL4). A pen clip (mcPen) follows the pointer while it is over
// the drawing. Nothing is judged. Each frame tick the container sends a
// bubbling "ShowMouse" or "HideMouse" for a host that hides the system
// pointer over the board. A screen:
//   board.InitDrawWithTools(*this, 3);
// All strokes go to one stroke layer that keeps its pixels and repaints only
// each new segment, so the cost of a frame does not grow with the strokes drawn.
// A stroke runs through every pointer position that arrives, from the press
// to the release, however many arrive between two frame ticks.
#pragma once

#include <array>
#include <cstdint>

#include "Pinwheel/Games/ClipList.h"
#include "Pinwheel/Games/HandlerLife.h"
#include "platform/StrokeLayer.h"

namespace Pinwheel::Games {

class DrawingBoard {
public:
    static constexpr int noDefaultColor = -1;
    static constexpr std::array<double, 4> thickArray = {5, 7, 10, 15};
    static constexpr std::array<std::uint32_t, 4> colorArray = {0xFF0000, 0xFFFF00, 0x0066FF, 0x00FF00};
    static constexpr std::uint32_t noColor = 0x000000;

    // Moves mcBoard into a new drawing group (the board below the stroke
    // layer), puts the group at child index boardIndex of the container (a
    // negative index: on top) and wires the tools. Ends with Restart.
    void InitDrawWithTools(platform::Clip& container, int boardIndex = 1, int defaultColorIndex = noDefaultColor);
    // Erases the strokes and puts the pen on frame 1; lines are black again
    // unless there is a default colour. The chosen thickness stays.
    void Restart();
    void ClearBoard();
    // The container sends a bubbling "ShowMouse" (show) or "HideMouse".
    void MouseVisible(bool show);
    // Switches drawing off: no more frame ticks, presses or strokes; the
    // strokes are erased and "ShowMouse" is sent.
    void UnableDraw();

    // What InitDrawWithTools made: the drawing group and its stroke layer.
    platform::Clip* DrawingGroup() const { return drawGroup.Get(); }
    platform::StrokeLayer* Strokes() const { return strokeLayer.Get(); }

private:
    void BuildDrawingGroup(platform::Clip& screen, int boardIndex);
    void WireThickness();
    void WireColors();
    void OnFrameBrush();
    void ChooseBrush();
    platform::Point PointOf(const platform::Event& event) const;
    void OnDrawing(platform::Point at);
    void OnPenMove(platform::Point at);
    void DrawTo(platform::Point at);
    void OnLift(platform::Point at);
    bool OnVisibleColorBoard(platform::Point at) const;
    void StopPenMoving();
    void SetThickness();
    void SetColor();
    platform::Point ReadPointer() const;

    platform::Ref<platform::Clip> container;
    platform::Ref<platform::Clip> mcBoard;
    platform::Ref<platform::Clip> mcColorBoard;
    platform::Ref<platform::Clip> region;
    platform::Ref<platform::Clip> mcPen;
    platform::Ref<platform::Clip> drawGroup;
    platform::Ref<platform::StrokeLayer> strokeLayer;
    ClipList::Clips btnThickArray;
    ClipList::Clips btnColorArray;
    int selectedThick = 0;
    int selectedColor = 0;
    double crtSize = thickArray[0];
    std::uint32_t crtColor = noColor;
    int defaultColor = noDefaultColor;
    // The stage pointer as the last frame tick read it: the pen's place and
    // the point at which the tick decides whether the stroke goes on.
    platform::Point pointer;
    // Where the stroke in progress has reached.
    platform::Point lastDrawn;
    platform::ListenerId frameTickListener = 0;
    platform::ListenerId pressListener = 0;
    platform::ListenerId releaseListener = 0;
    platform::ListenerId penMoveListener = 0;  // 0 while no stroke is in progress
    HandlerLife life;
};

}  // namespace Pinwheel::Games
