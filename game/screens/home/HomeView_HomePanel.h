#pragma once
// The Home page of the bottom bar, and the interstitial rule of the merge mode: the merge
// board raises an event on every merge of two objects, and an interstitial may show when both
// merge cool-downs are over and the rule's tests hold. The map of the tests is both the
// decision and what analytics get.
#include <memory>
#include <optional>

#include "game/ads/AdsType.h"
#include "game/core/so/GameEvent.h"
#include "game/screens/home/IItemBottomListener.h"

class HomeView_HomePanel : public IItemBottomListener {
public:
    std::shared_ptr<SoSystem::GameEvent> OnStartOpen;
    std::shared_ptr<SoSystem::GameEvent> OnExited;
    std::shared_ptr<SoSystem::GameEvent> OnTwoObjectsMerged;

    // The merge mode is open.
    static bool IsVeradEvezuShowing();

    void Awake() override;
    void OnDestroy() override;
    void DidPresent() override;

    void OnOpenVeradEvezu(const std::optional<SoSystem::EventArgs>& args);
    void OnCloseVeradEvezu(const std::optional<SoSystem::EventArgs>& args);
    void OnTwoObjectsMerge(const std::optional<SoSystem::EventArgs>& args);

    static bool EnoughCDTimeToShowInterGeneralMergeGame();
    static bool CanShowIntersGameMergeGame();
    // Stops at the first failed test; only the tests made are written into the map.
    static bool VeradEvezuCheckCanShowInterWhenMatch(AdCheckMap* map);
};
