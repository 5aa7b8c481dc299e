// The SDL functions the window, the renderer, the sound output and the window's frame pacing
// call, each loaded from its library on first use (see LazyLibrary): a run that never draws or
// plays sound loads none of SDL, its TrueType and image libraries and what they depend on.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "engine/platform/LazyLibrary.h"

namespace {

engine::LazyLibrary& Sdl() {
    static engine::LazyLibrary library({"libSDL2-2.0.so.0"});
    return library;
}
engine::LazyLibrary& SdlTtf() {
    static engine::LazyLibrary library({"libSDL2_ttf-2.0.so.0"});
    return library;
}
engine::LazyLibrary& SdlImage() {
    static engine::LazyLibrary library({"libSDL2_image-2.0.so.0"});
    return library;
}

}  // namespace

TESSERA_LAZY_FUNCTION(Sdl, SDL_RWops*, SDL_AllocRW, (void), ())
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_BuildAudioCVT,
                      (SDL_AudioCVT * cvt, SDL_AudioFormat src_format, Uint8 src_channels,
                       int src_rate, SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate),
                      (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_ConvertAudio, (SDL_AudioCVT * cvt), (cvt))
TESSERA_LAZY_FUNCTION(Sdl, SDL_Surface*, SDL_ConvertSurfaceFormat,
                      (SDL_Surface * src, Uint32 pixel_format, Uint32 flags),
                      (src, pixel_format, flags))
TESSERA_LAZY_FUNCTION(Sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormat,
                      (Uint32 flags, int width, int height, int depth, Uint32 format),
                      (flags, width, height, depth, format))
TESSERA_LAZY_FUNCTION(Sdl, SDL_Renderer*, SDL_CreateRenderer,
                      (SDL_Window * window, int index, Uint32 flags), (window, index, flags))
TESSERA_LAZY_FUNCTION(Sdl, SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface),
                      (surface))
TESSERA_LAZY_FUNCTION(Sdl, SDL_Texture*, SDL_CreateTexture,
                      (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
                      (renderer, format, access, w, h))
TESSERA_LAZY_FUNCTION(Sdl, SDL_Texture*, SDL_CreateTextureFromSurface,
                      (SDL_Renderer * renderer, SDL_Surface* surface), (renderer, surface))
TESSERA_LAZY_FUNCTION(Sdl, SDL_Window*, SDL_CreateWindow,
                      (const char* title, int x, int y, int w, int h, Uint32 flags),
                      (title, x, y, w, h, flags))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_Delay, (Uint32 ms), (ms))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_DestroyWindow, (SDL_Window * window), (window))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_FreeRW, (SDL_RWops * area), (area))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_FreeWAV, (Uint8 * audio_buf), (audio_buf))
TESSERA_LAZY_FUNCTION(Sdl, const char*, SDL_GetCurrentVideoDriver, (void), ())
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_GetDisplayUsableBounds, (int displayIndex, SDL_Rect* rect),
                      (displayIndex, rect))
TESSERA_LAZY_FUNCTION(Sdl, const char*, SDL_GetError, (void), ())
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_GetNumVideoDisplays, (void), ())
TESSERA_LAZY_FUNCTION(Sdl, SDL_Locale*, SDL_GetPreferredLocales, (void), ())
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_GetRenderDrawBlendMode,
                      (SDL_Renderer * renderer, SDL_BlendMode* blendMode), (renderer, blendMode))
TESSERA_LAZY_FUNCTION(Sdl, SDL_Texture*, SDL_GetRenderTarget, (SDL_Renderer * renderer), (renderer))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_GetRendererInfo,
                      (SDL_Renderer * renderer, SDL_RendererInfo* info), (renderer, info))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_GetRendererOutputSize,
                      (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_GetSurfaceBlendMode,
                      (SDL_Surface * surface, SDL_BlendMode* blendMode), (surface, blendMode))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_GetWindowBordersSize,
                      (SDL_Window * window, int* top, int* left, int* bottom, int* right),
                      (window, top, left, bottom, right))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))
TESSERA_LAZY_FUNCTION(Sdl, SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size))
TESSERA_LAZY_FUNCTION(Sdl, SDL_bool, SDL_IntersectRect,
                      (const SDL_Rect* A, const SDL_Rect* B, SDL_Rect* result), (A, B, result))
TESSERA_LAZY_FUNCTION(Sdl, SDL_bool, SDL_IsTextInputActive, (void), ())
TESSERA_LAZY_FUNCTION(Sdl, SDL_AudioSpec*, SDL_LoadWAV_RW,
                      (SDL_RWops * src, int freesrc, SDL_AudioSpec* spec, Uint8** audio_buf,
                       Uint32* audio_len),
                      (src, freesrc, spec, audio_buf, audio_len))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_LockTexture,
                      (SDL_Texture * texture, const SDL_Rect* rect, void** pixels, int* pitch),
                      (texture, rect, pixels, pitch))
TESSERA_LAZY_FUNCTION(Sdl, SDL_AudioDeviceID, SDL_OpenAudioDevice,
                      (const char* device, int iscapture, const SDL_AudioSpec* desired,
                       SDL_AudioSpec* obtained, int allowed_changes),
                      (device, iscapture, desired, obtained, allowed_changes))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_OpenURL, (const char* url), (url))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on),
                      (dev, pause_on))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_PollEvent, (SDL_Event * event), (event))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
TESSERA_LAZY_FUNCTION(Sdl, SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode),
                      (file, mode))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_RenderCopy,
                      (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                       const SDL_Rect* dstrect),
                      (renderer, texture, srcrect, dstrect))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_RenderCopyF,
                      (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect,
                       const SDL_FRect* dstrect),
                      (renderer, texture, srcrect, dstrect))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_RenderFillRectF,
                      (SDL_Renderer * renderer, const SDL_FRect* rect), (renderer, rect))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_RenderFlush, (SDL_Renderer * renderer), (renderer))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_RenderGeometry,
                      (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices,
                       int num_vertices, const int* indices, int num_indices),
                      (renderer, texture, vertices, num_vertices, indices, num_indices))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_RenderGetLogicalSize,
                      (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_RenderGetScale,
                      (SDL_Renderer * renderer, float* scaleX, float* scaleY),
                      (renderer, scaleX, scaleY))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_RenderGetViewport, (SDL_Renderer * renderer, SDL_Rect* rect),
                      (renderer, rect))
TESSERA_LAZY_FUNCTION(Sdl, SDL_bool, SDL_RenderIsClipEnabled, (SDL_Renderer * renderer), (renderer))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_RenderReadPixels,
                      (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels,
                       int pitch),
                      (renderer, rect, format, pixels, pitch))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_RenderSetClipRect,
                      (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_RenderSetLogicalSize, (SDL_Renderer * renderer, int w, int h),
                      (renderer, w, h))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_SetRenderDrawBlendMode,
                      (SDL_Renderer * renderer, SDL_BlendMode blendMode), (renderer, blendMode))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_SetRenderDrawColor,
                      (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
                      (renderer, r, g, b, a))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_SetRenderTarget,
                      (SDL_Renderer * renderer, SDL_Texture* texture), (renderer, texture))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_SetSurfaceBlendMode,
                      (SDL_Surface * surface, SDL_BlendMode blendMode), (surface, blendMode))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha),
                      (texture, alpha))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_SetTextureBlendMode,
                      (SDL_Texture * texture, SDL_BlendMode blendMode), (texture, blendMode))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_SetTextureColorMod,
                      (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b), (texture, r, g, b))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_SetTextureScaleMode,
                      (SDL_Texture * texture, SDL_ScaleMode scaleMode), (texture, scaleMode))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_SetWindowPosition, (SDL_Window * window, int x, int y),
                      (window, x, y))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_SetWindowSize, (SDL_Window * window, int w, int h),
                      (window, w, h))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_StartTextInput, (void), ())
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_StopTextInput, (void), ())
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_UnlockTexture, (SDL_Texture * texture), (texture))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_UpdateTexture,
                      (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
                      (texture, rect, pixels, pitch))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_UpperBlitScaled,
                      (SDL_Surface * src, const SDL_Rect* srcrect, SDL_Surface* dst,
                       SDL_Rect* dstrect),
                      (src, srcrect, dst, dstrect))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout),
                      (event, timeout))
TESSERA_LAZY_FUNCTION(Sdl, void, SDL_free, (void* mem), (mem))
TESSERA_LAZY_FUNCTION(Sdl, char*, SDL_getenv, (const char* name), (name))
TESSERA_LAZY_FUNCTION(Sdl, int, SDL_setenv, (const char* name, const char* value, int overwrite),
                      (name, value, overwrite))

TESSERA_LAZY_FUNCTION(SdlTtf, void, TTF_CloseFont, (TTF_Font * font), (font))
TESSERA_LAZY_FUNCTION(SdlTtf, int, TTF_FontHeight, (const TTF_Font* font), (font))
TESSERA_LAZY_FUNCTION(SdlTtf, int, TTF_FontLineSkip, (const TTF_Font* font), (font))
TESSERA_LAZY_FUNCTION(SdlTtf, int, TTF_Init, (void), ())
TESSERA_LAZY_FUNCTION(SdlTtf, TTF_Font*, TTF_OpenFont, (const char* file, int ptsize),
                      (file, ptsize))
TESSERA_LAZY_FUNCTION(SdlTtf, void, TTF_Quit, (void), ())
TESSERA_LAZY_FUNCTION(SdlTtf, SDL_Surface*, TTF_RenderUTF8_Blended,
                      (TTF_Font * font, const char* text, SDL_Color fg), (font, text, fg))
TESSERA_LAZY_FUNCTION(SdlTtf, int, TTF_SizeUTF8,
                      (TTF_Font * font, const char* text, int* w, int* h), (font, text, w, h))

TESSERA_LAZY_FUNCTION(SdlImage, int, IMG_Init, (int flags), (flags))
TESSERA_LAZY_FUNCTION(SdlImage, SDL_Surface*, IMG_Load, (const char* file), (file))
TESSERA_LAZY_FUNCTION(SdlImage, SDL_Surface*, IMG_Load_RW, (SDL_RWops * src, int freesrc),
                      (src, freesrc))
TESSERA_LAZY_FUNCTION(SdlImage, int, IMG_SaveJPG_RW,
                      (SDL_Surface * surface, SDL_RWops* dst, int freedst, int quality),
                      (surface, dst, freedst, quality))
TESSERA_LAZY_FUNCTION(SdlImage, int, IMG_SavePNG, (SDL_Surface * surface, const char* file),
                      (surface, file))
TESSERA_LAZY_FUNCTION(SdlImage, int, IMG_SavePNG_RW,
                      (SDL_Surface * surface, SDL_RWops* dst, int freedst), (surface, dst, freedst))
