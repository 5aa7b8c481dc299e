#pragma once
// The clear popup's part for the main mode: the progress toward the next tile unlock, and the
// home-only layout when a chest or a live event waits at home.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/screens/level_end/StateClearHelper.h"

class StateClearHelperMain : public StateClearHelper {
public:
    static constexpr float kPanelHeight = 720;
    static constexpr float kPanelHeightWithHome = 854;

    // The main mode's own objects, as the clear popup's builder made them.
    struct MainParts {
        engine::GameObject* hasPackToUnlockPart = nullptr;
        engine::GameObject* noPackToUnlockPart = nullptr;
        engine::ui::Button* buttonHome = nullptr;
        engine::RectTransform* panelImage = nullptr;
        engine::ui::Text* textDescription = nullptr;
    };
    void Wire(const Parts& parts, const MainParts& mainParts);
    engine::ui::Button* HomeButton() const { return buttonHome.get(); }

    void OnShow() override;
    void OnHide() override { StateClearHelper::OnHide(); }

    // A reward waits at home: a full star chest, a due level chest, or a live event asking.
    static bool RewardWaitsAtHome();
    void IncreaseProgressAnimation();

    // Read by tests; written only through Wire.
    engine::Ref<engine::GameObject> HasPackToUnlockPart;
    engine::Ref<engine::GameObject> NoPackToUnlockPart;
    engine::Ref<engine::ui::Button> buttonHome;
    engine::Ref<engine::RectTransform> panelImage;
    engine::Ref<engine::ui::Text> textDescription;
};
