#pragma once
// The offline-ads popup ("StateOfflineAds"): one row per reward that offline-network ads have
// earned, at most 50 waiting and 50 ready. A waiting row sends the player to the network's reward
// screen (online only); a row the network reports claimed is granted here, one per second from
// 1 s after opening, its coins and stars flying to the counters, and counted so that it is
// granted once. The home screen opens it by itself at most once per run, and only online.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/base/Hook.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class StateOfflineAds;

class StateOfflineAdsElement : public engine::Behaviour {
public:
    enum class ElementStatus { WaitToViewStore = 0, ReadyToClaim = 1, Claimed = 2 };
    static const char* StatusName(ElementStatus status);

    engine::Ref<engine::GameObject> waitToViewStoreUI;
    engine::Ref<engine::GameObject> unclaimedUIs;
    engine::Ref<engine::GameObject> claimedUIs;
    engine::Ref<engine::Transform> RootCanvas;
    engine::Vec3 RewardEffectPosition{};
    engine::Ref<engine::ui::Text> coinsText;
    engine::Ref<engine::GameObject> coinsImage;
    engine::Ref<engine::ui::Text> starsText;
    engine::Ref<engine::GameObject> starsImage;

    ElementStatus Status() const { return _elementStatus; }
    void UpdateStatus(ElementStatus status);
    void UpdateContent();
    void ClaimReward();
    void TapToViewStore();
    void PlayClaimAnimation(int coins, int stars);
    void FakeUpdateUI() { UpdateContent(); }
#ifndef NDEBUG
    // For trying the row out in a development build; nothing is bound to it.
    void FakeGetReward() { PlayClaimAnimation(50, 50); }
#endif

    // Row `index` under `parent`, for `screen` (whose ask-to-connect panel a tap offline opens).
    static StateOfflineAdsElement* Create(engine::Transform& parent, StateOfflineAds* screen,
                                          int index);

private:
    engine::Routine FitTexts();
    engine::Vec3 StartPoint(const engine::GameObject* image) const;

    engine::Ref<StateOfflineAds> _screen;  // raises the ask-to-connect panel
    ElementStatus _elementStatus = ElementStatus::WaitToViewStore;
};

class StateOfflineAds : public GameState {
public:
    // The home screen's chest progress, refreshed after stars were granted.
    static inline Hook<void()> UpdateHomeProgressChest;

    static constexpr float kGrantInterval = 1.0f;
    static constexpr float kStarDelay = 0.3f;

    engine::Ref<engine::Transform> stateOfflineAdsElementParent;
    engine::Ref<engine::GameObject> askUserToConnectInternetPanel;
    std::vector<engine::Ref<StateOfflineAdsElement>> stateOfflineAdsElements;
    int RewardsRemaining = 0;

    static bool NeedToShowPopup();
    static bool IsConnectedToInternet();
    static bool DidShowPopupInThisSession();
    static bool IsPresenting();
    static bool NeedToUpdateStarChest();
    static void SetNeedToUpdateStarChest(bool on);

    void Init() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnCloseClicked();
    void SetActiveAskUserToConnectInternetPanel(bool isActive);
    void UpdateElementList(bool whileOpeningPopup);

    static StateOfflineAds* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    void OnUserClaimedRewards(const std::vector<std::string>& ids);
    void ObserveNetwork();
    void ClaimLater(StateOfflineAdsElement* row, float delay);

    int _networkToken = 0;
    int _observerToken = 0;
    // Grants waiting for their second; leaving cancels them, so that a visit grants only what
    // it showed being granted.
    std::vector<engine::TweenHandle> _pendingGrants;
};
