#pragma once
// The popup the live-event framework opens for the pass: it hands out what a finished season
// left unclaimed, or opens the main panel, or tells a player below the season's level when the
// pass opens. Its panels come from the current theme's templates on first use. Also the two
// explaining panels with their staggered pop-in.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "game/events/framework/ui/GameEventPopup.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace engine::ui {
class Graphic;
class Image;
class Text;
}  // namespace engine::ui
class MissionPassPopup;
class MissionPassPopupNotEnoughLevel;
struct MissionPassConfigData;

// The info panel and the bonus bank panel: an overlay, objects popped in one after the other and
// a description last.
class MissionPassPanelInfo : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> imageOverlay;
    std::vector<engine::Ref<engine::Transform>> images;
    std::vector<engine::Ref<engine::ui::Graphic>> maskableGraphics;
    engine::Ref<engine::ui::Text> textDescription;
    float AnimationDuration = 0.2f;
    float AnimationDurationDiff = 1;

    void Awake() override { Init(); }
    void Init();
    void SetActiveOverlay(bool isActive);
    virtual void OnEnter();
    void PlayAnimation();
    virtual void OnExit();
    void StopAnimation();
};

class MissionPassPanelBonusBankReward : public MissionPassPanelInfo {
public:
    engine::ui::UiEvent<> OnEnterTrigger;
    engine::ui::UiEvent<> OnCloseTrigger;
    void OnEnter() override;
    void OnExit() override;
};

class MissionPassEventPopup : public GameEventPopup {
public:
    static constexpr const char* kMain = "Theme{0}/MissionPassPanelMain";
    static constexpr const char* kInfo = "Theme{0}/MissionPassPanelInfo";
    static constexpr const char* kBank = "Theme{0}/MissionPassPanelBonusBankReward";
    static constexpr const char* kNotEnoughLevel = "Theme{0}/MissionPassPanelNotEnoughLevel";

    // Kept for the next showing: its main panel reuses the rows it made.
    bool AutoDestroyAfterUse() override { return false; }
    void Awake() override;
    void InitWithGameEvent(QVXGameEvent::GameEvent* owner) override;
    void OnShow() override;
    void OnDismiss() override;

    MissionPassPopup* PopupMain();
    MissionPassPanelInfo* PanelInfo();
    MissionPassPanelBonusBankReward* PanelBonusBankReward();
    MissionPassPopupNotEnoughLevel* PopupNotEnoughLevel();
    const MissionPassConfigData* _missionPassConfigData() const;

    // The main panel or the not-enough-level panel is on screen. A season's end can leave the
    // popup up with neither (its leftovers went to the claim-all panel).
    bool ShowsAPanel() const;
    void ShowPopupMain();
    void HideMainPopup();
    void ShowPopupInfo();
    void ShowPopupNotEnoughLevel();
    void Dismiss();

private:
    engine::GameObject* LoadTemplateAtPath(const std::string& path);
    // The season ended with rewards left: true when the claim-all panel took them.
    bool HandOutRewardsAfterEnd();

    engine::Ref<MissionPassPopupNotEnoughLevel> _missionPassPopupNotEnoughLevel;
    engine::Ref<MissionPassPanelInfo> _missionPassPanelInfo;
    engine::Ref<MissionPassPanelBonusBankReward> _missionPassPanelBonusBankReward;
    engine::Ref<MissionPassPopup> _missionPassPopupMain;
};
