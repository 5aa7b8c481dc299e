#include "game/shop/StateEventOffer.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerCalculator.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/shop/EventOfferEntryPoints.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/StateShop.h"
#include "game/social/screens/SocialAccountData.h"

namespace {

namespace Offer = NewFeature::EventOfferHalloween2022;
using Offer::RewardType;

}  // namespace

engine::ui::UiEvent<>& StateEventOffer::Exited() {
    struct Events {
        engine::ui::UiEvent<> exited;
    };
    return engine::PerEngine<Events>().exited;
}

void StateEventOffer::Init() {
    GameState::Init();
    if (_packParent) _packParent->SetActive(false);
}

void StateEventOffer::UpdateDataPacks() {
    const auto& all = Offer::EventOfferPackData::I().PackDatas;
    // A closed offer shows no card.
    const size_t count =
        std::min<size_t>(all.size(), static_cast<size_t>(std::max(0, TotalPack())));
    while (ListEventOfferPack2.size() < count && _packParent) {
        const int i = static_cast<int>(ListEventOfferPack2.size());
        ListEventOfferPack2.push_back(
            EventOfferPack2::Create(_packParent->transform(), "Pack" + std::to_string(i),
                                    engine::Bound(this, [this, i] { OnPackClicked(i); })));
    }
    for (size_t i = 0; i < ListEventOfferPack2.size(); ++i) {
        EventOfferPack2* card = ListEventOfferPack2[i].get();
        if (!card) continue;
        card->gameObject().SetActive(i < count);
        if (i < count) card->SetPack(all[i]);
    }
}

void StateEventOffer::UpdateUIPacks() {
    const int n = std::min(static_cast<int>(ListEventOfferPack2.size()), TotalPack());
    const int k = EventOfferIndex();
    for (int i = 0; i < n; ++i) {
        EventOfferPack2* card = ListEventOfferPack2[static_cast<size_t>(i)].get();
        if (!card) continue;
        card->UpdateUI(false);
        if (k >= 0 && i <= k)
            card->SetHideSize();
        else
            card->SetFullSize();
    }
    if (k + 1 < n)
        if (EventOfferPack2* next = ListEventOfferPack2[static_cast<size_t>(k + 1)].get())
            next->UpdateUI(true);
}

engine::Routine StateEventOffer::IdleRoutine() {
    while (_isShowing && !ListEventOfferPack2.empty()) {
        for (size_t i = 0; i < ListEventOfferPack2.size() && _isShowing; ++i) {
            EventOfferPack2* card = ListEventOfferPack2[i].get();
            const float length = card && card->gameObject().activeSelf() ? card->DoAnimIdle() : 0;
            co_await engine::Wait::RealSeconds(length > 0 ? length : 0.1f);
        }
        co_await engine::Wait::RealSeconds(1.0);
    }
}

void StateEventOffer::OnEnter(bool isAnim) {
    indexForSyncData = EventOfferIndex();
    _isShowing = true;
    _timer = 0.5f;
    if (_packParent) _packParent->SetActive(true);
    TimeFromEventHelper::OnEventExecute(AutoShowEventOffer);
    UpdateDataPacks();
    UpdateUIPacks();
    const bool withAnim = !ShouldShowWithoutAnim;
    ShouldShowWithoutAnim = false;
    GameState::OnEnter(withAnim && isAnim);
    if (CoinQuanlity) CoinQuanlity->text = std::to_string(GameData::GetGem());
    HideBannerAd();
    currentTime = 0;
    engine::Tweens::DelayedCall(this, 0.3f, [this] {
        _soundObject = AudioSystem::playEffect("Game Bonus_2_Points", 1);
        StartRoutine(IdleRoutine());
    });
}

void StateEventOffer::HideBannerAd() {
    AdsManager::HideBanner();
    BannerCalculator::HideBannerBackground();
}

void StateEventOffer::MoveBackground() {
    if (!movingBackGround || !_packParent) return;
    const engine::RectTransform* list = _packParent->rectTransform();
    if (!list) return;
    engine::Vec2 at = movingBackGround->anchoredPosition;
    at.y = list->rect().height * movingBackGroundSpeed + movingBackGroundYOffset;
    movingBackGround->SetAnchoredPosition(at);
}

void StateEventOffer::Update() {
    if (!_isShowing || !CanvasEnabled()) return;
    MoveBackground();
    // An ad shown meanwhile may bring the banner back: hide it again every 3 s.
    currentTime += engine::Time::deltaTime();
    if (currentTime >= 3) {
        HideBannerAd();
        currentTime = 0;
    }
    _timer += engine::Time::deltaTime();
    if (_timer < 0.5f) return;
    _timer = 0;
    // The home button's countdown; the screen counts itself only when no home button holds it.
    const auto end = EndDate();
    if (!TimeLeft) return;
    if (ButtonEventOffer* home = ButtonEventOffer::instance(); home && !home->IsWrongConfig())
        TimeLeft->text = home->GetText();
    else
        TimeLeft->text = end ? EventOfferCountdownText(*end - engine::DateTime::Now()) : "";
}

void StateEventOffer::OnPackClicked(int index) {
    if (index < 0 || index >= TotalPack()) return;
    const PackData pack = Offer::EventOfferPackData::I().PackDatas[static_cast<size_t>(index)];
    SetData(RemoteValue(), index);
    StateManager* states = StateManager::I();
    if (pack.isFree && states) states->EnableShield();
    IncreaseItem(pack);
    const auto card = [this](int i) -> EventOfferPack2* {
        return i >= 0 && i < static_cast<int>(ListEventOfferPack2.size())
                   ? ListEventOfferPack2[static_cast<size_t>(i)].get()
                   : nullptr;
    };
    if (EventOfferPack2* taken = card(index)) taken->DoAnimDone(0);
    if (EventOfferPack2* next = card(index + 1)) {
        next->DoAnimUnlock(0);
        engine::Log::Info("DoAnimUnlock: ", index + 1);
    }
    if (EventOfferPack2* shown = card(index + 3)) shown->DoAnimShow(0);
    // The home's special-offer button may change with what was granted.
    SpecialOfferController::AvailabilityChanged().Invoke();
    if (pack.isFree && states)
        engine::Tweens::DelayedCall(this, 1.3f, [] {
            if (StateManager* s = StateManager::I()) s->DisableShield();
        });
    if (index == TotalPack() - 1) {
        if (!BtnClose && titleDetail) BtnClose = titleDetail->buttonClose();
        if (BtnClose) BtnClose->SetInteractable(false);
        engine::Tweens::DelayedCall(this, 2.0f, [this] {
            if (BtnClose) BtnClose->SetInteractable(true);
            if (StateManager* s = StateManager::I()) s->ExitPopUp();
        });
    }
}

void StateEventOffer::IncreaseItem(const PackData& pack) {
    std::map<RewardType, int> last = EventOfferRewardTotals(pack);
    const std::pair<RewardType, BoosterType> boosters[] = {
        {RewardType::Hint, BoosterType::Hint},
        {RewardType::Freeze, BoosterType::Freeze},
        {RewardType::Thunder, BoosterType::Thunder},
        {RewardType::ExtraTime, BoosterType::ExtraTime},
        {RewardType::TileReturn, BoosterType::TileReturn},
        {RewardType::ExtraBox, BoosterType::ExtraBox}};
    const int level = GameData::GetCurrentLevel() + 1;
    using EventTracking::ItemIDSource;
    for (const auto& [type, booster] : boosters) {
        if (last[type] <= 0) continue;
        BoosterTypeExtensions::Increase(booster, last[type]);
        if (pack.isFree)
            EventTracking::BoosterTrackingHelper::TrackClaim(
                ItemIDSource::EventOffer, BoosterTypeExtensions::ToEventTrackingItemType(booster),
                last[type], level, false);
    }
    const int coins = last[RewardType::Coin];
    if (coins < 1) {
        AudioSystem::playEffect("Sound -009", 1);
        return;
    }
    DoAnimIncreaseGem(coins);
    if (pack.isFree)
        EventTracking::BoosterTrackingHelper::TrackClaim(
            ItemIDSource::EventOffer, EventTracking::ItemType::Coin, coins, level, false);
}

namespace {
engine::Routine Fountain(StateEventOffer* offer, int amount) {
    engine::Ref<StateEventOffer> owner(offer);
    co_await engine::Wait::RealSeconds(0.1);
    GPoolManager* pool = GPoolManager::I();
    for (int i = 0; i < std::min(amount, 10) && owner && owner->CoinTemplate && pool; ++i) {
        engine::GameObject* coin =
            pool->Spawn(GPoolManager::Template(owner->CoinTemplate.get()), &owner->transform());
        if (!coin) continue;
        engine::RectTransform* rect = coin->rectTransform();
        coin->transform().SetLocalScale({1, 1, 1});
        if (rect) rect->SetAnchoredPosition({0, 0});
        auto& rng = engine::Random::Shared();
        const engine::Vec2 spot{static_cast<float>(rng.Range(-150, 150)),
                                static_cast<float>(rng.Range(-150, 150))};
        if (rect) engine::Tweens::AnchorTo(*rect, spot, 0.3f).Clock(engine::TweenClock::Real);
        const engine::Vec3 target =
            owner->Coin ? owner->Coin->position() : coin->transform().position();
        engine::Ref<engine::GameObject> ref(coin);
        engine::Tweens::MoveTo(coin->transform(), target, 0.5f)
            .Delay(0.3f + 0.02f * static_cast<float>(i))
            .Ease(engine::Ease::InBack)
            .Clock(engine::TweenClock::Real)
            .OnComplete([ref] {
                QorvexLibs::Vibrate::VibrateManager::Haptic(
                    QorvexLibs::Vibrate::HapticTypes::LightImpact);
                if (ref) GPoolManager::I()->Despawn(ref.get());
            });
    }
    co_await engine::Wait::RealSeconds(0.7);
    AudioSystem::playEffect("Coin Fountain", 1);
    co_await engine::Wait::RealSeconds(0.3);
    if (owner && owner->CoinQuanlity)
        owner->CoinQuanlity->text = std::to_string(GameData::GetGem());
    // Home's coin bar stays in sight above the offer: every coin text takes the new count.
    StateShop::UpdateCoinText(0);
    if (StateManager* s = StateManager::I()) s->DisableShield();
}
}  // namespace

void StateEventOffer::DoAnimIncreaseGem(int amount) {
    GameData::IncreaseGem(amount, "unknow");
    if (StateManager* s = StateManager::I()) s->EnableShield();
    StartRoutine(Fountain(this, amount));
}

void StateEventOffer::OnExit(bool isAnim) {
    _isShowing = false;
    // A pack taken here may have closed the offer: home shows or hides its button again.
    Exited().Invoke();
    GameState::OnExit(isAnim);
    if (_packParent) _packParent->SetActive(false);
    // The entry sound goes once the screen has faded out.
    engine::Tweens::DelayedCall(this, durationOut, [this] {
        if (_soundObject) AudioSystem::RemoveEffect(_soundObject.get());
        _soundObject = nullptr;
    });
    AdsManager::ShowBanner();
    BannerCalculator::ShowBannerBackground();
    if (EventOfferIndex() != indexForSyncData) SocialAccountData::PushPlayerDataToServer();
}

void StateEventOffer::OnKeyBack() {
    StateManager* s = StateManager::I();
    if (!s || s->IsBusy()) return;
    if (BtnClose && !BtnClose->interactable()) return;
    OnCloseClicked();
}

void StateEventOffer::OnCloseClicked() {
    if (StateManager* s = StateManager::I()) s->ExitPopUp();
}

StateEventOffer* StateEventOffer::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateEventOffer>("StateEventOffer", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Background", {0, -80}, {940, 1200}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 480}, "EVENT OFFER",
                                  engine::Bound(popup, [popup] { popup->OnCloseClicked(); }));
    popup->TimeLeft = L::Label(panel, "TimeLeft", "", {0, 395}, {600, 60}, 40);
    auto* coin = L::Picture(panel, "Coin", "Sprites/UI/coin", {-80, -590}, {90, 90});
    popup->Coin = coin->gameObject().rectTransform();
    popup->CoinQuanlity = L::Label(panel, "CoinQuanlity", "0", {60, -590}, {240, 80}, 44);
    popup->CoinTemplate = L::Template(panel, "FlyingCoin", "Sprites/UI/coin", {70, 70});
    // Snow lies under the last card: it hangs from the list's top, so it goes down as the list
    // grows (a negative speed) and rises as taken cards fold away.
    auto* snow =
        L::Picture(panel, "MovingBackGround", "Sprites/Xmas/play_snow", {0, 370}, {820, 130});
    popup->movingBackGround = snow->gameObject().rectTransform();
    popup->movingBackGround->pivot = {0.5f, 1};
    popup->movingBackGroundSpeed = -1;
    // Tucked 10 units under the last card's bottom edge.
    popup->movingBackGroundYOffset = 370 - 10;
    // The list's top stays put and its height is what its cards need; taken cards fold to no
    // height, so the ones left close up.
    popup->_packParent = L::Panel(panel, "PackParent", {0, 370}, {900, 760});
    popup->_packParent->rectTransform()->pivot = {0.5f, 1};
    auto* column = popup->_packParent->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 20;
    column->childAlignment = engine::ui::TextAnchor::UpperCenter;
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    auto* fitter = popup->_packParent->AddComponent<engine::ui::ContentSizeFitter>();
    fitter->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    return popup;
}
