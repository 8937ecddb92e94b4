// Puts the stage on the window: renders with platform::Renderer at the
// window's pixel size (the stage scaled to fit and letterboxed) and shows only
// the repainted area. An unchanged stage costs one NeedsRedraw check.
//
// The picture is drawn straight into the window's own surface when its
// pixels are 32-bit words cairo can draw on (the usual case), so it is kept
// once. Otherwise it goes through a cairo image and a streaming texture of
// an SDL renderer, which holds the picture three times. Used by DesktopWindow.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Renderer.h"
#include "platform/desktop/SdlOwners.h"

namespace platform {

class Stage;

class FramePresenter {
public:
    // Prepares the window's picture; false with the reason.
    bool Open(SDL_Window* window, std::string* error);
    // Lets go of the picture, texture and renderer (before the window goes).
    void Close();
    // Repaints what changed (everything after a resize) and presents it.
    // Returns whether a new picture reached the window.
    bool Present(Stage& stage);
    // Shows the last picture again (after the window was exposed).
    void PresentAgain();
    // The window's size in pixels changed, or the renderer lost its
    // textures; the next Present repaints everything.
    void Resized();
    // Colour of the letterbox bars, fixed or following the page; the next
    // Present repaints everything.
    void SetLetterboxColour(std::uint32_t rgb);
    void SetLetterboxFollowsPage(bool on);
    const Renderer& StageRenderer() const { return stageRenderer; }

    // Output size in pixels, for converting pointer positions.
    int Width() const { return width; }
    int Height() const { return height; }
    long FramesPresented() const { return framesPresented; }
    // Pictures painted whole (the first, and after each new surface).
    long WholeRepaints() const { return wholeRepaints; }
    // Whether cairo draws into the window's surface (no texture in between).
    bool DrawsOnWindowSurface() const { return windowSurface != nullptr; }
    const char* RendererName() const;

private:
    bool MakeTargets();
    bool WrapWindowSurface();
    bool FollowWindowSurface();
    bool WindowSurfaceStillShown() const;
    bool MakeTextureTargets();
    bool Show(const std::vector<SDL_Rect>& areas);
    // An area of the picture in whole pixels inside it; none when empty.
    std::optional<SDL_Rect> PixelArea(const Rect& area) const;

    SDL_Window* window = nullptr;
    // The window's surface belongs to the window; SDL replaces it after a
    // size change, so it is asked for again before every picture.
    SDL_Surface* windowSurface = nullptr;
    void* windowPixels = nullptr;
    SdlRendererOwner renderer;
    SdlTextureOwner texture;
    CairoSurfaceOwner surface;
    Renderer stageRenderer;
    int width = 0, height = 0;
    bool targetsValid = false;
    bool repaintAll = true;  // new targets hold no picture yet
    long framesPresented = 0;
    long wholeRepaints = 0;
};

}  // namespace platform
