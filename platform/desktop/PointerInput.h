// Turns SDL mouse and touch events into the stage's pointer calls at stage
// coordinates (through the letterbox transform). One pointer only, as the
// stage has one: the first finger down drives it until it lifts, and the
// mouse events that SDL makes up from touches are ignored.
#pragma once

#include <SDL.h>

#include "platform/Geometry.h"

namespace platform {

class Stage;

// The window in its two units: SDL's mouse coordinates are window points,
// the picture is in pixels (they differ on high-density screens).
struct WindowGeometry {
    int windowWidth = 0, windowHeight = 0;
    int pixelWidth = 0, pixelHeight = 0;
};

class PointerInput {
public:
    explicit PointerInput(Stage& stage) : stage(stage) {}
    // Returns whether the event was pointer input.
    bool Handle(const SDL_Event& event, const WindowGeometry& geometry);

    // Window point or normalised touch position to stage coordinates.
    static Point WindowToStage(Point windowPoint, const WindowGeometry& geometry, const Stage& stage);
    static Point TouchToStage(Point normalised, const WindowGeometry& geometry, const Stage& stage);

private:
    bool HandleMouse(const SDL_Event& event, const WindowGeometry& geometry);
    bool HandleFinger(const SDL_Event& event, const WindowGeometry& geometry);

    Stage& stage;
    bool fingerDown = false;
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
};

}  // namespace platform
