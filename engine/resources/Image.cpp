#include "engine/resources/Image.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> lastVersion{0};
}  // namespace

void Image::Changed() { version_ = ++lastVersion; }

std::shared_ptr<Image> Image::Create(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return nullptr;
    auto image = std::make_shared<Image>();
    image->width_ = width;
    image->height_ = height;
    image->pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{});
    image->Changed();
    return image;
}

Color32 Image::GetPixel32(int x, int y) const {
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

Color Image::GetPixel(int x, int y) const {
    const Color32 c = GetPixel32(x, y);
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

void Image::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
    Changed();
}

bool Image::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != pixels_.size()) return false;
    std::copy(pixels.begin(), pixels.end(), pixels_.begin());
    Changed();
    return true;
}

void Image::Destroy() {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = 0;
    height_ = 0;
    Changed();
}

}  // namespace engine
