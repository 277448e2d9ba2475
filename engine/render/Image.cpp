/*
 * Converts between the premultiplied pixels held in memory and the straight alpha of PNG files,
 * using SDL_image. Saving divides colour by alpha and loading multiplies it back; both open the
 * library before any IMG_ call and fail if it is not there.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/OnDemandLibrary.h"

namespace engine::render {

bool Image::SavePng(const std::string& path) const {
    if (empty()) {
        Log::Error("SavePng {}: empty image", path);
        return false;
    }
    if (std::string why; !sdl::Open(SCREW_LIBRARY_SDL_IMAGE, &why)) {
        Log::Error("SavePng {}: {}", path, why);
        return false;
    }
    // Works on a copy, so the image itself stays premultiplied.
    std::vector<Pixel> straight(pixels_);
    for (Pixel& p : straight) {
        // Alpha 0 would divide by zero and 255 changes nothing. Otherwise red 64 at alpha 128
        // gives (16320 + 64) / 128 = 128; the cap covers colours larger than their alpha.
        if (p.a != 0 && p.a != 255) {
            p.r = static_cast<uint8_t>(std::min(255, (p.r * 255 + p.a / 2) / p.a));
            p.g = static_cast<uint8_t>(std::min(255, (p.g * 255 + p.a / 2) / p.a));
            p.b = static_cast<uint8_t>(std::min(255, (p.b * 255 + p.a / 2) / p.a));
        }
    }
    // The surface borrows this memory, so the copy must live until the save is done.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width_, height_, 32, width_ * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("SavePng {}: {}", path, SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) Log::Error("SavePng {}: {}", path, IMG_GetError());
    return rc == 0;
}

Image Image::LoadPng(const std::string& path) {
    Image img;
    if (std::string why; !sdl::Open(SCREW_LIBRARY_SDL_IMAGE, &why)) {
        Log::Error("LoadPng {}: {}", path, why);
        return img;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return img;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return img;
    img.Resize(s->w, s->h);
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by pitch, which may be wider than four bytes per pixel.
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            const uint8_t* q = row + static_cast<ptrdiff_t>(x) * 4;
            unsigned a = q[3];
            // Rounds to nearest: 128 at alpha 128 gives (16384 + 127) / 255 = 64.
            img.at(x, y) = {static_cast<uint8_t>((q[0] * a + 127) / 255),
                            static_cast<uint8_t>((q[1] * a + 127) / 255),
                            static_cast<uint8_t>((q[2] * a + 127) / 255), static_cast<uint8_t>(a)};
        }
    }
    SDL_FreeSurface(s);
    return img;
}

}  // namespace engine::render
