#include "engine/render/SoftwareRenderDevice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::render {

namespace {

// One maps to 256, not 255, so that multiplying and shifting right by 8 leaves a full value
// unchanged.
inline uint32_t To256(float v) {
    return static_cast<uint32_t>(std::lround(Clamp01(v) * 256.0f));
}
// x / 255, rounded, for x in 0..65535.
inline uint32_t Div255(uint32_t x) {
    // For 255 * 255 = 65025 this is 65153 + 254 = 65407, and shifting by 8 gives 255, without a
    // division.
    return (x + 128 + ((x + 128) >> 8)) >> 8;
}

// The x range [lo, hi) of pixels on one row for which c0 + k * x lies in [0, 1].
inline void Interval(float c0, float k, float& lo, float& hi) {
    constexpr float kEps = 1e-6f;
    // On a row where the value does not change, either every pixel qualifies or none does; lo = 1
    // and hi = 0 mark the empty range, and further narrowing keeps it empty.
    if (std::fabs(k) < kEps) {
        if (c0 < 0 || c0 > 1) {
            lo = 1;
            hi = 0;
        }
        return;
    }
    // With c0 = -0.5 and k = 0.25 the bounds are 2 and 6; a negative k yields them in reverse,
    // hence the swap.
    float a = (0 - c0) / k, b = (1 - c0) / k;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

inline bool IsPlainWhite(const Texture* tex) {
    if (tex->width() != 1 || tex->height() != 1) return false;
    const Pixel& p = tex->image().at(0, 0);
    return p.r == 255 && p.g == 255 && p.b == 255 && p.a == 255;
}

}  // namespace

SoftwareRenderDevice::SoftwareRenderDevice(int width, int height) {
    pending_.reserve(1024);
    masks_.reserve(256);
    Resize(width, height);
    unsigned hw = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown, which the clamp turns into one
    // thread.
    SetThreadCount(static_cast<int>(std::clamp(hw, 1u, 8u)));
}

SoftwareRenderDevice::~SoftwareRenderDevice() {
    StopWorkers();
}

void SoftwareRenderDevice::StopWorkers() {
    {
        // Set under the mutex so that a helper between checking its condition and going to sleep
        // cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& w : workers_) w.join();
    workers_.clear();
    // Cleared only after the joins: any earlier, a helper might not see it and its join would
    // hang; left set, new helpers would quit at once.
    stop_ = false;
}

void SoftwareRenderDevice::SetThreadCount(int threads) {
    threads = std::max(1, threads);
    if (threads == threads_) return;
    StopWorkers();
    threads_ = threads;
}

void SoftwareRenderDevice::StartWorkers() {
    // The calling thread takes strip 0; helpers take the others.
    // A helper waits for the next frame, not one flushed before it started.
    const uint64_t now = generation_;
    for (int i = static_cast<int>(workers_.size()) + 1; i < threads_; ++i)
        workers_.emplace_back([this, now] { Work(now); });
}

// Rows are drawn in strips of this many, handed out one at a time.
static constexpr int kStrip = 16;

void SoftwareRenderDevice::Work(uint64_t seen) {
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [&] { return stop_ || generation_ != seen; });
            if (stop_) return;
            seen = generation_;
            // Woken too late: the others finished the frame without this helper.
            if (!open_) continue;
            ++active_;
        }
        RasteriseStrips();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            --active_;
        }
        done_.notify_one();
    }
}

// Every thread takes the next strip not yet taken until none is left, so a thread that starts late
// or is preempted takes fewer strips and holds nobody up; a strip's bytes do not depend on who draws it.
void SoftwareRenderDevice::RasteriseStrips() {
    const int h = target_.height(), count = (h + kStrip - 1) / kStrip;
    for (int strip; (strip = nextStrip_.fetch_add(1, std::memory_order_relaxed)) < count;)
        RasteriseBand(strip * kStrip, std::min(h, (strip + 1) * kStrip));
}

void SoftwareRenderDevice::Resize(int width, int height) {
    Flush();
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    if (!target_.empty()) Allocate();
    SetClipRect(nullptr);
}

void SoftwareRenderDevice::Allocate() {
    if (target_.width() != width_ || target_.height() != height_) target_.Resize(width_, height_);
}

void SoftwareRenderDevice::BeginFrame(Color clear) {
    Allocate();
    pending_.clear();
    masks_.clear();
    uint32_t a = To256(clear.a);
    auto ch = [&](float v) {
        return static_cast<uint8_t>(std::min<uint32_t>(255, (To256(v) * a * 255) >> 16));
    };
    // Cleared band by band as the frame is rasterised, on every thread.
    clear_ = {ch(clear.r), ch(clear.g), ch(clear.b),
              static_cast<uint8_t>(std::min<uint32_t>(255, a * 255 >> 8))};
    clearPending_ = true;
    SetClipRect(nullptr);
}

void SoftwareRenderDevice::SetClipRect(const Rect* clip) {
    clipX0_ = 0;
    clipY0_ = 0;
    clipX1_ = width_;
    clipY1_ = height_;
    if (clip) {
        clipX0_ = std::clamp(static_cast<int>(std::lround(clip->x)), 0, width_);
        clipY0_ = std::clamp(static_cast<int>(std::lround(clip->y)), 0, height_);
        clipX1_ = std::clamp(static_cast<int>(std::lround(clip->xMax())), clipX0_, width_);
        clipY1_ = std::clamp(static_cast<int>(std::lround(clip->yMax())), clipY0_, height_);
    }
}

void SoftwareRenderDevice::Draw(const DrawQuad& quad) {
    if (quad.layerCount == 0 || width_ == 0 || height_ == 0) return;
    // Corners snapped to 1/256 pixel, so quads cut from one sprite (nine slices) share edges exactly.
    auto snap = [](Vector2 p) {
        return Vector2{std::round(p.x * 256.0f) / 256.0f, std::round(p.y * 256.0f) / 256.0f};
    };
    Vector2 p0 = snap(quad.transform.Apply({0, 0})), p1 = snap(quad.transform.Apply({1, 0})),
            p2 = snap(quad.transform.Apply({0, 1}));
    const Affine2 m{p1.x - p0.x, p1.y - p0.y, p2.x - p0.x, p2.y - p0.y, p0.x, p0.y};
    if (std::fabs(m.Determinant()) < 1e-9f) return;

    Prepared q{};
    // Axis-aligned quads take whole pixels whose centres lie in [x0, x1) x [y0, y1), decided in
    // target space, so neighbours never overlap nor leave a gap.
    q.axisAligned = m.b == 0 && m.c == 0;
    Vector2 corners[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({0, 1}), m.Apply({1, 1})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    float bias = q.axisAligned ? 0.5f : 0.0f;
    auto lower = [&](float v) {
        return static_cast<int>(q.axisAligned ? std::ceil(v - bias) : std::floor(v));
    };
    auto upper = [&](float v) { return static_cast<int>(std::ceil(v - bias)); };
    q.x0 = std::max(clipX0_, lower(minX));
    q.x1 = std::min(clipX1_, upper(maxX));
    q.y0 = std::max(clipY0_, lower(minY));
    q.y1 = std::min(clipY1_, upper(maxY));
    if (q.x0 >= q.x1 || q.y0 >= q.y1) return;

    for (int i = 0; i < quad.layerCount; ++i) {
        const TextureLayer& layer = quad.layers[i];
        if (layer.tint.a <= 0) continue;
        Sampler& s = q.layers[q.layerCount++];
        uint32_t a = To256(layer.tint.a);
        s.ta = a;
        s.tr = (To256(layer.tint.r) * a + 128) >> 8;
        s.tg = (To256(layer.tint.g) * a + 128) >> 8;
        s.tb = (To256(layer.tint.b) * a + 128) >> 8;
        const Texture* tex = layer.texture;
        if (!tex || tex->image().empty() || IsPlainWhite(tex)) {
            s.solid = true;
            continue;
        }
        // Far smaller than the texture: sample a halved level (sharper and cache friendly).
        float across = Vector2(m.a, m.b).magnitude(), down = Vector2(m.c, m.d).magnitude();
        float texelsPerPixel = std::min(std::fabs(layer.src.width) / std::max(across, 1e-6f),
                                        std::fabs(layer.src.height) / std::max(down, 1e-6f));
        int level = Texture::LevelFor(texelsPerPixel);
        const Image& img = tex->Level(level);
        float kx = static_cast<float>(img.width()) / tex->width(),
              ky = static_cast<float>(img.height()) / tex->height();
        Rect src{layer.src.x * kx, layer.src.y * ky, layer.src.width * kx, layer.src.height * ky};
        s.pixels = img.data();
        s.stride = img.width();
        s.sx = src.x;
        s.sy = src.y;
        s.sw = src.width;
        s.sh = src.height;
        // Flipped sources have negative extents.
        float lx = std::min(src.x, src.xMax()), hx = std::max(src.x, src.xMax());
        float ly = std::min(src.y, src.yMax()), hy = std::max(src.y, src.yMax());
        s.x0 = std::clamp(static_cast<int>(std::floor(lx)), 0, img.width() - 1);
        s.y0 = std::clamp(static_cast<int>(std::floor(ly)), 0, img.height() - 1);
        s.x1 = std::clamp(static_cast<int>(std::ceil(hx)) - 1, s.x0, img.width() - 1);
        s.y1 = std::clamp(static_cast<int>(std::ceil(hy)) - 1, s.y0, img.height() - 1);
    }
    if (q.layerCount == 0) return;
    q.inverse = m.Inverse();
    for (int i = 0; i < q.layerCount; ++i) {
        Sampler& s = q.layers[i];
        if (s.solid) {
            s.sr = s.tr * 255 >> 8, s.sg = s.tg * 255 >> 8, s.sb = s.tb * 255 >> 8, s.sa = s.ta * 255 >> 8;
            continue;
        }
        s.dS = static_cast<int32_t>(std::lround(q.inverse.a * s.sw * 65536.0f));
        s.dT = static_cast<int32_t>(std::lround(q.inverse.b * s.sh * 65536.0f));
        // Two-tone sprites draw two textures of one layout: their texels are found once.
        const Sampler* p = i > 0 ? &q.layers[i - 1] : nullptr;
        s.shared = p && !p->solid && p->stride == s.stride && p->sx == s.sx && p->sy == s.sy &&
                   p->sw == s.sw && p->sh == s.sh && p->x0 == s.x0 && p->y0 == s.y0 && p->x1 == s.x1 &&
                   p->y1 == s.y1;
    }
    q.maskMode = quad.maskCount > 0 ? quad.maskMode : MaskMode::None;
    if (quad.maskMode == MaskMode::VisibleInside && quad.maskCount == 0) return;
    q.maskStart = static_cast<int>(masks_.size());
    q.maskCount = 0;
    for (int i = 0; i < quad.maskCount; ++i) {
        const MaskShape& ms = quad.masks[i];
        if (!ms.texture || ms.texture->image().empty()) continue;
        masks_.push_back({&ms.texture->image(), ms.src, ms.transform.Inverse(), ms.alphaCutoff * 255.0f});
        ++q.maskCount;
    }
    if (q.maskMode == MaskMode::VisibleInside && q.maskCount == 0) return;
    if (q.maskCount == 0) q.maskMode = MaskMode::None;
    pending_.push_back(q);
}

bool SoftwareRenderDevice::MaskCovers(const Prepared& q, float px, float py) const {
    bool any = false;
    for (int m = 0; m < q.maskCount && !any; ++m) {
        const Mask& mask = masks_[q.maskStart + m];
        Vector2 uv = mask.inverse.Apply({px, py});
        if (uv.x < 0 || uv.x >= 1 || uv.y < 0 || uv.y >= 1) continue;
        const Image& img = *mask.image;
        int tx = std::clamp(static_cast<int>(mask.src.x + uv.x * mask.src.width), 0, img.width() - 1);
        int ty = std::clamp(static_cast<int>(mask.src.y + uv.y * mask.src.height), 0, img.height() - 1);
        // A strict test on the nearest texel: a cutoff of 0.5 is stored as 127.5, so alpha 128
        // counts and 127 does not.
        any = img.at(tx, ty).a > mask.cutoff;
    }
    return q.maskMode == MaskMode::VisibleInside ? any : !any;
}

namespace {

// std::lround for the magnitudes texel coordinates take, without the library call: the
// difference between a float and its truncation is exact.
inline int32_t RoundHalfAway(float v) {
    v = std::clamp(v, -1.0e9f, 1.0e9f);
    const auto i = static_cast<int32_t>(v);
    const float f = v - static_cast<float>(i);
    return i + (f >= 0.5f ? 1 : 0) - (f <= -0.5f ? 1 : 0);
}

// A pixel's four channels in the lanes of one vector (SSE2 or NEON), worked in floats. Every value
// is a whole number below 2^24 and every scale a power of two, so each step gives the same bytes as
// the integer formulas it stands for: x >> n is Floor(x * 2^-n), and a float's truncation is exact.
using Lanes = float __attribute__((vector_size(16)));
using IntLanes = int32_t __attribute__((vector_size(16)));

#if defined(__SSE2__)
inline Lanes Floor(Lanes v) {  // v >= 0
    return _mm_cvtepi32_ps(_mm_cvttps_epi32(v));
}
inline Lanes Widen(uint32_t bits) {
    const __m128i zero = _mm_setzero_si128(), b = _mm_cvtsi32_si128(static_cast<int>(bits));
    return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(b, zero), zero));
}
// Channels back to bytes, clamped to 255 (the packs saturate).
inline Pixel Pack(Lanes c) {
    const __m128i i = _mm_cvttps_epi32(c), w = _mm_packs_epi32(i, i);
    return std::bit_cast<Pixel>(static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(w, w))));
}
#else
inline Lanes Floor(Lanes v) {  // v >= 0
    return __builtin_convertvector(__builtin_convertvector(v, IntLanes), Lanes);
}
inline Lanes Widen(uint32_t bits) {
    const auto p = std::bit_cast<Pixel>(bits);
    return Lanes{static_cast<float>(p.r), static_cast<float>(p.g), static_cast<float>(p.b),
                 static_cast<float>(p.a)};
}
inline Pixel Pack(Lanes c) {
    const IntLanes o = __builtin_convertvector(c, IntLanes);
    return {static_cast<uint8_t>(std::min(255, o[0])), static_cast<uint8_t>(std::min(255, o[1])),
            static_cast<uint8_t>(std::min(255, o[2])), static_cast<uint8_t>(std::min(255, o[3]))};
}
#endif
inline uint32_t Bits(const Pixel& p) {
    return std::bit_cast<uint32_t>(p);
}
// x / 255 rounded, as Div255 above.
inline Lanes Div255(Lanes x) {
    const Lanes y = x + 128.0f;
    return Floor((y + Floor(y * (1.0f / 256))) * (1.0f / 256));
}
// c over the pixel `under`: c + under * (255 - c.a) / 255 per channel, clamped to 255, packed.
inline Pixel Over(Lanes c, uint32_t under) {
    if (c[3] >= 255) return Pack(c);
#if defined(__SSE2__)
    // In 16-bit integers, where every step of the sum fits.
    const __m128i zero = _mm_setzero_si128(), ci = _mm_cvttps_epi32(c), c16 = _mm_packs_epi32(ci, ci);
    const __m128i d16 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(under)), zero);
    const __m128i x =
        _mm_mullo_epi16(d16, _mm_set1_epi16(static_cast<int16_t>(
                                 255 - _mm_cvtsi128_si32(_mm_shuffle_epi32(ci, _MM_SHUFFLE(3, 3, 3, 3))))));
    const __m128i y = _mm_add_epi16(x, _mm_set1_epi16(128));
    const __m128i sum = _mm_add_epi16(c16, _mm_srli_epi16(_mm_add_epi16(y, _mm_srli_epi16(y, 8)), 8));
    return std::bit_cast<Pixel>(static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum))));
#else
    return Pack(c + Div255(Widen(under) * (255.0f - c[3])));
#endif
}
inline Lanes Splat(float v) {
    return Lanes{v, v, v, v};
}

// Where the four texels of a bilinear sample lie and how much each weighs (in 256ths per axis).
struct Footprint {
    ptrdiff_t o00, o10, o01, o11;
    float a0, a1, b0, b1;
    uint32_t across;  // a0 and a1 as two 16-bit halves
};

template <class Layer>
inline Footprint FootprintAt(const Layer& s, int32_t fs, int32_t ft) {
    const int ix = fs >> 16, iy = ft >> 16;
    const uint32_t wx = (static_cast<uint32_t>(fs) >> 8) & 255, wy = (static_cast<uint32_t>(ft) >> 8) & 255;
    Footprint f;
    if (static_cast<unsigned>(ix - s.x0) < static_cast<unsigned>(s.x1 - s.x0) &&
        static_cast<unsigned>(iy - s.y0) < static_cast<unsigned>(s.y1 - s.y0)) {
        // Inside the source: the four texels are neighbours.
        f.o00 = static_cast<ptrdiff_t>(iy) * s.stride + ix;
        f.o10 = f.o00 + 1;
        f.o01 = f.o00 + s.stride;
        f.o11 = f.o01 + 1;
    } else {
        const ptrdiff_t xa = std::clamp(ix, s.x0, s.x1), xb = std::clamp(ix + 1, s.x0, s.x1);
        const ptrdiff_t ya = static_cast<ptrdiff_t>(std::clamp(iy, s.y0, s.y1)) * s.stride,
                        yb = static_cast<ptrdiff_t>(std::clamp(iy + 1, s.y0, s.y1)) * s.stride;
        f.o00 = ya + xa;
        f.o10 = ya + xb;
        f.o01 = yb + xa;
        f.o11 = yb + xb;
    }
    f.a1 = static_cast<float>(wx), f.a0 = 256.0f - f.a1;
    f.b1 = static_cast<float>(wy), f.b0 = 256.0f - f.b1;
    f.across = (256 - wx) | (wx << 16);
    return f;
}

// One tinted bilinear sample, premultiplied 0..255; false when all four texels are clear.
// `even` is cleared when the result depends on the weights (the four texels differ).
template <class Layer>
inline bool Sample(const Layer& s, const Footprint& f, Lanes tint, Lanes& out, bool& even) {
    const uint32_t q00 = Bits(s.pixels[f.o00]), q10 = Bits(s.pixels[f.o10]), q01 = Bits(s.pixels[f.o01]),
                   q11 = Bits(s.pixels[f.o11]);
    const uint32_t alpha = Bits(Pixel{0, 0, 0, 255});
    if (((q00 | q10 | q01 | q11) & alpha) == 0) return false;
    Lanes v;
    even = q00 == q10 && q00 == q01 && q00 == q11;
    if (even) {
        // A flat patch (the inside of most shapes): the weights sum to one, the sample is the texel.
        v = Widen(q00);
    } else {
        // (sum of texel * weight + 32768) >> 16, the weights the products of the axes' weights.
#if defined(__SSE2__)
        // Along each texel row in integers: the two texels' channels interleaved, multiplied by
        // their weights and summed pairwise in one step.
        const __m128i zero = _mm_setzero_si128(), across = _mm_set1_epi32(static_cast<int>(f.across));
        auto row = [&](uint32_t left, uint32_t right) {
            const __m128i pairs =
                _mm_unpacklo_epi8(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(left)),
                                                    _mm_cvtsi32_si128(static_cast<int>(right))),
                                  zero);
            return _mm_cvtepi32_ps(_mm_madd_epi16(pairs, across));
        };
        const Lanes top = row(q00, q10), bottom = row(q01, q11);
#else
        const Lanes top = Widen(q00) * f.a0 + Widen(q10) * f.a1,
                    bottom = Widen(q01) * f.a0 + Widen(q11) * f.a1;
#endif
        v = Floor((top * f.b0 + bottom * f.b1 + 32768.0f) * (1.0f / 65536));
    }
    out = Floor((v * tint + 128.0f) * (1.0f / 256));
    return true;
}
template <class Layer>
inline bool Sample(const Layer& s, const Footprint& f, Lanes tint, Lanes& out) {
    bool even = true;
    return Sample(s, f, tint, out, even);
}

}  // namespace

// Shades pixels [xs, xe) of one row of a quad with N layers; S and T hold each layer's texel
// coordinates at pixel `base`.
template <int N>
void SoftwareRenderDevice::ShadeRow(const Prepared& q, const int32_t* S, const int32_t* T, int base, int xs,
                                    int xe, float py, Pixel* row) const {
    const bool masked = q.maskMode != MaskMode::None;
    // What the loop reads, copied where stores to the row cannot touch it (bytes may alias anything,
    // so the compiler would load every field again after each pixel written).
    struct Layer {
        const Pixel* pixels;
        ptrdiff_t stride;
        int x0, y0, x1, y1;
        int32_t S, T, dS, dT;
        bool solid, shared;
        Lanes tint;
    } layers[N];
    for (int i = 0; i < N; ++i) {
        const Sampler& s = q.layers[i];
        layers[i] = {s.pixels,
                     s.stride,
                     s.x0,
                     s.y0,
                     s.x1,
                     s.y1,
                     S[i],
                     T[i],
                     s.dS,
                     s.dT,
                     s.solid,
                     s.shared,
                     Lanes{static_cast<float>(s.tr), static_cast<float>(s.tg), static_cast<float>(s.tb),
                           static_cast<float>(s.ta)}};
        // A solid layer's colour stands in its tint.
        if (s.solid)
            layers[i].tint = Lanes{static_cast<float>(s.sr), static_cast<float>(s.sg),
                                   static_cast<float>(s.sb), static_cast<float>(s.sa)};
    }
    if (N == 1 && q.axisAligned && !masked && !layers[0].solid) {
        // One texture, upright: the row stays on one pair of texel rows, so pixels that start
        // from the same texel column sample the same four texels, and where those are one colour
        // (or clear) the weights do not matter: such a pixel is the one before it again.
        const Layer& s = layers[0];
        int lastColumn = std::numeric_limits<int>::min();
        bool lastEven = false, lastAny = false;
        Pixel lastOut;
        for (int x = xs; x < xe; ++x) {
            const int k = x - base;
            const int32_t fs = s.S + s.dS * k;
            if ((fs >> 16) == lastColumn && lastEven) {
                if (lastAny) row[x] = lastOut;
                continue;
            }
            lastColumn = fs >> 16;
            Lanes c;
            bool even = true;
            lastAny = Sample(s, FootprintAt(s, fs, s.T), s.tint, c, even);
            // Only an opaque result is the same over whatever it covers.
            lastEven = even && (!lastAny || c[3] >= 255);
            if (!lastAny) continue;
            Pixel& d = row[x];
            d = lastOut = Over(c, Bits(d));
        }
        return;
    }
    bool sharedToTop = N > 1;
    for (int i = 1; i < N; ++i) sharedToTop = sharedToTop && layers[i].shared;
    for (int x = xs; x < xe; ++x) {
        const int k = x - base;
        // The top layer first: where it is opaque the layers below it cannot show.
        const Layer& top = layers[N - 1];
        Lanes c = top.tint;
        Footprint f{};
        if (!top.solid) f = FootprintAt(top, top.S + top.dS * k, top.T + top.dT * k);
        bool any = top.solid || Sample(top, f, top.tint, c);
        if (N > 1 && !(any && c[3] >= 255)) {
            const Lanes over = c;
            const bool overAny = any;
            c = Splat(0);
            any = false;
            for (int i = 0; i < N - 1; ++i) {
                const Layer& s = layers[i];
                Lanes v;
                if (s.solid) {
                    v = s.tint;
                } else {
                    // Layers that share their texels with the top one use its footprint.
                    if (!s.shared && !(i == 0 && sharedToTop))
                        f = FootprintAt(s, s.S + s.dS * k, s.T + s.dT * k);
                    if (!Sample(s, f, s.tint, v)) continue;
                }
                // Layer over the layers below: v + c * (255 - v.a) / 255.
                c = any ? v + Div255(c * (255.0f - v[3])) : v;
                any = true;
            }
            if (overAny) c = any ? over + Div255(c * (255.0f - over[3])) : over, any = true;
        }
        // A clear result leaves the pixel as it is (over it, nothing changes).
        if (!any) continue;
        if (masked && !MaskCovers(q, static_cast<float>(x) + 0.5f, py)) continue;
        Pixel& d = row[x];
        d = Over(c, Bits(d));
    }
}

void SoftwareRenderDevice::RasteriseBand(int rowStart, int rowEnd) {
    const int stride = target_.width();
    if (clearPending_)
        std::fill(target_.data() + static_cast<ptrdiff_t>(rowStart) * stride,
                  target_.data() + static_cast<ptrdiff_t>(rowEnd) * stride, clear_);
    for (const Prepared& q : pending_) {
        const int ys = std::max(q.y0, rowStart), ye = std::min(q.y1, rowEnd);
        if (ys >= ye) continue;
        const Affine2& inv = q.inverse;
        for (int y = ys; y < ye; ++y) {
            const float py = static_cast<float>(y) + 0.5f;
            // uv at pixel centre x + 0.5 is (u0 + inv.a * x, v0 + inv.b * x).
            const float u0 = inv.a * 0.5f + inv.c * py + inv.tx;
            const float v0 = inv.b * 0.5f + inv.d * py + inv.ty;
            int xs = q.x0, xe = q.x1;
            if (!q.axisAligned) {
                float lo = static_cast<float>(q.x0), hi = static_cast<float>(q.x1);
                Interval(u0, inv.a, lo, hi);
                Interval(v0, inv.b, lo, hi);
                if (lo > hi) continue;
                xs = std::max(q.x0, static_cast<int>(std::ceil(lo - 1e-4f)));
                xe = std::min(q.x1, static_cast<int>(std::ceil(hi + 1e-4f)));
            }
            if (xs >= xe) continue;
            // Texel coordinates of each layer in 16.16 fixed point at xs, stepped along the row.
            int32_t S[DrawQuad::kMaxLayers] = {}, T[DrawQuad::kMaxLayers] = {};
            for (int i = 0; i < q.layerCount; ++i) {
                const Sampler& s = q.layers[i];
                if (s.solid) continue;
                const float su = u0 + inv.a * static_cast<float>(xs),
                            sv = v0 + inv.b * static_cast<float>(xs);
                S[i] = RoundHalfAway((s.sx + su * s.sw - 0.5f) * 65536.0f);
                T[i] = RoundHalfAway((s.sy + sv * s.sh - 0.5f) * 65536.0f);
            }
            const int base = xs;
            if (!q.axisAligned) {
                // The interval above is a little generous: trim it to the pixels whose centres
                // lie in the quad. u and v are monotonic along the row, so the set is one run.
                auto inside = [&](int x) {
                    const float u = u0 + inv.a * static_cast<float>(x),
                                v = v0 + inv.b * static_cast<float>(x);
                    return !(u < 0 || u >= 1 || v < 0 || v >= 1);
                };
                while (xs < xe && !inside(xs)) ++xs;
                while (xe > xs && !inside(xe - 1)) --xe;
                if (xs >= xe) continue;
            }
            Pixel* row = target_.data() + static_cast<size_t>(y) * stride;
            switch (q.layerCount) {
                case 1:
                    ShadeRow<1>(q, S, T, base, xs, xe, py, row);
                    break;
                case 2:
                    ShadeRow<2>(q, S, T, base, xs, xe, py, row);
                    break;
                default:
                    ShadeRow<3>(q, S, T, base, xs, xe, py, row);
                    break;
            }
        }
    }
}

void SoftwareRenderDevice::Flush() {
    if (pending_.empty() && !clearPending_) return;
    Allocate();
    if (pending_.empty()) {
        target_.Fill(clear_);
    } else {
        if (threads_ > 1 && workers_.empty()) StartWorkers();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            nextStrip_.store(0, std::memory_order_relaxed);
            open_ = !workers_.empty();
            ++generation_;
        }
        wake_.notify_all();
        RasteriseStrips();
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return active_ == 0; });
        open_ = false;
    }
    clearPending_ = false;
    pending_.clear();
    masks_.clear();
}

bool SoftwareRenderDevice::ReadPixels(Image& out) {
    Flush();
    Allocate();
    out = target_;
    return true;
}

}  // namespace engine::render
