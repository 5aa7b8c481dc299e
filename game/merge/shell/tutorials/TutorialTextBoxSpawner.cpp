/*
 * Takes a box from the pool, then resets the parent, scale, position, size and background that an
 * earlier use may have changed. Any missing piece on the way to the box component gives null.
 */
#include "game/merge/shell/tutorials/TutorialTextBoxSpawner.h"

#include "game/merge/core/toolkit/MultiplePools.h"

namespace MergeGame {

TutorialTextBox* TutorialTextBoxSpawner::RequestTutorialTextBox(const std::string& content,
                                                                engine::Vec3 screenPosition,
                                                                engine::Vec2 size) {
    if (!_tutorialTextBoxTemplate) return nullptr;
    engine::GameObject* object =
        MultiplePools::Instance()->SpawnObject(_tutorialTextBoxTemplate.get(), kPoolSize, false);
    if (!object) return nullptr;
    auto* box = object->GetComponent<TutorialTextBox>();
    if (!box) return nullptr;
    // This fit still uses the box's old size, hence the second one at the end.
    box->SetContent(content);
    engine::Transform* parent = _textBoxParent.get();
    if (parent) object->transform().SetParent(parent, false);
    object->transform().SetLocalScale({1, 1, 1});
    if (engine::RectTransform* rt = object->rectTransform()) {
        // Centred on the parent, so the anchored position is the local position.
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->SetAnchoredPosition({screenPosition.x, screenPosition.y});
        // The anchored position carries only x and y, so the local position is read back and z
        // replaced alone.
        const engine::Vec3 local = rt->localPosition();
        rt->SetLocalPosition({local.x, local.y, screenPosition.z});
        rt->SetSizeDelta(size);
    } else {
        object->transform().SetLocalPosition(screenPosition);
    }
    // An earlier user of the pooled box may have hidden it.
    box->SetBgVisible(true);
    box->FitContent();  // for the box's size
    return box;
}

}  // namespace MergeGame
