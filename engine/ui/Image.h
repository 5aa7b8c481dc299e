#pragma once
// An image: a sprite named by its resource path, drawn whole, filled to fillAmount, or sliced
// (its border kept at its size while the middle stretches).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace engine::ui {

// A sprite's edges, in its pixels, that a sliced image does not stretch.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

// A sprite by resource path; size (0, 0) when not known.
struct Sprite {
    std::string path;
    Vec2 size;
    bool empty() const { return path.empty(); }
    bool operator==(const Sprite&) const = default;
};

enum class ImageType { Simple, Filled, Sliced };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // What a sliced image keeps of its sprite's edges, and how many times smaller it draws them
    // (its corners look finer).
    SpriteBorder border;
    float pixelsPerUnitMultiplier = 1;
    // A plain box of its colour on purpose (a dimmer, a backdrop, a bar). An image with neither
    // a sprite nor this mark is an authoring error and draws nothing.
    bool flatColour = false;
    // The material its effect reads; shared with the images it was set on or copied to.
    std::shared_ptr<Material> material;
    // Replaces the material with a copy of its own (an empty one without any), so that changing
    // it changes this image alone.
    void UseOwnMaterial();

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float v);
    // Sizes the rect to the sprite (anchors collapsed to anchorMin); false when the size is
    // not known.
    bool SetNativeSize();

private:
    float fillAmount_ = 1;
};

// One piece of a sliced image: where it goes as fractions of the image's rect, and which part
// of the sprite it shows (fractions, v from the bottom).
struct SlicePatch {
    Rect at;
    Rect uv;
    bool operator==(const SlicePatch&) const = default;
};
// The pieces of a sliced image of rect size `size`, bottom row first, left to right: the border
// drawn at its pixels / multiplier, shrunk in proportion where the rect is too small for it;
// pieces of no width or height are left out. One whole piece without a border or a sprite size.
std::vector<SlicePatch> SlicedPatches(Vec2 size, Vec2 spriteSize, const SpriteBorder& border,
                                      float multiplier);

}  // namespace engine::ui
