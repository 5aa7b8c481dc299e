#pragma once
// The full-screen busy overlay: shown over the screens while the game waits for a network
// answer, for an ad to load or for the short ad break before an interstitial; also a short
// message box (Show "LOADING", then Hide with the message).
//
// Texts it knows:
//   "LOADING", "LOADING AD..."  a wait: times out after about 29 s of real time, and a later
//                               Hide shows its message for waitingTime before closing.
//   "AD BREAK..."               the ad-break panel, whose fill runs from 0.3 s to 1.2 s.
//   "TIME OUT"                  shown by the overlay itself when a wait runs out.
// Any other text is shown as it is, without time-out; only InstantHide closes it.
// All its timers run on real time, so it works while the game's time scale is 0.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class RestorePanelForOfflineAds;

class RestorePanel : public AFramework::SingletonMono<RestorePanel> {
public:
    engine::Ref<RestorePanelForOfflineAds> _restorePanelForOfflineAds;
    engine::Ref<engine::ui::Image> imgLoading;
    engine::Ref<engine::ui::Text> txtRestoreStatus;
    float speed = 10;
    float waitingTime = 2;
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> _panelTV;
    engine::Ref<engine::ui::Image> _imgProgress;

    // A wait left open closes itself with "TIME OUT" after this much real time (1,750 frames
    // at 60 frames a second).
    static constexpr float kTimeOutSeconds = 1750.0f / 60.0f;

    void Show(const std::string& text);
    // Only for a "LOADING" or "LOADING AD..." wait: shows status, closes after waitingTime.
    void Hide(const std::string& status);
    void InstantHide();
    void UpdateStatus(const std::string& status);
    void UpdateFillImage(float percent);
    // Shows the offline-ads block with the amounts (called right after Show), or hides it.
    void SetAmountForOfflineAds(int coin, int star);
    bool IsStarted() const { return isStarted; }
    bool IsShowing() const { return root && root->activeSelf(); }

    void Awake() override;
    void Update() override;

private:
    // Builds the overlay under this object when no layout was set on it.
    void BuildLayout();
    engine::Routine CloseAfter(float seconds);
    void Close();
    void HideExtraBlock();

    float timeOut = 0;
    float showAdTimer = 0;
    bool startCount = false;
    bool isStarted = false;
    engine::Ref<engine::GameObject> _extraBlock;
    engine::RoutineHandle _closing;
};
