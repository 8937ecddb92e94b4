// Owners for the SDL and cairo objects of the desktop front end, so that a
// window, its renderer, a texture or a surface is released exactly once and
// in the right order (members are destroyed in reverse declaration order).
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <memory>

namespace platform {

struct SdlWindowFree {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct SdlRendererFree {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct SdlTextureFree {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
struct CairoSurfaceFree {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

using SdlWindowOwner = std::unique_ptr<SDL_Window, SdlWindowFree>;
using SdlRendererOwner = std::unique_ptr<SDL_Renderer, SdlRendererFree>;
using SdlTextureOwner = std::unique_ptr<SDL_Texture, SdlTextureFree>;
using CairoSurfaceOwner = std::unique_ptr<cairo_surface_t, CairoSurfaceFree>;

}  // namespace platform
