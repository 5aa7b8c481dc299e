#pragma once
// An image: a sprite named by its resource path, drawn whole or filled to fillAmount.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace engine::ui {

// A sprite by resource path; size (0, 0) when not known.
struct Sprite {
    std::string path;
    Vec2 size;
    bool empty() const { return path.empty(); }
    bool operator==(const Sprite&) const = default;
};

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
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

}  // namespace engine::ui
