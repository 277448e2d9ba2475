/*
 * Draws quads into an SDL window along one of two routes, fixed in the constructor. On the GPU
 * route a quad goes straight to SDL's renderer as textured triangles, or through two scratch
 * targets when it shows only inside masks. On the software route BeginFrame, SetClipRect and Draw
 * forward to a SoftwareRenderDevice, whose finished picture is copied onto the window's surface
 * once per frame. A frame runs BeginFrame, Draw calls, optionally BeginOverlay, then Present.
 * Colours travel premultiplied by alpha, and the clip is remembered here because mask drawing
 * replaces it for a while.
 */
#include "engine/render/SdlRenderDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/OnDemandLibrary.h"
#include "engine/render/SoftwareRenderDevice.h"

namespace engine::render {

namespace {

// Gives source + destination * (1 - source alpha) for colour and alpha alike. The source must
// already be multiplied by its alpha: white at half strength is 128, and over 100 it gives about
// 128 + 50 = 178.
SDL_BlendMode PremultipliedBlend() {
    static const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    return mode;
}

// Clamping first keeps the rounded value in 0..255, so the cast cannot wrap: 0.5 becomes 127.5 and
// then 128, and 1.7 becomes 255.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

// Sizes the window to the largest 9:16 that fits the display's usable area (without task bars)
// less its own borders, and centres it there.
void FitToDisplay(SDL_Window* window) {
    // Stands as the room if both bounds queries fail. A negative display index, SDL's error
    // result, falls back to display 0.
    SDL_Rect usable{0, 0, 540, 960};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) SDL_GetDisplayBounds(display, &usable);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    const int roomWidth = usable.w - left - right, roomHeight = usable.h - top - bottom;
    const WindowSize size = FitWindow(roomWidth, roomHeight);
    SDL_SetWindowSize(window, size.width, size.height);
    // SDL places the inside of the window, not its frame, so the left and top borders are added
    // before half of the spare room on each axis.
    SDL_SetWindowPosition(window, usable.x + left + (roomWidth - size.width) / 2,
                          usable.y + top + (roomHeight - size.height) / 2);
}

// Whether the X server offers direct rendering (DRI2 or DRI3), or is NVIDIA's, whose GL reaches
// the GPU without either. Without any, GL would be Mesa's software rasteriser behind indirect
// calls. Asked on a short connection of its own: cannot tell means the GPU, as before.
bool XServerRendersDirectly() {
    using OpenDisplay = void* (*)(const char*);
    using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
    using CloseDisplay = int (*)(void*);
    // The X functions are looked up at run time, and a missing one ends the test with true, the
    // GPU answer.
    const auto open = reinterpret_cast<OpenDisplay>(ondemand::Find(SCREW_LIBRARY_X11, "XOpenDisplay"));
    const auto query = reinterpret_cast<QueryExtension>(ondemand::Find(SCREW_LIBRARY_X11, "XQueryExtension"));
    const auto close = reinterpret_cast<CloseDisplay>(ondemand::Find(SCREW_LIBRARY_X11, "XCloseDisplay"));
    if (!open || !query || !close) return true;
    void* display = open(nullptr);
    if (!display) return true;
    bool direct = false;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        // The || stops asking once one extension is found; the connection is closed after the loop
        // whatever the answer.
        direct = direct || query(display, extension, &opcode, &event, &error) != 0;
    }
    close(display);
    return direct;
}

}  // namespace

// shapeWidth must not be zero, as it divides. A room of 1920x1040 at 9:16 would need a height of
// 3413, which is too tall, so the height becomes 1040 and the width 1040 * 9 / 16 = 585.
WindowSize FitWindow(int roomWidth, int roomHeight, int shapeWidth, int shapeHeight) {
    // Borders larger than the usable area can make the room zero or negative.
    roomWidth = std::max(1, roomWidth);
    roomHeight = std::max(1, roomHeight);
    // Widest first; if that is too tall, the tallest that fits. 64-bit: room sizes times shapes.
    int64_t height = static_cast<int64_t>(roomWidth) * shapeHeight / shapeWidth;
    int64_t width = roomWidth;
    if (height > roomHeight) {
        height = roomHeight;
        width = static_cast<int64_t>(roomHeight) * shapeWidth / shapeHeight;
    }
    // The division truncates, so a room of 100x1 gives a width of 9 / 16 = 0, raised here to 1.
    return {static_cast<int>(std::max<int64_t>(1, width)), static_cast<int>(std::max<int64_t>(1, height))};
}

void CopyToSurface(const Image& frame, SDL_Surface& surface) {
    const int w = std::min(frame.width(), surface.w), h = std::min(frame.height(), surface.h);
    const SDL_PixelFormat& f = *surface.format;
    // The shifts below need a 32-bit pixel with eight full bits for each colour; a 16-bit surface,
    // for one, goes through SDL's converter instead.
    if (f.BytesPerPixel != 4 || f.Rloss != 0 || f.Gloss != 0 || f.Bloss != 0) {
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, frame.data(), frame.width() * 4, f.format,
                          surface.pixels, surface.pitch);
        return;
    }
    // Zero for a format without alpha, where OR-ing it in changes nothing.
    const uint32_t opaque = f.Amask;
    for (int y = 0; y < h; ++y) {
        const Pixel* src = frame.data() + static_cast<size_t>(y) * frame.width();
        // The pitch counts bytes and may exceed width * 4, so the row is found on a byte pointer
        // before the cast to pixels.
        auto* dst = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) +
                                                static_cast<size_t>(y) * surface.pitch);
        // X's usual order in constants: a loop the compiler widens.
        if (f.Rshift == 16 && f.Gshift == 8 && f.Bshift == 0) {
            // Red 10, green 20, blue 30 packs to 0x0A141E, plus the alpha bits if the format has
            // them.
            for (int x = 0; x < w; ++x)
                dst[x] = (uint32_t{src[x].r} << 16) | (uint32_t{src[x].g} << 8) | src[x].b | opaque;
        } else {
            for (int x = 0; x < w; ++x)
                dst[x] = (uint32_t{src[x].r} << f.Rshift) | (uint32_t{src[x].g} << f.Gshift) |
                         (uint32_t{src[x].b} << f.Bshift) | opaque;
        }
    }
}

// Throwing from here skips the destructor, so what was made before a failure must be released by
// hand.
SdlRenderDevice::SdlRenderDevice(const WindowOptions& options) {
    if (std::string why; !sdl::Open(SCREW_LIBRARY_SDL, &why)) throw std::runtime_error("SDL: " + why);
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    // No high-DPI back buffer: pointer events arrive in window units, and they must be pixels here.
    const bool fit = options.width <= 0 || options.height <= 0;
    // A fitted window opens hidden so that its borders are known before it is sized and shown.
    Uint32 flags = fit ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // For a fitted window 540x960 is only a starting size, replaced by FitToDisplay below.
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               fit ? 540 : options.width, fit ? 960 : options.height, flags);
    if (!window_) throw std::runtime_error(std::string("SDL window: ") + SDL_GetError());
    std::string why;
    // Asked only after video is up, since the automatic choice depends on the video driver in use.
    if (!ChooseSoftware(options.drawing)) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        renderer_ = SDL_CreateRenderer(window_, -1, rflags);
        // The reason is saved at once because later SDL calls can overwrite the error text; it is
        // reported if software takes over, or thrown if that fails too.
        if (!renderer_) why = std::string("SDL accelerated renderer: ") + SDL_GetError() + "; ";
    }
    if (!renderer_) {
        // The window's surface stays plain memory that X shows: no GL anywhere.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            why += std::string("SDL software renderer: ") + SDL_GetError();
            SDL_DestroyWindow(window_);
            throw std::runtime_error(why);
        }
        // Starts at 0x0, like width_ and height_, so the RefreshSize that ends the constructor
        // sees a change and gives it the real size.
        software_ = std::make_unique<SoftwareRenderDevice>(0, 0);
        // The text is empty when software was chosen outright, so this logs only a failed attempt
        // at the GPU.
        if (!why.empty()) Log::Info("window: {}drawing in software instead", why);
    }
    // After the renderer: creating it may make the window anew, at its first place.
    if (fit) {
        FitToDisplay(window_);
        SDL_ShowWindow(window_);
    }
    RefreshSize();
}

// Textures belong to the renderer and the renderer to the window, so they go in that order;
// destroying the renderer first would leave these texture pointers dangling.
SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, up] : uploads_) SDL_DestroyTexture(up.texture);
    for (SDL_Texture* t : scratch_)
        if (t) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// An explicit option wins over SCREW_RENDERER, which is read only for Automatic. An empty value
// counts as unset, and an unknown one leaves the decision to the display.
bool SdlRenderDevice::ChooseSoftware(WindowDrawing drawing) const {
    if (drawing == WindowDrawing::Automatic) {
        if (const char* choice = std::getenv("SCREW_RENDERER"); choice && *choice) {
            if (std::strcmp(choice, "gpu") == 0)
                drawing = WindowDrawing::Gpu;
            else if (std::strcmp(choice, "software") == 0)
                drawing = WindowDrawing::Software;
            else
                Log::Warning("SCREW_RENDERER={}: not gpu or software; choosing by the display", choice);
        }
    }
    if (drawing != WindowDrawing::Automatic) return drawing == WindowDrawing::Software;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The order of the tests matters: a connection to the X server is opened only when SDL itself
    // runs on x11. Other drivers get the GPU.
    if (!driver || std::strcmp(driver, "x11") != 0 || XServerRendersDirectly()) return false;
    Log::Info("window: the X server renders nothing directly (no DRI); drawing in software");
    return true;
}

std::string SdlRenderDevice::rendererName() const {
    // Zeroed so that a failed query leaves a null name, which becomes an empty string.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    const std::string name = info.name ? info.name : "";
    return software_ ? "the game's own, through SDL's " + name : name;
}

// BeginFrame calls this too, so a change it has already picked up returns false to a later caller.
// In software a change also resets the software device's clip, so a resize in mid-frame loses it.
bool SdlRenderDevice::RefreshSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    bool changed = w != width_ || h != height_;
    width_ = w;
    height_ = h;
    if (changed && software_) software_->Resize(w, h);
    return changed;
}

void SdlRenderDevice::BeginFrame(Color clear) {
    RefreshSize();
    if (software_) {
        // Lets ShowSoftwareFrame copy again; left true, the window would keep the previous frame.
        frameShown_ = false;
        software_->BeginFrame(clear);
        return;
    }
    hasClip_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(renderer_);
}

// The rectangle is copied, not just passed on, so that Draw can restore it through ApplyClip after
// using the clip for masks.
void SdlRenderDevice::SetClipRect(const Rect* clip) {
    if (software_) {
        software_->SetClipRect(clip);
        return;
    }
    hasClip_ = clip != nullptr;
    if (clip) clip_ = *clip;
    ApplyClip();
}

void SdlRenderDevice::ApplyClip() {
    if (!hasClip_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Position and size are rounded separately: x 10.4 with width 20.4 gives 10 and 20.
    SDL_Rect r{static_cast<int>(std::lround(clip_.x)), static_cast<int>(std::lround(clip_.y)),
               static_cast<int>(std::lround(clip_.width)), static_cast<int>(std::lround(clip_.height))};
    SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderDevice::Acquire(const Texture& texture, int level) {
    // Sixteen keys per texture id, one for each level: id 3 at level 2 is 50. A level of 16 or
    // more would run into the next id's keys, and Forget relies on the same factor.
    Upload& up = uploads_[texture.id() * 16 + static_cast<uint64_t>(level)];
    up.lastFrame = frame_;
    if (up.texture && up.version == texture.version()) return up.texture;
    const Image& img = texture.Level(level);
    if (up.texture) {
        int w = 0, h = 0;
        SDL_QueryTexture(up.texture, nullptr, nullptr, &w, &h);
        // An SDL texture cannot change size, so only a new size forces a new one; otherwise the
        // new version is written into the existing texture.
        if (w != img.width() || h != img.height()) {
            SDL_DestroyTexture(up.texture);
            up.texture = nullptr;
        }
    }
    if (!up.texture) {
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       img.width(), img.height());
        if (!up.texture) return nullptr;
        SDL_SetTextureBlendMode(up.texture, PremultipliedBlend());
        SDL_SetTextureScaleMode(up.texture, SDL_ScaleModeLinear);
    }
    // The pitch is in bytes, four per pixel, with no padding between the image's rows.
    SDL_UpdateTexture(up.texture, nullptr, img.data(), img.width() * 4);
    up.version = texture.version();
    return up.texture;
}

void SdlRenderDevice::Forget(const Texture& texture) {
    if (software_) software_->Forget(texture);
    // Covers every level key that Acquire can make for this id; levels never uploaded are skipped.
    for (uint64_t level = 0; level < 16; ++level) {
        auto it = uploads_.find(texture.id() * 16 + level);
        if (it == uploads_.end()) continue;
        SDL_DestroyTexture(it->second.texture);
        uploads_.erase(it);
    }
}

void SdlRenderDevice::DrawLayers(const DrawQuad& quad) {
    const Affine2& m = quad.transform;
    // The transform maps the unit square to the screen. The corners run round the edge, so
    // triangles 0-1-2 and 0-2-3 share a diagonal and fill the quad.
    Vector2 p[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({1, 1}), m.Apply({0, 1})};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < quad.layerCount; ++i) {
        const TextureLayer& layer = quad.layers[i];
        if (layer.tint.a <= 0) continue;
        // Far smaller than the texture: draw a halved level, as the software back end does.
        int level = 0;
        if (layer.texture) {
            float across = Vector2(m.a, m.b).magnitude(), down = Vector2(m.c, m.d).magnitude();
            // 256 texels across 64 pixels is 4 texels per pixel. The axis shrunk least decides, so
            // neither loses more detail than it must; fabs admits flipped sources and 1e-6
            // prevents division by zero.
            level = Texture::LevelFor(std::min(std::fabs(layer.src.width) / std::max(across, 1e-6f),
                                               std::fabs(layer.src.height) / std::max(down, 1e-6f)));
        }
        SDL_Texture* tex = layer.texture ? Acquire(*layer.texture, level) : nullptr;
        // The full-size dimensions serve whichever level is drawn, because u and v are fractions:
        // texel 64 of 256 is 0.25 at each level. A negative source width makes u1 less than u0 and
        // mirrors the picture.
        float tw = layer.texture ? static_cast<float>(layer.texture->width()) : 1.0f;
        float th = layer.texture ? static_cast<float>(layer.texture->height()) : 1.0f;
        float u0 = layer.src.x / tw, v0 = layer.src.y / th, u1 = layer.src.xMax() / tw,
              v1 = layer.src.yMax() / th;
        float a = Clamp01(layer.tint.a);
        // Premultiplied to suit the blend mode: tint (1, 0.5, 0) at alpha 0.5 becomes (128, 64, 0,
        // 128).
        SDL_Color col{ToByte(layer.tint.r * a), ToByte(layer.tint.g * a), ToByte(layer.tint.b * a),
                      ToByte(a)};
        SDL_Vertex v[4] = {{{p[0].x, p[0].y}, col, {u0, v0}},
                           {{p[1].x, p[1].y}, col, {u1, v0}},
                           {{p[2].x, p[2].y}, col, {u1, v1}},
                           {{p[3].x, p[3].y}, col, {u0, v1}}};
        // Without a texture SDL blends geometry by the renderer's draw mode, which mask drawing
        // leaves at NONE, so it is set each time.
        if (!tex) SDL_SetRenderDrawBlendMode(renderer_, PremultipliedBlend());
        SDL_RenderGeometry(renderer_, tex, v, 4, kIndices, 6);
    }
}

bool SdlRenderDevice::EnsureScratch() {
    // One failure is remembered for good, so later masked quads go straight to the fallback in
    // Draw instead of retrying.
    if (scratchFailed_) return false;
    int w = 0, h = 0;
    // Asking the first target is enough, as both are always made together at one size.
    if (scratch_[0]) SDL_QueryTexture(scratch_[0], nullptr, nullptr, &w, &h);
    if (scratch_[0] && w == width_ && h == height_) return true;
    for (SDL_Texture*& t : scratch_) {
        if (t) SDL_DestroyTexture(t);
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!t) {
            scratchFailed_ = true;
            return false;
        }
        SDL_SetTextureBlendMode(t, PremultipliedBlend());
    }
    return true;
}

void SdlRenderDevice::Draw(const DrawQuad& quad) {
    if (software_) {
        software_->Draw(quad);
        return;
    }
    if (quad.maskMode != MaskMode::VisibleInside || quad.maskCount == 0) {
        DrawLayers(quad);
        return;
    }
    // Inside masks: the quad is drawn on a scratch target, multiplied by the union of the masks
    // (drawn on a second one), and the result goes over the frame. Only the box they share is touched.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // Collects the bounds of all the masks' transformed corners, which also holds for rotated
    // masks.
    for (int i = 0; i < quad.maskCount; ++i) {
        const Affine2& t = quad.masks[i].transform;
        for (Vector2 p : {t.Apply({0, 0}), t.Apply({1, 0}), t.Apply({0, 1}), t.Apply({1, 1})}) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    }
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, static_cast<float>(width_)), y1 = std::min(y1, static_cast<float>(height_));
    if (hasClip_) {
        x0 = std::max(x0, clip_.x), y0 = std::max(y0, clip_.y);
        x1 = std::min(x1, clip_.xMax()), y1 = std::min(y1, clip_.yMax());
    }
    // Off screen or outside the clip nothing could show, so the scratch passes are skipped.
    if (x1 <= x0 || y1 <= y0) return;
    // Rounded outwards to whole pixels: 10.6 to 20.2 starts at 10 with width ceil(10.2) = 11,
    // reaching 21.
    SDL_Rect box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                 static_cast<int>(std::ceil(x1 - std::floor(x0))),
                 static_cast<int>(std::ceil(y1 - std::floor(y0)))};
    if (!EnsureScratch()) {
        // No render targets: clip to the masks' box instead.
        SDL_RenderSetClipRect(renderer_, &box);
        // The box already lies within the caller's clip, so replacing that clip lets nothing extra
        // through; ApplyClip puts it back.
        DrawLayers(quad);
        ApplyClip();
        return;
    }
    // Keeps destination * source alpha and adds no source colour: 200 under a mask alpha of 128
    // becomes about 100.
    static const SDL_BlendMode multiplyByAlpha =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    for (int k = 0; k < 2; ++k) {
        SDL_SetRenderTarget(renderer_, scratch_[k]);
        // Set after the target is switched, since the clip must apply to the scratch texture, not
        // the window.
        SDL_RenderSetClipRect(renderer_, &box);
        // NONE makes the transparent fill overwrite old pixels; blended, it would change nothing.
        // Outside the box stale pixels may remain, but the copies below read only the box.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer_, &box);
        if (k == 0) {
            DrawLayers(quad);
        } else {
            // Drawn in white one over another, so their alphas build a union: two overlapping
            // masks at 0.5 give 0.5 + 0.5 * 0.5 = 0.75.
            for (int i = 0; i < quad.maskCount; ++i) {
                const MaskShape& ms = quad.masks[i];
                if (!ms.texture) continue;
                DrawQuad mq;
                mq.transform = ms.transform;
                mq.AddLayer(ms.texture, ms.src, Color::white());
                DrawLayers(mq);
            }
        }
    }
    // scratch 0 *= alpha of scratch 1
    SDL_SetRenderTarget(renderer_, scratch_[0]);
    SDL_RenderSetClipRect(renderer_, &box);
    // A copy blends by its source texture's mode, so the mask target switches to multiplying for
    // this one copy.
    SDL_SetTextureBlendMode(scratch_[1], multiplyByAlpha);
    SDL_RenderCopy(renderer_, scratch_[1], &box, &box);
    SDL_SetTextureBlendMode(scratch_[1], PremultipliedBlend());
    SDL_SetRenderTarget(renderer_, nullptr);
    // Must follow the return to the window and come before the final copy, so that the result
    // obeys the caller's clip.
    ApplyClip();
    SDL_RenderCopy(renderer_, scratch_[0], &box, &box);
}

// Call it before Present, after which SDL no longer guarantees the back buffer's contents. On
// false, out has already been resized but holds no usable picture.
bool SdlRenderDevice::ReadPixels(Image& out) {
    // In software too from the window's surface: the picture with any overlay drawn on it.
    if (software_) ShowSoftwareFrame();
    out.Resize(width_, height_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) != 0)
        return false;
    // Blending can leave any alpha in the frame, so the copy is made opaque.
    for (int i = 0; i < width_ * height_; ++i) out.data()[i].a = 255;
    return true;
}

// On the GPU nothing is needed, as overlays share the renderer with the frame. In software the
// frame is copied now, and quads drawn after this do not reach the window in the same frame.
void SdlRenderDevice::BeginOverlay() {
    if (software_) ShowSoftwareFrame();
}

void SdlRenderDevice::ShowSoftwareFrame() {
    // A second copy in one frame would wipe out any overlay drawn since the first.
    if (frameShown_) return;
    frameShown_ = true;
    // After a resize SDL makes the surface anew at the window's size.
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) CopyToSurface(software_->target(), *surface);
}

// A software frame with no overlay or read-back is first copied here; SDL's software renderer then
// shows the surface.
void SdlRenderDevice::Present() {
    if (software_) ShowSoftwareFrame();
    SDL_RenderPresent(renderer_);
}

}  // namespace engine::render
