#include "engine/resources/ImageCodec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Saving appends to a growing byte vector.
struct Sink {
    std::vector<uint8_t> bytes;
};
size_t SinkWrite(SDL_RWops* ops, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<Sink*>(ops->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    sink->bytes.insert(sink->bytes.end(), p, p + size * count);
    return count;
}
Sint64 SinkSize(SDL_RWops* ops) {
    return static_cast<Sint64>(static_cast<Sink*>(ops->hidden.unknown.data1)->bytes.size());
}
Sint64 SinkSeek(SDL_RWops*, Sint64, int) { return -1; }
size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int SinkClose(SDL_RWops* ops) {
    SDL_FreeRW(ops);
    return 0;
}
}  // namespace

std::shared_ptr<Image> ImageCodec::Decode(std::span<const uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!in) return nullptr;
    Surface loaded(IMG_Load_RW(in, 1));
    if (!loaded) return nullptr;
    if (loaded->w < 1 || loaded->h < 1 || loaded->w > Image::kMaxSide ||
        loaded->h > Image::kMaxSide) {
        Log::Warning("ImageCodec - a picture of ", loaded->w, "x", loaded->h, " is refused");
        return nullptr;
    }
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return nullptr;
    auto image = Image::Create(rgba->w, rgba->h);
    if (!image) return nullptr;
    std::vector<Color32> pixels(static_cast<size_t>(rgba->w) * rgba->h);
    // Surfaces run top row first; images bottom row first.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) +
                          static_cast<size_t>(rgba->h - 1 - y) * rgba->pitch;
        std::memcpy(&pixels[static_cast<size_t>(y) * rgba->w], row,
                    static_cast<size_t>(rgba->w) * 4);
    }
    image->SetPixels32(pixels);
    return image;
}

namespace {

// The picture as a surface, top row first; none for an empty picture.
Surface ToSurface(const Image& image) {
    if (image.width() < 1 || image.height() < 1) return nullptr;
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32,
                                                   SDL_PIXELFORMAT_RGBA32));
    if (!surface) return nullptr;
    const auto pixels = image.GetPixels32();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) +
                    static_cast<size_t>(image.height() - 1 - y) * surface->pitch;
        std::memcpy(row, &pixels[static_cast<size_t>(y) * image.width()],
                    static_cast<size_t>(image.width()) * 4);
    }
    return surface;
}

// Runs the saver into a memory sink; none when it fails or writes nothing.
template <class Save>
std::optional<std::vector<uint8_t>> SaveToBytes(Save save, const char* format) {
    Sink sink;
    SDL_RWops* out = SDL_AllocRW();
    if (!out) return std::nullopt;
    out->type = SDL_RWOPS_UNKNOWN;
    out->size = SinkSize;
    out->seek = SinkSeek;
    out->read = SinkRead;
    out->write = SinkWrite;
    out->close = SinkClose;
    out->hidden.unknown.data1 = &sink;
    if (save(out) != 0 || sink.bytes.empty()) {
        Log::Warning("ImageCodec - ", format, " encoding failed: ", IMG_GetError());
        return std::nullopt;
    }
    return std::move(sink.bytes);
}

}  // namespace

std::optional<std::vector<uint8_t>> ImageCodec::EncodeJpeg(const Image& image, int quality) {
    Surface surface = ToSurface(image);
    if (!surface) return std::nullopt;
    return SaveToBytes(
        [&](SDL_RWops* out) {
            return IMG_SaveJPG_RW(surface.get(), out, 1, std::clamp(quality, 1, 100));
        },
        "JPEG");
}

std::optional<std::vector<uint8_t>> ImageCodec::EncodePng(const Image& image) {
    Surface surface = ToSurface(image);
    if (!surface) return std::nullopt;
    return SaveToBytes([&](SDL_RWops* out) { return IMG_SavePNG_RW(surface.get(), out, 1); },
                       "PNG");
}

bool ImageCodec::SavePng(const Image& image, const std::filesystem::path& path) {
    const auto bytes = EncodePng(image);
    return bytes && Files::WriteBytesAtomic(path, *bytes);
}

}  // namespace engine
