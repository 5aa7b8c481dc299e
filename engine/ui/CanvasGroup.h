#pragma once
// Alpha, interactability and raycast blocking for an object and everything under it. Values
// multiply (alpha) or combine with "and" down the hierarchy, up to a group with
// ignoreParentGroups.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Over the enabled groups on the object and its ancestors.
    static float EffectiveAlpha(const GameObject& go);
    static bool EffectiveInteractable(const GameObject& go);
    static bool EffectiveBlocksRaycasts(const GameObject& go);

    // Whether the interactability any control could see may have changed since the last call
    // by a group: one switched on or off, or its interactable or ignoreParentGroups changed.
    // MarkInteractionChanged makes the next call say yes. A move in the hierarchy is not
    // counted: the controls see that from their own ancestors.
    static bool TakeInteractionChange();
    static void MarkInteractionChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool seenInteractable_ = true;
    bool seenIgnoreParents_ = false;
};

}  // namespace engine::ui
