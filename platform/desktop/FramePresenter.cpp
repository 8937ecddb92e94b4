#include "platform/desktop/FramePresenter.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/Stage.h"

namespace platform {
namespace {

// cairo's ARGB32 and RGB24 are the same native-endian 32-bit words as SDL's
// ARGB8888 and XRGB8888 (RGB24 leaves the top byte alone, as X leaves it).
bool CairoFormatOf(Uint32 sdlFormat, cairo_format_t* format) {
    switch (sdlFormat) {
        case SDL_PIXELFORMAT_ARGB8888:
            *format = CAIRO_FORMAT_ARGB32;
            return true;
        case SDL_PIXELFORMAT_XRGB8888:
            *format = CAIRO_FORMAT_RGB24;
            return true;
        default:
            return false;
    }
}

std::string SizeText(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

}  // namespace

bool FramePresenter::Open(SDL_Window* target, std::string* error) {
    window = target;
    if (MakeTargets()) return true;
    if (error) *error = std::string("no picture for the window: ") + SDL_GetError();
    return false;
}

void FramePresenter::Close() {
    targetsValid = false;
    surface.reset();
    windowSurface = nullptr;
    windowPixels = nullptr;
    texture.reset();
    renderer.reset();
    window = nullptr;
}

const char* FramePresenter::RendererName() const {
    if (windowSurface) return "window surface";
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) return "none";
    return info.name;
}

// The picture always has the window's pixel size, so one output pixel is one
// screen pixel and the letterbox is drawn by the stage renderer. Once a
// renderer was needed the window keeps it: SDL does not let a window's
// surface and a renderer on it be used side by side.
bool FramePresenter::MakeTargets() {
    targetsValid = false;
    surface.reset();
    windowSurface = nullptr;
    windowPixels = nullptr;
    if (renderer || !WrapWindowSurface()) {
        if (!MakeTextureTargets()) return false;
    }
    targetsValid = true;
    repaintAll = true;
    return true;
}

bool FramePresenter::WrapWindowSurface() {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s) {
        Debug(std::string("window: no surface of its own (") + SDL_GetError() + "); drawing through a texture");
        return false;
    }
    cairo_format_t format;
    if (!CairoFormatOf(s->format->format, &format) || SDL_MUSTLOCK(s) || !s->pixels || s->w <= 0 || s->h <= 0 ||
        s->pitch % 4 != 0 || s->pitch < cairo_format_stride_for_width(format, s->w)) {
        Debug(std::string("window: its surface (") + SDL_GetPixelFormatName(s->format->format) + ", " +
              SizeText(s->w, s->h) + ", pitch " + std::to_string(s->pitch) +
              ") is not one cairo draws on; drawing through a texture");
        return false;
    }
    surface.reset(cairo_image_surface_create_for_data(static_cast<unsigned char*>(s->pixels), format, s->w, s->h,
                                                      s->pitch));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        Debug("window: cairo cannot draw on its " + SizeText(s->w, s->h) + " surface; drawing through a texture");
        surface.reset();
        return false;
    }
    windowSurface = s;
    windowPixels = s->pixels;
    width = s->w;
    height = s->h;
    return true;
}

// SDL makes a new window surface when the window's size changed, possibly
// before the size event is handled here; the old pixels are then gone.
bool FramePresenter::FollowWindowSurface() {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (s && s == windowSurface && s->pixels == windowPixels && s->w == width && s->h == height) return true;
    if (MakeTargets()) return true;
    Debug(std::string("window: lost its picture after a change of the window: ") + SDL_GetError());
    return false;
}

// A size event often reports a change SDL had already taken in before the
// surface was made (a switch to full screen): the surface and the picture
// on it are still good, and painting it all again would only cost a frame.
// SDL refuses to update a surface it has given up, and a new surface may
// come back at the old address, so only an update that succeeds tells.
bool FramePresenter::WindowSurfaceStillShown() const {
    if (!targetsValid || !windowSurface || repaintAll) return false;
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    return w == width && h == height && SDL_UpdateWindowSurfaceRects(window, nullptr, 0) == 0;
}

bool FramePresenter::MakeTextureTargets() {
    texture.reset();
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window, -1, 0));
        if (!renderer) {
            Debug(std::string("window: the chosen renderer does not start (") + SDL_GetError() +
                  "); trying SDL's software renderer");
            renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
        }
        if (!renderer) {
            Debug(std::string("window: no renderer: ") + SDL_GetError());
            return false;
        }
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer.get(), &w, &h) != 0 || w <= 0 || h <= 0) return false;
    texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
    if (!texture) return false;
    surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        Debug("window: no memory for a " + SizeText(w, h) + " picture");
        surface.reset();
        texture.reset();
        return false;
    }
    width = w;
    height = h;
    return true;
}

void FramePresenter::Resized() {
    if (!window) return;
    if (WindowSurfaceStillShown()) return;
    if (!MakeTargets()) Debug(std::string("window: cannot follow the new window size: ") + SDL_GetError());
}

void FramePresenter::SetLetterboxColour(std::uint32_t rgb) {
    stageRenderer.SetLetterboxColour(rgb);
    repaintAll = true;
}

void FramePresenter::SetLetterboxFollowsPage(bool on) {
    stageRenderer.SetLetterboxFollowsPage(on);
    repaintAll = true;
}

bool FramePresenter::Present(Stage& stage) {
    if (!targetsValid) return false;
    if (windowSurface && !FollowWindowSurface()) return false;
    if (repaintAll) {
        stage.InvalidateAll();
        ++wholeRepaints;
    }
    repaintAll = false;
    const Rect repainted = stageRenderer.Render(stage, surface.get());
    if (repainted.IsEmpty()) return false;
    cairo_surface_flush(surface.get());
    // A drag frame may repaint two areas far apart: each is sent alone.
    std::vector<SDL_Rect> areas;
    const std::vector<Rect>& parts = stageRenderer.RepaintedAreas();
    for (const Rect& part : parts.empty() ? std::vector<Rect>{repainted} : parts)
        if (auto area = PixelArea(part)) areas.push_back(*area);
    if (areas.empty()) return false;
    if (!Show(areas)) return false;
    ++framesPresented;
    return true;
}

std::optional<SDL_Rect> FramePresenter::PixelArea(const Rect& area) const {
    const int left = std::clamp(static_cast<int>(std::floor(area.Left())), 0, width);
    const int top = std::clamp(static_cast<int>(std::floor(area.Top())), 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(area.Right())), 0, width);
    const int bottom = std::clamp(static_cast<int>(std::ceil(area.Bottom())), 0, height);
    if (right <= left || bottom <= top) return std::nullopt;
    return SDL_Rect{left, top, right - left, bottom - top};
}

// The window's surface keeps its pixels between updates, so only the
// repainted areas are sent. A renderer's back buffer is undefined after a
// present, so there only the upload is limited to those areas.
bool FramePresenter::Show(const std::vector<SDL_Rect>& areas) {
    if (windowSurface) {
        if (SDL_UpdateWindowSurfaceRects(window, areas.data(), static_cast<int>(areas.size())) == 0) return true;
        Debug(std::string("window: the picture does not reach the window: ") + SDL_GetError());
        windowPixels = nullptr;  // asks SDL for the surface again next time
        return false;
    }
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (const SDL_Rect& area : areas) {
        const unsigned char* pixels = cairo_image_surface_get_data(surface.get()) +
                                      static_cast<std::ptrdiff_t>(area.y) * stride +
                                      static_cast<std::ptrdiff_t>(area.x) * 4;
        if (SDL_UpdateTexture(texture.get(), &area, pixels, stride) != 0) {
            Debug(std::string("window: the picture does not upload: ") + SDL_GetError());
            return false;
        }
    }
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    return true;
}

void FramePresenter::PresentAgain() {
    if (!targetsValid || repaintAll) return;  // nothing drawn yet: the next Present paints
    if (windowSurface) {
        // A new surface holds no picture; the next Present repaints it.
        if (!FollowWindowSurface() || repaintAll) return;
        if (SDL_UpdateWindowSurface(window) != 0) {
            Debug(std::string("window: the picture does not reach the window: ") + SDL_GetError());
            return;
        }
    } else {
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    }
    ++framesPresented;
}

}  // namespace platform
