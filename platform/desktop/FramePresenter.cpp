#include "platform/desktop/FramePresenter.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/Stage.h"

namespace platform {

bool FramePresenter::Open(SDL_Window* target, std::string* error) {
    window = target;
    renderer.reset(SDL_CreateRenderer(window, -1, 0));
    if (!renderer) {
        Debug(std::string("window: the chosen renderer does not start (") + SDL_GetError() +
              "); trying SDL's software renderer");
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer) {
        if (error) *error = std::string("no renderer for the window: ") + SDL_GetError();
        return false;
    }
    if (!MakeTargets()) {
        if (error) *error = std::string("no picture for the window: ") + SDL_GetError();
        return false;
    }
    return true;
}

void FramePresenter::Close() {
    targetsValid = false;
    surface.reset();
    texture.reset();
    renderer.reset();
    window = nullptr;
}

const char* FramePresenter::RendererName() const {
    SDL_RendererInfo info;
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0) return "none";
    return info.name;
}

// The cairo image and the texture always have the window's pixel size, so
// one output pixel is one screen pixel and the letterbox is the renderer's.
bool FramePresenter::MakeTargets() {
    targetsValid = false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer.get(), &w, &h) != 0 || w <= 0 || h <= 0) return false;
    texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h));
    if (!texture) return false;
    // cairo's ARGB32 is the same native-endian 32-bit word as SDL's ARGB8888.
    surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        Debug("window: no memory for a " + std::to_string(w) + " x " + std::to_string(h) + " picture");
        surface.reset();
        texture.reset();
        return false;
    }
    width = w;
    height = h;
    targetsValid = true;
    repaintAll = true;
    return true;
}

void FramePresenter::Resized() {
    if (!renderer) return;
    if (!MakeTargets()) Debug(std::string("window: cannot follow the new window size: ") + SDL_GetError());
}

bool FramePresenter::Present(Stage& stage) {
    if (!targetsValid) return false;
    if (repaintAll) stage.InvalidateAll();
    repaintAll = false;
    const Rect repainted = stageRenderer.Render(stage, surface.get());
    if (repainted.IsEmpty()) return false;
    cairo_surface_flush(surface.get());
    const int left = std::clamp(static_cast<int>(std::floor(repainted.Left())), 0, width);
    const int top = std::clamp(static_cast<int>(std::floor(repainted.Top())), 0, height);
    const int right = std::clamp(static_cast<int>(std::ceil(repainted.Right())), 0, width);
    const int bottom = std::clamp(static_cast<int>(std::ceil(repainted.Bottom())), 0, height);
    if (right <= left || bottom <= top) return false;
    const SDL_Rect area{left, top, right - left, bottom - top};
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* pixels = cairo_image_surface_get_data(surface.get()) +
                                  static_cast<std::ptrdiff_t>(top) * stride + static_cast<std::ptrdiff_t>(left) * 4;
    if (SDL_UpdateTexture(texture.get(), &area, pixels, stride) != 0) {
        Debug(std::string("window: the picture does not upload: ") + SDL_GetError());
        return false;
    }
    PresentAgain();
    return true;
}

void FramePresenter::PresentAgain() {
    if (!targetsValid) return;
    // The back buffer is undefined after a present, so the whole texture is
    // copied each time; only the upload above is limited to the damage.
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
    ++framesPresented;
}

}  // namespace platform
