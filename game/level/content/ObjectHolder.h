#pragma once
// Marks a scene object of the game scene as a holder of objects; it has no state of its own.
#include "engine/core/Component.h"

class ObjectHolder : public engine::Behaviour {};
