#include "game/minigames/linking/PopupController.h"

#include "engine/core/GameObject.h"
#include "game/minigames/linking/TutorialBoosterPopup.h"
#include "game/minigames/linking/TutorialPopup.h"

void PopupController::SetPopup(PopupName name, GamePopup* popup) {
    m_ListPopup[static_cast<size_t>(name)] = engine::Ref<GamePopup>(popup);
}

GamePopup* PopupController::GetPopup(PopupName name) const {
    const auto i = static_cast<size_t>(name);
    return i < kCount ? m_ListPopup[i].get() : nullptr;
}

engine::Transform* PopupController::GetPopupTranform(PopupName name) const {
    GamePopup* p = GetPopup(name);
    return p ? &p->transform() : nullptr;
}

void PopupController::LoadPopup(PopupName name, GamePopup::TypePopup typePopup) {
    if (GamePopup* p = GetPopup(name)) p->Open(true, typePopup);
}

void PopupController::ClosePopup(PopupName name) {
    if (GamePopup* p = GetPopup(name)) p->Close(true);
}

void PopupController::LoadPopupTutorial(PopupName name, int typeTutorial,
                                        GamePopup::TypePopup typePopup) {
    if (auto* tutorial = dynamic_cast<TutorialPopup*>(GetPopup(name)))
        tutorial->SetSourceVideoClip(static_cast<TutorialPopup::TypeTutorial>(typeTutorial));
    LoadPopup(name, typePopup);
}

void PopupController::LoadPopupTutorialBooster(PopupName name, int typeTutorialBooster,
                                               GamePopup::TypePopup typePopup) {
    if (auto* tutorial = dynamic_cast<TutorialBoosterPopup*>(GetPopup(name))) {
        if (typeTutorialBooster < 0 || typeTutorialBooster > 3) return;
        tutorial->setTutorialBooster(
            static_cast<TutorialBoosterPopup::TypeTutorialBooster>(typeTutorialBooster));
    }
    LoadPopup(name, typePopup);
}
