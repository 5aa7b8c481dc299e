#pragma once
// The linking game's popups by name.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/base/Singleton.h"
#include "game/minigames/linking/GamePopup.h"
#include "game/minigames/linking/LinkingPopup.h"

class PopupController : public AFramework::SingletonMono<PopupController> {
public:
    using PopupName = LinkingPopup;
    static constexpr size_t kCount = 12;

    void SetPopup(PopupName name, GamePopup* popup);
    // Opens the popup of that name animated; nothing when there is none.
    void LoadPopup(PopupName name, GamePopup::TypePopup typePopup);
    void ClosePopup(PopupName name);
    GamePopup* GetPopup(PopupName name) const;
    engine::Transform* GetPopupTranform(PopupName name) const;
    // Gives the tutorial popup its kind, then opens it.
    void LoadPopupTutorial(PopupName name, int typeTutorial, GamePopup::TypePopup typePopup);
    // Gives the booster tutorial its booster, then opens it.
    void LoadPopupTutorialBooster(PopupName name, int typeTutorialBooster,
                                  GamePopup::TypePopup typePopup);
    void CloseAllPopup() {}
    void Start() override {}

private:
    std::array<engine::Ref<GamePopup>, kCount> m_ListPopup;
    std::vector<engine::Ref<GamePopup>> _showingPopups;
};
