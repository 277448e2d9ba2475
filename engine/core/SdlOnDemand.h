#pragma once
// SDL and its companions (SDL_ttf, SDL_image, SDL_mixer) opened on demand: every function of theirs
// this program calls is reached through an address looked up the first time that call runs, so a
// run that never opens a window, draws text, writes a picture or plays a sound never maps them, nor
// the X11, Wayland, PulseAudio and codec libraries they bring along.
//
// The build puts this header ahead of every source of a library that uses SDL (and of everything
// that links one): SDL's own headers come first, then each function's name becomes its on-demand
// call, so code calls SDL as usual. A function missing from the lists below fails the link, since
// the program does not link SDL itself. A build with SCREW_SDL_LINKED (SCREW_SDL_ON_DEMAND off, as
// on a phone, where SDL is built into the app) links SDL and calls it directly.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/core/OnDemandLibrary.h"

// The libraries by the names their ABI keeps.
#define SCREW_LIBRARY_SDL "libSDL2-2.0.so.0"
#define SCREW_LIBRARY_SDL_TTF "libSDL2_ttf-2.0.so.0"
#define SCREW_LIBRARY_SDL_IMAGE "libSDL2_image-2.0.so.0"
#define SCREW_LIBRARY_SDL_MIXER "libSDL2_mixer-2.0.so.0"
// Asked only whether the X server renders directly; SDL has it open already on X11.
#define SCREW_LIBRARY_X11 "libX11.so.6"

namespace engine::sdl {
// Whether the library can be called, opening it if need be; `why` says why not.
inline bool Open([[maybe_unused]] const char* library, [[maybe_unused]] std::string* why = nullptr) {
#ifdef SCREW_SDL_LINKED
    return true;
#else
    return ondemand::Open(library, why);
#endif
}
// Whether the library is loaded already (nothing is opened to answer).
inline bool IsOpen([[maybe_unused]] const char* library) {
#ifdef SCREW_SDL_LINKED
    return true;
#else
    return ondemand::IsOpen(library);
#endif
}
}  // namespace engine::sdl

#ifndef SCREW_SDL_LINKED

// The function itself (an lvalue, so that calls, & and decltype read as before), looked up once
// per place it is called from.
#define SCREW_ON_DEMAND(library, function)                                                            \
    (*[]() noexcept {                                                                                 \
        static const auto address =                                                                   \
            reinterpret_cast<decltype(&::function)>(::engine::ondemand::Require(library, #function)); \
        return address;                                                                               \
    }())

// SDL
#define SDL_CaptureMouse SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_CaptureMouse)
#define SDL_ComposeCustomBlendMode SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_ComposeCustomBlendMode)
#define SDL_ConvertPixels SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_ConvertPixels)
#define SDL_ConvertSurface SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_ConvertSurface)
#define SDL_ConvertSurfaceFormat SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_ConvertSurfaceFormat)
#define SDL_CreateRGBSurfaceWithFormat SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_CreateRGBSurfaceWithFormat)
#define SDL_CreateRGBSurfaceWithFormatFrom \
    SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_CreateRGBSurfaceWithFormatFrom)
#define SDL_CreateRenderer SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_CreateRenderer)
#define SDL_CreateSystemCursor SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_CreateSystemCursor)
#define SDL_CreateTexture SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_CreateTexture)
#define SDL_CreateWindow SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_CreateWindow)
#define SDL_DestroyRenderer SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_DestroyRenderer)
#define SDL_DestroyTexture SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_DestroyTexture)
#define SDL_DestroyWindow SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_DestroyWindow)
#define SDL_FillRect SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_FillRect)
#define SDL_FreeCursor SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_FreeCursor)
#define SDL_FreeSurface SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_FreeSurface)
#define SDL_GL_GetDrawableSize SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GL_GetDrawableSize)
#define SDL_GameControllerGetAxis SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GameControllerGetAxis)
#define SDL_GameControllerGetButton SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GameControllerGetButton)
#define SDL_GameControllerOpen SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GameControllerOpen)
#define SDL_GetClipboardText SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetClipboardText)
#define SDL_GetCurrentVideoDriver SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetCurrentVideoDriver)
#define SDL_GetDisplayBounds SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetDisplayBounds)
#define SDL_GetDisplayUsableBounds SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetDisplayUsableBounds)
#define SDL_GetError SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetError)
#define SDL_GetGlobalMouseState SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetGlobalMouseState)
#define SDL_GetKeyboardFocus SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetKeyboardFocus)
#define SDL_GetModState SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetModState)
#define SDL_GetMouseFocus SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetMouseFocus)
#define SDL_GetMouseState SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetMouseState)
#define SDL_GetPixelFormatName SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetPixelFormatName)
#define SDL_GetPerformanceCounter SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetPerformanceCounter)
#define SDL_GetPerformanceFrequency SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetPerformanceFrequency)
#define SDL_GetRGBA SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetRGBA)
#define SDL_GetRendererInfo SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetRendererInfo)
#define SDL_GetRendererOutputSize SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetRendererOutputSize)
#define SDL_GetTicks SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetTicks)
#define SDL_GetWindowBordersSize SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetWindowBordersSize)
#define SDL_GetWindowDisplayIndex SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetWindowDisplayIndex)
#define SDL_GetWindowFlags SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetWindowFlags)
#define SDL_GetWindowFromID SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetWindowFromID)
#define SDL_GetWindowPosition SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetWindowPosition)
#define SDL_GetWindowSize SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetWindowSize)
#define SDL_GetWindowSurface SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_GetWindowSurface)
#define SDL_HapticClose SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_HapticClose)
#define SDL_HapticOpen SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_HapticOpen)
#define SDL_HapticRumbleInit SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_HapticRumbleInit)
#define SDL_HapticRumblePlay SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_HapticRumblePlay)
#define SDL_HapticRumbleSupported SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_HapticRumbleSupported)
#define SDL_Init SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_Init)
#define SDL_InitSubSystem SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_InitSubSystem)
#define SDL_Log SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_Log)
#define SDL_MapRGBA SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_MapRGBA)
#define SDL_NumHaptics SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_NumHaptics)
#define SDL_PollEvent SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_PollEvent)
#define SDL_PushEvent SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_PushEvent)
#define SDL_QueryTexture SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_QueryTexture)
#define SDL_Quit SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_Quit)
#define SDL_QuitSubSystem SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_QuitSubSystem)
#define SDL_RenderClear SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderClear)
#define SDL_RenderCopy SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderCopy)
#define SDL_RenderFillRect SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderFillRect)
#define SDL_RenderGeometry SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderGeometry)
#define SDL_RenderGeometryRaw SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderGeometryRaw)
#define SDL_RenderGetClipRect SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderGetClipRect)
#define SDL_RenderGetScale SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderGetScale)
#define SDL_RenderGetViewport SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderGetViewport)
#define SDL_RenderIsClipEnabled SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderIsClipEnabled)
#define SDL_RenderPresent SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderPresent)
#define SDL_RenderReadPixels SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderReadPixels)
#define SDL_RenderSetClipRect SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderSetClipRect)
#define SDL_RenderSetScale SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderSetScale)
#define SDL_RenderSetViewport SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_RenderSetViewport)
#define SDL_SetClipboardText SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_SetClipboardText)
#define SDL_SetCursor SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_SetCursor)
#define SDL_SetHint SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_SetHint)
#define SDL_SetRenderDrawBlendMode SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_SetRenderDrawBlendMode)
#define SDL_SetRenderDrawColor SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_SetRenderDrawColor)
#define SDL_SetRenderTarget SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_SetRenderTarget)
#define SDL_SetTextureBlendMode SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_SetTextureBlendMode)
#define SDL_SetTextureScaleMode SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_SetTextureScaleMode)
#define SDL_SetWindowPosition SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_SetWindowPosition)
#define SDL_SetWindowSize SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_SetWindowSize)
#define SDL_ShowCursor SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_ShowCursor)
#define SDL_ShowSimpleMessageBox SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_ShowSimpleMessageBox)
#define SDL_ShowWindow SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_ShowWindow)
#define SDL_UpdateTexture SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_UpdateTexture)
#define SDL_UpdateWindowSurface SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_UpdateWindowSurface)
#define SDL_UpperBlit SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_UpperBlit)
#define SDL_UpperBlitScaled SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_UpperBlitScaled)
#define SDL_WarpMouseInWindow SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_WarpMouseInWindow)
#define SDL_WasInit SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_WasInit)
#ifndef SDL_free  // a static analyser sees SDL_free as the C library's free
#define SDL_free SCREW_ON_DEMAND(SCREW_LIBRARY_SDL, SDL_free)
#endif

// SDL_ttf
#define TTF_CloseFont SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_TTF, TTF_CloseFont)
#define TTF_FontAscent SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_TTF, TTF_FontAscent)
#define TTF_FontLineSkip SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_TTF, TTF_FontLineSkip)
#define TTF_Init SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_TTF, TTF_Init)
#define TTF_OpenFont SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_TTF, TTF_OpenFont)
#define TTF_RenderUTF8_Blended SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_TTF, TTF_RenderUTF8_Blended)
#define TTF_SetFontHinting SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_TTF, TTF_SetFontHinting)
#define TTF_SetFontStyle SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_TTF, TTF_SetFontStyle)
#define TTF_SizeUTF8 SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_TTF, TTF_SizeUTF8)
#define TTF_WasInit SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_TTF, TTF_WasInit)

// SDL_image
#define IMG_Load SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_IMAGE, IMG_Load)
#define IMG_SavePNG SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_IMAGE, IMG_SavePNG)

// SDL_mixer
#define Mix_AllocateChannels SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_MIXER, Mix_AllocateChannels)
#define Mix_CloseAudio SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_MIXER, Mix_CloseAudio)
#define Mix_FreeChunk SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_MIXER, Mix_FreeChunk)
#define Mix_HaltChannel SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_MIXER, Mix_HaltChannel)
#define Mix_OpenAudio SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_MIXER, Mix_OpenAudio)
#define Mix_PlayChannel SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_MIXER, Mix_PlayChannel)
#define Mix_QuerySpec SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_MIXER, Mix_QuerySpec)
#define Mix_QuickLoad_RAW SCREW_ON_DEMAND(SCREW_LIBRARY_SDL_MIXER, Mix_QuickLoad_RAW)

#endif  // SCREW_SDL_LINKED
