#pragma once
// A texture by resource path (or a render target's name), with the part of it to show, or a
// picture made at run time (`image`), drawn instead of the texture. While a run-time picture is
// set, or the view is `runtimeOnly`, nothing else is drawn: a picture without pixels (none, or
// destroyed) draws nothing rather than a box of the colour. The run-time picture is shared with
// whoever made it; the renderer keeps its own copy of the pixels and makes it again when the
// picture's version changes.
#include <memory>
#include <string>

#include "engine/resources/Image.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0, 0, 1, 1};
    std::shared_ptr<const engine::Image> image;
    bool runtimeOnly = false;

    // The run-time picture drawn: `image`, unless a derived view holds its picture otherwise.
    virtual const engine::Image* RuntimePicture() const { return image.get(); }
};

}  // namespace engine::ui
