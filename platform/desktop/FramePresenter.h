// Puts the stage on the window: renders with platform::Renderer into a cairo
// image of the window's pixel size (the stage scaled to fit and letterboxed),
// uploads only the repainted area into a streaming texture and presents it.
// Used by DesktopWindow; an unchanged stage costs one NeedsRedraw check.
#pragma once

#include <string>

#include "platform/Renderer.h"
#include "platform/desktop/SdlOwners.h"

namespace platform {

class Stage;

class FramePresenter {
public:
    // Makes the renderer of the window; false with the reason.
    bool Open(SDL_Window* window, std::string* error);
    // Lets go of the texture and renderer (before the window goes).
    void Close();
    // Repaints what changed (everything after a resize) and presents it.
    // Returns whether a new picture reached the window.
    bool Present(Stage& stage);
    // Shows the last picture again (after the window was exposed).
    void PresentAgain();
    // The window's size in pixels changed, or the renderer lost its
    // textures; the next Present repaints everything.
    void Resized();

    // Output size in pixels, for converting pointer positions.
    int Width() const { return width; }
    int Height() const { return height; }
    long FramesPresented() const { return framesPresented; }
    const char* RendererName() const;

private:
    bool MakeTargets();

    SDL_Window* window = nullptr;
    SdlRendererOwner renderer;
    SdlTextureOwner texture;
    CairoSurfaceOwner surface;
    Renderer stageRenderer;
    int width = 0, height = 0;
    bool targetsValid = false;
    bool repaintAll = true;  // new targets hold no picture yet
    long framesPresented = 0;
};

}  // namespace platform
