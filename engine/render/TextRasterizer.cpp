/*
 * Lays out and draws text with SDL_ttf, using fonts cached by pixel size and weight. Font paths
 * are searched when the single instance is created and again when the font folder changes, while
 * the library itself is started by the first call that needs a font. Measure and Render both go
 * through Layout, which splits text into lines of styled runs, so their widths agree. Render then
 * blends each run into one premultiplied image. Changing the font folder or path closes the cached
 * fonts, and later calls open them anew.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OnDemandLibrary.h"
#include "engine/render/RichText.h"

namespace engine::render {

namespace {

bool Exists(const std::string& p) {
    std::error_code ec;
    // The error_code form reports a path that cannot be examined as false instead of throwing.
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

struct Line {
    std::vector<TextRun> runs;
    int width = 0;
};

}  // namespace

TextRasterizer& TextRasterizer::Instance() {
    static TextRasterizer instance;
    return instance;
}

TextRasterizer::TextRasterizer() {
    regular_ = Find(false);
    boldPath_ = Find(true);
}

// SDL_ttf starts with the first text laid out: a run that shows no text never loads it.
bool TextRasterizer::Initialise() {
    // Only the first call tries to start the library. After a failure, later calls return false
    // without trying or logging again.
    if (!tried_) {
        tried_ = true;
        std::string why;
        if (!sdl::Open(SCREW_LIBRARY_SDL_TTF, &why)) {
            Log::Error("SDL_ttf: {}", why);
            return false;
        }
        // If SDL_ttf is already running, it is used as it is and not started a second time.
        initialised_ = TTF_WasInit() || TTF_Init() == 0;
        if (!initialised_) Log::Error("SDL_ttf: {}", TTF_GetError());
    }
    return initialised_;
}

TextRasterizer::~TextRasterizer() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

std::string TextRasterizer::Find(bool bold) const {
    const std::string name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    // The first existing file wins. The last entry is the regular face even for bold, so bold text
    // still finds a font where only that file is installed.
    const std::string candidates[] = {
        fontFolder_.empty() ? std::string() : (std::filesystem::path(fontFolder_) / name).string(),
        "content/fonts/" + name,
        "/usr/share/fonts/truetype/dejavu/" + name,
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    for (const std::string& c : candidates)
        if (Exists(c)) return c;
    return {};
}

void TextRasterizer::SetFontFolder(const std::string& folder) {
    fontFolder_ = folder;
    regular_ = Find(false);
    boldPath_ = Find(true);
    // The cache key holds no path, so fonts opened from the old folder would otherwise go on being
    // used.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
}

bool TextRasterizer::SetFontPath(const std::string& path) {
    // A missing file is refused before anything changes, and the current font stays. An empty path
    // passes and removes the override.
    if (!path.empty() && !Exists(path)) return false;
    override_ = path;
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    return true;
}

const std::string& TextRasterizer::fontPath() {
    return override_.empty() ? regular_ : override_;
}

bool TextRasterizer::available() {
    // The path is checked first, so SDL_ttf is not loaded when there is no font to open.
    return !fontPath().empty() && Initialise();
}

TTF_Font* TextRasterizer::Font(int pixelSize, bool bold) {
    if (!Initialise()) return nullptr;
    // Clamping comes before the key is made, so sizes 600 and 512 share one font and 0 is treated
    // as 1.
    pixelSize = std::clamp(pixelSize, 1, 512);
    // An override is a single file for both weights; dropping the flag keeps it from being opened
    // twice at one size.
    if (!override_.empty()) bold = false;
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string& path =
        !override_.empty() ? override_ : (bold && !boldPath_.empty() ? boldPath_ : regular_);
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!font && !path.empty()) Log::Error("font {}: {}", path, TTF_GetError());
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failed open is stored as null too, so it is tried and logged once per key until the cache
    // is cleared.
    fonts_[key] = font;
    return font;
}

static std::vector<Line> Layout(TTF_Font* font, TTF_Font* boldFont, const std::string& text, bool richText) {
    std::vector<TextRun> runs;
    if (richText) {
        runs = ParseRichText(text);
    } else {
        size_t start = 0;
        // Runs one step past the end to flush the last piece. Each newline becomes a run of its
        // own, so "a\n\nb" gives three lines, the middle one empty.
        for (size_t i = 0; i <= text.size(); ++i)
            if (i == text.size() || text[i] == '\n') {
                if (i > start) runs.push_back({text.substr(start, i - start)});
                if (i < text.size()) runs.push_back({"\n"});
                start = i + 1;
            }
    }
    // Starting with one line keeps lines.back() valid, and empty text counts as one line.
    std::vector<Line> lines(1);
    for (TextRun& r : runs) {
        if (r.text == "\n") {
            lines.emplace_back();
            continue;
        }
        TTF_Font* f = r.bold && boldFont ? boldFont : font;
        int w = 0, h = 0;
        TTF_SetFontStyle(f, r.strike ? TTF_STYLE_STRIKETHROUGH : TTF_STYLE_NORMAL);
        TTF_SizeUTF8(f, r.text.c_str(), &w, &h);
        // The font is shared through the cache, so the style is put back; otherwise the next text
        // would be struck through as well.
        TTF_SetFontStyle(f, TTF_STYLE_NORMAL);
        lines.back().width += w;
        lines.back().runs.push_back(std::move(r));
    }
    return lines;
}

Vector2 TextRasterizer::Measure(const std::string& text, int pixelSize, bool richText, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return {};
    // Bold runs are measured with the bold font, or with the base font if that is null. Empty text
    // measures 0 wide and one line high.
    auto lines = Layout(font, Font(pixelSize, true), text, richText);
    int w = 0;
    for (const Line& l : lines) w = std::max(w, l.width);
    return {static_cast<float>(w),
            static_cast<float>(TTF_FontLineSkip(font) * static_cast<int>(lines.size()))};
}

TextImage TextRasterizer::Render(const std::string& text, int pixelSize, Color color, bool richText,
                                 bool bold, int lineAlign) {
    TextImage out;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return out;
    TTF_Font* boldFont = Font(pixelSize, true);
    auto lines = Layout(font, boldFont, text, richText);
    int width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    out.lineHeight = TTF_FontLineSkip(font);
    out.ascent = TTF_FontAscent(font);
    out.lineCount = static_cast<int>(lines.size());
    int height = out.lineHeight * out.lineCount;
    // The line metrics are already filled in here, so text without width still reports its height
    // and line count along with an empty image.
    if (width <= 0 || height <= 0) return out;
    out.image.Resize(width, height);
    for (size_t li = 0; li < lines.size(); ++li) {
        // In an image 100 wide, a line of 60 starts at 0, 20 or 40 for alignment 0, 1 or 2.
        int pen = (width - lines[li].width) * std::clamp(lineAlign, 0, 2) / 2;
        for (const TextRun& r : lines[li].runs) {
            TTF_Font* f = r.bold && boldFont ? boldFont : font;
            TTF_SetFontStyle(f, r.strike ? TTF_STYLE_STRIKETHROUGH : TTF_STYLE_NORMAL);
            // Drawn in white because only the alpha is read below; the colour comes from the run
            // or from the caller.
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, r.text.c_str(), SDL_Color{255, 255, 255, 255});
            TTF_SetFontStyle(f, TTF_STYLE_NORMAL);
            if (!s) continue;
            SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            if (!conv) continue;
            Color c = r.hasColor ? r.color : color;
            int y0 = static_cast<int>(li) * out.lineHeight;
            for (int y = 0; y < conv->h && y0 + y < height; ++y) {
                // Rows are stepped by pitch, since SDL may pad them beyond four bytes per pixel.
                const auto* row =
                    static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch;
                for (int x = 0; x < conv->w && pen + x < width; ++x) {
                    float a = row[x * 4 + 3] / 255.0f * Clamp01(c.a);
                    if (a <= 0) continue;
                    Pixel src{static_cast<uint8_t>(std::lround(Clamp01(c.r) * a * 255)),
                              static_cast<uint8_t>(std::lround(Clamp01(c.g) * a * 255)),
                              static_cast<uint8_t>(std::lround(Clamp01(c.b) * a * 255)),
                              static_cast<uint8_t>(std::lround(a * 255))};
                    Pixel& d = out.image.at(pen + x, y0 + y);
                    int inv = 255 - src.a;
                    // Source-over for premultiplied pixels; adding 127 rounds the division. Alpha
                    // 128 over 255 gives 128 + 127 = 255, and no channel can exceed 255 because a
                    // source colour is never larger than its alpha.
                    d = {static_cast<uint8_t>(src.r + (d.r * inv + 127) / 255),
                         static_cast<uint8_t>(src.g + (d.g * inv + 127) / 255),
                         static_cast<uint8_t>(src.b + (d.b * inv + 127) / 255),
                         static_cast<uint8_t>(src.a + (d.a * inv + 127) / 255)};
                }
            }
            pen += conv->w;
            SDL_FreeSurface(conv);
        }
    }
    return out;
}

}  // namespace engine::render
