#include "game/shop/StateShopBooster.h"

#include <memory>

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/boosters/CoinPart.h"
#include "game/level/play/boosters/ComboBar.h"
#include "game/level/play/runner/GameManager.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/level/StateGame.h"
#include "game/shop/ShopPopupLayout.h"
#include "game/shop/StateShop.h"

void StateShopBooster::OnEnter(bool isAnim) {
    if (coinPart) coinPart->UpdateCoinText();
    GameState::OnEnter(isAnim);
}

void StateShopBooster::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    StateShop::UpdateCoinText(0);
}

void StateShopBooster::OnBuyClicked() {
    const Offer offer = GetOffer();
    if (GameData::GetGem() < offer.price) {
        // The coin shop opens over this popup, which stays open under it.
        StateShop::ShowShop();
        return;
    }
    BoosterTypeExtensions::Increase(offer.booster, offer.quantity);
    GameData::IncreaseGem(-offer.price, offer.spendLabel);
    EventTracking::BoosterTrackingHelper::TrackBuy(offer.itemType, Source(), Sink(), offer.quantity,
                                                   offer.price, GameData::GetCurrentLevel() + 1,
                                                   false);
    TrackingManager::TrackEvent(offer.analyticsEvent);
    if (!coinPart) {
        AfterBuy();
        return;
    }
    coinPart->IncreaseGemAndCallAction(-offer.price, engine::Bound(this, [this] { AfterBuy(); }));
}

void StateShopInLevel::OnEnter(bool isAnim) {
    StateShopBooster::OnEnter(isAnim);
    isBuying = false;
}

void StateShopInLevel::OnCloseClicked() {
    StateManager* states = StateManager::I();
    if (states) states->ExitPopUp();
    if (GameManager* level = GameManager::Existing()) level->OnResume();
    ComboBar::ResumeCombo();
    const BoosterType booster = GetOffer().booster;
    const int quantity = GetOffer().quantity;
    if (!isBuying) {
        if (StateGame* game = StateGame::Current()) game->OnBoosterChange(booster);
        return;
    }
    // The gain plays once this popup has faded out.
    engine::Tweens::DelayedCall(FadeOutDuration(), [booster, quantity] {
        if (StateGame* game = StateGame::Current()) game->DoAnimIncreaseBooster(booster, quantity);
    }).Clock(engine::TweenClock::Real);
}

void StateShopPreLevel::ReopenSelection(bool handBackPlacements) {
    engine::Log::Info("-------- ExitPopup");
    StateManager* states = StateManager::I();
    if (states) states->ExitPopUp();
    StateBoosterSelection::ActiveCloseButton = StateBoosterSelection::oldStateCloseButton;
    if (handBackPlacements) {
        StateBoosterSelection::_itemIDSinkPlacement = BoosterShopPlacements::ItemIDSinkPlacement;
        StateBoosterSelection::ItemIDSourcePlacement = BoosterShopPlacements::ItemIDSourcePlacement;
    }
    if (states) states->LoadPopup("StateBoosterSelect");
    StateBoosterSelection::SCheckHistoryAndUpdateUI();
}

template <class T>
T* StateShopBooster::Build(const std::string& name, const std::string& title,
                           const std::string& sprite, const std::string& caption,
                           engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<T>(name, parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Background", {0, 0}, {860, 900}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 390}, title, [popup] { popup->OnCloseClicked(); });
    popup->coinPart = ShopCoinPart(panel, {0, 240});
    L::Picture(panel, "BoosterIcon", "Sprites/UI/" + sprite, {0, 40}, {220, 220});
    L::Label(panel, "Quantity", "x3", {130, -50}, {140, 80}, 60);
    L::Button(panel, "ButtonBuy", caption, {0, -260}, {420, 130},
              [popup] { popup->OnBuyClicked(); });
    return popup;
}

StateShopHint* StateShopHint::Create(engine::Transform* parent, int sortingOrder) {
    return Build<StateShopHint>("StateShopHint", "HINT", "BoosterHint", "90", parent, sortingOrder);
}
StateShopFreeze* StateShopFreeze::Create(engine::Transform* parent, int sortingOrder) {
    return Build<StateShopFreeze>("StateShopFreeze", "FREEZE", "BoosterFreeze", "90", parent,
                                  sortingOrder);
}
StateShopExtraBox* StateShopExtraBox::Create(engine::Transform* parent, int sortingOrder) {
    return Build<StateShopExtraBox>("StateShopExtraBox", "EXTRA BOX", "BoosterExtraBox", "90",
                                    parent, sortingOrder);
}
StateShopTileReturn* StateShopTileReturn::Create(engine::Transform* parent, int sortingOrder) {
    return Build<StateShopTileReturn>("StateShopTileReturn", "TILE RETURN", "BoosterTileReturn",
                                      "90", parent, sortingOrder);
}
StateShopThunder* StateShopThunder::Create(engine::Transform* parent, int sortingOrder) {
    return Build<StateShopThunder>("StateShopThunder", "THUNDER", "booster_thunder", "190", parent,
                                   sortingOrder);
}
StateShopTime* StateShopTime::Create(engine::Transform* parent, int sortingOrder) {
    return Build<StateShopTime>("StateShopTime", "EXTRA TIME", "booster_extra_time", "290", parent,
                                sortingOrder);
}
StateShopMagnet* StateShopMagnet::Create(engine::Transform* parent, int sortingOrder) {
    return Build<StateShopMagnet>("StateShopMagnet", "MAGNET", "BoosterMagnet", "190", parent,
                                  sortingOrder);
}
