// Shows the gallery scene in a window (or headless) and writes screenshots:
//   gallery_viewer [--headless] [--size W H] [--frames N] [--screenshot FRAME PATH]...
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include "Gallery.h"

// Exits with 2 for a bad option, 1 if SDL, the gallery or a screenshot fails, and 0 otherwise. An
// option short of its values fails its argument count check and is reported as unknown.
int main(int argc, char** argv) {
    engine::render::RendererOptions o;
    o.headless = false;
    o.width = o.windowWidth = 540;
    o.height = o.windowHeight = 960;
    long frames = 120;
    std::vector<std::pair<long, std::string>> shots;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--headless")
            o.headless = true;
        else if (a == "--size" && i + 2 < argc)
            o.width = o.windowWidth = std::atoi(argv[++i]), o.height = o.windowHeight = std::atoi(argv[++i]);
        else if (a == "--frames" && i + 1 < argc)
            frames = std::atol(argv[++i]);
        else if (a == "--screenshot" && i + 2 < argc) {
            // The frame number is read in a statement of its own because the order in which call
            // arguments are evaluated is not fixed, and both reads advance i.
            long f = std::atol(argv[++i]);
            shots.emplace_back(f, argv[++i]);
        } else {
            std::fprintf(stderr, "unknown option %s\n", a.c_str());
            return 2;
        }
    }
    if (!o.headless && SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    try {
        gallery::Gallery g(o);
        // Frames count from 1, and shots are taken after the frame is drawn, so "--screenshot 1
        // PATH" captures the first. The gallery lives inside the try block and is destroyed before
        // SDL_Quit.
        for (long f = 1; f <= frames; ++f) {
            SDL_Event e;
            bool quit = false;
            while (!o.headless && SDL_PollEvent(&e))
                if (e.type == SDL_QUIT) quit = true;
            if (quit) break;
            g.Frame();
            for (const auto& [frame, path] : shots)
                if (frame == f && !g.renderer().Screenshot(path)) status = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gallery: %s\n", e.what());
        status = 1;
    }
    if (!o.headless) SDL_Quit();
    return status;
}
