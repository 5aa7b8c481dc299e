#pragma once
// The booster selection popup "StateBoosterSelect", before a level from level number 15 (where
// Thunder unlocks): the title "LEVEL n", the play button and one toggle per pre-booster (Extra
// Time, Thunder). A switched-on pre-booster stays on from level to level while its count lasts;
// Play takes one of each switched-on pre-booster (none in an unlimited period, none for the
// tutorial's subject) and starts the level. Whoever opens it sets the statics first: why the
// level is played (Play_Placement), the analytics placements, the close button, and an action
// for the close button. The back key is ignored here.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/analytics/EventTracking.h"
#include "game/core/state/GameState.h"
#include "game/level/play/boosters/BoosterType.h"
#include "game/level/play/runner/LevelEvents.h"

class PlayButton;
class PreBoosterTutorial;
class StateBoosterSelectionNode;

class StateBoosterSelection : public GameState {
public:
    // The analytics placements of a restart and of a retry from the fail screen.
    static constexpr auto kRestartSink = EventTracking::ItemIDSink::Restart;
    static constexpr auto kRestartSource = EventTracking::ItemIDSource::Restart;
    static constexpr auto kTryAgainSink = EventTracking::ItemIDSink::TryAgain;
    static constexpr auto kTryAgainSource = EventTracking::ItemIDSource::TryAgain;

    // Per engine (PerEngine values behind the references).
    static engine::Ref<StateBoosterSelection>& Instance;
    static EventTracking::ItemIDSink& _itemIDSinkPlacement;
    static EventTracking::ItemIDSource& ItemIDSourcePlacement;
    // "play_home", "play_next", "restart" or "replay"; kept by the level runner, which reads it.
    static inline std::string& Play_Placement = engine::PerEngine<LevelEvents::Placement>().play;
    // Show the title's close button on the next entry (consumed by the entry).
    static bool& ActiveCloseButton;
    static bool& oldStateCloseButton;
    // Runs when the player leaves with the close button (then cleared).
    static std::function<void()>& CancelAction;

    static EventTracking::ItemIDSink ItemIDSinkPlacement() { return _itemIDSinkPlacement; }
    static bool OldStateCloseButton() { return oldStateCloseButton; }

    engine::Ref<::PlayButton> playButton;
    std::vector<engine::Ref<StateBoosterSelectionNode>> AllPreboosters;
    bool _neededCallCancelAction = false;
    engine::Ref<PreBoosterTutorial> _preBoosterTutorial;
    float _deltaTime = 0;

    // Unlocked, and in an unlimited period or stored on.
    static bool IsActive(BoosterType type);
    // Stores the switch, except in an unlimited period without force.
    static void SaveActiveStatus(BoosterType type, bool active, bool force);
    static void ResetAllPreboosterStatus();
    static void SCheckHistoryAndUpdateUI();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void GoBack() override { GameState::GoBack(); }
    void OnKeyBack() override {}

    void CheckHistoryAndUpdateUI();
    void UpdatePreboosterAvaiability();
    void UpdatePreboosterQuantity();
    void CheckAndResetPreboosterState();
    void CheckAndEnableTutorial();
    void CheckAndEnablePalvineBurstTutorial();
    void OnFinishPalvineBurstTutorial() {}
    void OnPlayClicked();
    void OnCloseClicked();
    // A node out of stock: hands the placements to the pre-booster shops, closes this popup and
    // opens the shop.
    void OpenShopPopup(const std::string& shopPopupName);

    static StateBoosterSelection* Create(engine::Transform* parent = nullptr,
                                         int sortingOrder = 30);

private:
    static void CopyPlacementsToShops(EventTracking::ItemIDSink sink,
                                      EventTracking::ItemIDSource source);
};
