#include "engine/render/OffscreenTarget.h"

#include <SDL.h>

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
// SDL surfaces run top row first, images bottom row first.
std::vector<Color32> FlipRows(std::span<const Color32> pixels, int width, int height) {
    std::vector<Color32> out(pixels.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * width, width,
                    out.begin() + static_cast<ptrdiff_t>(height - 1 - y) * width);
    return out;
}
}  // namespace

std::shared_ptr<Image> OffscreenTarget::DrawScaled(const Image& source, int width, int height) {
    auto result = Image::Create(width, height);
    if (!result || source.width() < 1 || source.height() < 1) return nullptr;
    // RGBA32 lays a pixel out in memory as R, G, B, A on any machine: Color32's order.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     source.width(), source.height())
                 : nullptr;
    bool ok = texture != nullptr;
    if (ok) {
        const auto rows = FlipRows(source.GetPixels32(), source.width(), source.height());
        ok = SDL_UpdateTexture(texture, nullptr, rows.data(),
                               source.width() * static_cast<int>(sizeof(Color32))) == 0;
    }
    if (ok) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderClear(renderer);
        ok = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0;
    }
    std::vector<Color32> read(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (ok) {
        SDL_RenderPresent(renderer);
        ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, read.data(),
                                  width * static_cast<int>(sizeof(Color32))) == 0;
    }
    if (!ok) Log::Error("OffscreenTarget - cannot draw: ", SDL_GetError());
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (!ok) return nullptr;
    result->SetPixels32(FlipRows(read, width, height));
    return result;
}

}  // namespace engine
