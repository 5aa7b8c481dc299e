#pragma once
// Marks how an object takes part in the claim flourish of its ancestor (ObjectExtensions).
#include "engine/core/Component.h"

class ClaimAnimationElement : public engine::Component {
public:
    // This object's graphic is left out of the flourish and removed from the copy.
    bool IgnoreInAnimation = false;
    // The copy of this object is taken out of its layout group.
    bool AddIgnoreLayout = false;
};
