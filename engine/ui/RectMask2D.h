#pragma once
// Clips what is under it to its rect, without a graphic of its own.
#include "engine/core/Component.h"

namespace engine::ui {

class RectMask2D : public Behaviour {};

}  // namespace engine::ui
