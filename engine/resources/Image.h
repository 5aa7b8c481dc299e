#pragma once
// A picture made at run time (not loaded from the assets folder): width x height pixels of four
// 8-bit channels, kept in memory only. Row 0 is the bottom row, as the engine's textures read;
// pixels are stored row by row from there. Create refuses sizes below 1 or above kMaxSide per
// side; Destroy frees the pixels at once (the image then reads as 0 x 0). Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
};

class Image {
public:
    static constexpr int kMaxSide = 8192;

    // A transparent black image, or none for a size out of range.
    static std::shared_ptr<Image> Create(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Channels as floats in [0, 1]; a cell off the image reads the nearest edge pixel.
    Color GetPixel(int x, int y) const;
    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);  // off the image: nothing
    std::span<const Color32> GetPixels32() const { return pixels_; }
    // The whole picture at once; false (and nothing changed) unless it holds width x height.
    bool SetPixels32(std::span<const Color32> pixels);

    void Destroy();

    // Changes with every change of the pixels or the size, and no two images (nor two states of
    // one) share a value: a drawn copy of the picture is current while this stays the same.
    uint64_t version() const { return version_; }

private:
    void Changed();

    uint64_t version_ = 0;
    int width_ = 0;
    int height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace engine
