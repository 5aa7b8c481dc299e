#pragma once
// Pictures as file bytes: decoding any format the image library reads (JPEG, PNG) into a
// run-time Image of the picture's own size, and encoding an Image as JPEG or PNG. Bytes that do not
// decode, or a picture larger than Image::kMaxSide, give none; so does an encoder failure.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/resources/Image.h"

namespace engine {

class ImageCodec {
public:
    // The quality JPEG encoding uses unless told otherwise (1 to 100).
    static constexpr int kDefaultJpegQuality = 75;

    static std::shared_ptr<Image> Decode(std::span<const uint8_t> bytes);
    static std::optional<std::vector<uint8_t>> EncodeJpeg(const Image& image,
                                                          int quality = kDefaultJpegQuality);
    static std::optional<std::vector<uint8_t>> EncodePng(const Image& image);
    // The PNG written to the file (atomically); false when encoding or writing fails.
    static bool SavePng(const Image& image, const std::filesystem::path& path);
};

}  // namespace engine
