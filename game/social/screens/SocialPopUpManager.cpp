#include "game/social/screens/SocialPopUpManager.h"

#include "engine/ui/GraphicRaycaster.h"
#include "game/core/overlays/OverlayCanvas.h"
#include "game/social/screens/PopUpSaveProgress.h"

SocialPopUpManager* SocialPopUpManager::Create(engine::Transform* parent, int sortingOrder) {
    engine::GameObject* go = CreateOverlayCanvas("SocialPopUpManager", parent, sortingOrder);
    go->AddComponent<engine::ui::GraphicRaycaster>();
    auto* manager = go->AddComponent<SocialPopUpManager>();
    manager->canvas_ = go->GetComponent<engine::ui::Canvas>();
    manager->canvas_->SetEnabled(false);
    manager->saveProgress_ = PopUpSaveProgress::Create(go->transform());
    return manager;
}

void SocialPopUpManager::Awake() { SetInstance(this); }

void SocialPopUpManager::ShowPopup(engine::GameObject& popup) {
    if (!popup.activeSelf()) ++shown_;
    popup.SetActive(true);
    if (canvas_) canvas_->SetEnabled(true);
}

void SocialPopUpManager::HidePopup(engine::GameObject& popup) {
    if (popup.activeSelf() && shown_ > 0) --shown_;
    popup.SetActive(false);
    if (canvas_ && shown_ == 0) canvas_->SetEnabled(false);
}
