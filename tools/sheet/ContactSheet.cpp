/*
 * Tiles screenshots into numbered PNG pages, loading one picture at a time and writing a page
 * before starting the next. The first picture of a page fixes the cell size, and later ones are
 * stretched to fit it. An empty list gives no pages.
 */
#include "tools/sheet/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace sheet {

std::vector<std::string> WriteContactSheets(const std::vector<Tile>& tiles, const std::string& outPrefix,
                                            int columns, int perPage, float scale) {
    std::vector<std::string> pages;
    constexpr int kGap = 8;
    // Both perPage and columns must be above zero: one advances this loop, the other is a divisor.
    // With 25 tiles and perPage 12 the pages hold 12, 12 and 1.
    for (size_t first = 0; first < tiles.size(); first += static_cast<size_t>(perPage)) {
        const size_t count = std::min(tiles.size() - first, static_cast<size_t>(perPage));
        SDL_Surface* page = nullptr;
        int tileW = 0, tileH = 0;
        for (size_t i = 0; i < count; ++i) {
            const Tile& tile = tiles[first + i];
            SDL_Surface* shot = IMG_Load(tile.png.c_str());
            if (!shot) throw std::runtime_error(tile.png + ": cannot be read (" + IMG_GetError() + ")");
            if (!page) {
                tileW = static_cast<int>(static_cast<float>(shot->w) * scale);
                tileH = static_cast<int>(static_cast<float>(shot->h) * scale);
                // Rounds up, so a part-filled row still gets its height: 10 tiles in 4 columns
                // give (10 + 3) / 4 = 3 rows.
                const int rows = static_cast<int>((count + static_cast<size_t>(columns) - 1) /
                                                  static_cast<size_t>(columns));
                page =
                    SDL_CreateRGBSurfaceWithFormat(0, columns * (tileW + kGap) + kGap,
                                                   rows * (tileH + kGap) + kGap, 32, SDL_PIXELFORMAT_RGBA32);
                SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, 60, 52, 46, 255));
            }
            // Fills row by row: with 4 columns and 270 by 480 cells, tile 5 lands in column 1, row
            // 1, at x 8 + 278 = 286 and y 8 + 488 = 496.
            SDL_Rect at{kGap + static_cast<int>(i % static_cast<size_t>(columns)) * (tileW + kGap),
                        kGap + static_cast<int>(i / static_cast<size_t>(columns)) * (tileH + kGap), tileW,
                        tileH};
            SDL_Surface* converted = SDL_ConvertSurface(shot, page->format, 0);
            SDL_BlitScaled(converted, nullptr, page, &at);
            SDL_FreeSurface(converted);
            SDL_FreeSurface(shot);
        }
        // The list grows after a successful save, so its size plus one is the next page number,
        // starting at 1.
        const std::string path = outPrefix + std::to_string(pages.size() + 1) + ".png";
        const int status = IMG_SavePNG(page, path.c_str());
        SDL_FreeSurface(page);
        if (status != 0) throw std::runtime_error(path + ": cannot be written (" + IMG_GetError() + ")");
        pages.push_back(path);
    }
    return pages;
}

}  // namespace sheet
