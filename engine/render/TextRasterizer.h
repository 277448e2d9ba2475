#pragma once
// Turns (marked-up) text into an image with SDL_ttf. Fonts are looked up once per size: a font set
// by SetFontPath wins, then the font folder the game ships (SetFontFolder), then ./content/fonts,
// then DejaVu Sans from the system.

#include <map>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

// SDL_ttf's own declaration, repeated so that users need not see SDL.
typedef struct _TTF_Font TTF_Font;  // NOLINT(modernize-use-using,bugprone-reserved-identifier)

namespace engine::render {

struct TextImage {
    Image image;  // premultiplied, colours baked in
    int lineCount = 0;
    int lineHeight = 0;
    int ascent = 0;
};

class TextRasterizer {
  public:
    // The one rasteriser of the process (SDL_ttf is not thread-safe).
    static TextRasterizer& Instance();

    // Overrides the font; empty restores the search. Returns false if the file cannot be opened.
    bool SetFontPath(const std::string& path);
    const std::string& fontPath();
    // The folder of the game's own DejaVuSans.ttf and DejaVuSans-Bold.ttf (its content's fonts).
    void SetFontFolder(const std::string& folder);
    // False when no font could be found at all; Render then gives empty images.
    bool available();

    // lineAlign: 0 left, 1 centre, 2 right, for the lines of a text of several lines.
    TextImage Render(const std::string& text, int pixelSize, Color color, bool richText = true,
                     bool bold = false, int lineAlign = 0);
    // Width and height of the rendered text, without drawing it.
    Vector2 Measure(const std::string& text, int pixelSize, bool richText = true, bool bold = false);

    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

  private:
    TextRasterizer();
    bool Initialise();
    TTF_Font* Font(int pixelSize, bool bold);
    std::string Find(bool bold) const;

    bool tried_ = false, initialised_ = false;
    std::string override_;
    std::string fontFolder_;
    std::string regular_, boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

}  // namespace engine::render
