/*
 * Sorts SDL events into mouse and finger input, converts their positions to stage coordinates and
 * drives the stage's one pointer with them. The two handlers share fingerDown: while a finger
 * holds the pointer, mouse events are swallowed, and a finger cannot take over while the stage's
 * pointer is down.
 */
#include "platform/desktop/PointerInput.h"

#include "platform/Renderer.h"
#include "platform/Stage.h"

namespace platform {

Point PointerInput::WindowToStage(Point windowPoint, const WindowGeometry& g, const Stage& stage) {
    // Pixels per window point: 1600 pixels over 800 points give 2, so x = 100 becomes 200. A
    // window size of zero gives 1 instead of a division by zero.
    const double toPixelsX = g.windowWidth > 0 ? static_cast<double>(g.pixelWidth) / g.windowWidth : 1;
    const double toPixelsY = g.windowHeight > 0 ? static_cast<double>(g.pixelHeight) / g.windowHeight : 1;
    return Renderer::OutputToStage({windowPoint.x * toPixelsX, windowPoint.y * toPixelsY}, stage.Width(),
                                   stage.Height(), g.pixelWidth, g.pixelHeight);
}

Point PointerInput::TouchToStage(Point normalised, const WindowGeometry& g, const Stage& stage) {
    // Touch positions are fractions of the window, so the pixel size alone scales them: 0.5 of
    // 1600 pixels is 800.
    return Renderer::OutputToStage({normalised.x * g.pixelWidth, normalised.y * g.pixelHeight}, stage.Width(),
                                   stage.Height(), g.pixelWidth, g.pixelHeight);
}

bool PointerInput::Handle(const SDL_Event& event, const WindowGeometry& geometry) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouse(event, geometry);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event, geometry);
        default:
            return false;
    }
}

bool PointerInput::HandleMouse(const SDL_Event& event, const WindowGeometry& geometry) {
    if (event.type == SDL_MOUSEMOTION) {
        // Still true: the event was pointer input, though the stage hears nothing of it.
        if (event.motion.which == SDL_TOUCH_MOUSEID || fingerDown) return true;
        stage.PointerMove(WindowToStage({double(event.motion.x), double(event.motion.y)}, geometry, stage));
        return true;
    }
    // Only the main button: a second button held with it would press twice.
    if (event.button.which == SDL_TOUCH_MOUSEID || fingerDown || event.button.button != SDL_BUTTON_LEFT) return true;
    const Point p = WindowToStage({double(event.button.x), double(event.button.y)}, geometry, stage);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // Brings the stage's pointer to the spot before the press, as no motion event need have
        // come from there.
        stage.PointerMove(p);
        stage.PointerDown(p);
    } else if (stage.PointerIsDown()) {
        // Reached only with the pointer down, so a release whose press was swallowed does nothing.
        stage.PointerUp(p);
    }
    return true;
}

bool PointerInput::HandleFinger(const SDL_Event& event, const WindowGeometry& geometry) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    // A refused finger's ids are never stored, so its later motion and lift fail this test.
    const bool ours = fingerDown && f.touchId == touch && f.fingerId == finger;
    const Point p = TouchToStage({f.x, f.y}, geometry, stage);
    if (event.type == SDL_FINGERDOWN) {
        if (fingerDown || stage.PointerIsDown()) return true;  // a second finger, or the mouse is pressed
        fingerDown = true;
        touch = f.touchId;
        finger = f.fingerId;
        stage.PointerMove(p);
        stage.PointerDown(p);
    } else if (ours && event.type == SDL_FINGERMOTION) {
        stage.PointerMove(p);
    } else if (ours && event.type == SDL_FINGERUP) {
        fingerDown = false;
        stage.PointerUp(p);
    }
    return true;
}

}  // namespace platform
