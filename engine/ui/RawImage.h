#pragma once
// A texture by resource path (or a render target's name), with the part of it to show.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0, 0, 1, 1};
};

}  // namespace engine::ui
