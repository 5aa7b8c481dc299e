#include "game/shop/dailyreward/DailyRewardManager.h"

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerCalculator.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/analytics/GameEventLog.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameDataEvents.h"
#include "game/core/overlays/RestorePanel.h"
#include "game/core/time/TimeServerManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/shop/RewardGrant.h"
#include "game/shop/dailyreward/DailyRewardUtilities.h"

using engine::Log;

namespace MetaLayer::DailyReward {
namespace {

struct Hooks {
    engine::ui::UiEvent<> onShow, onHide, onUpdate;
    std::function<void()> onCloseClick;
    DailyRewardManager::ClaimHook onClaimClick;
    std::function<void(std::function<void(bool)>)> onClaimBonusClick;
    std::function<void(bool)> onUpdateUIButton;
    IPanelButtonClaim* panel = nullptr;
    bool actionsBound = false;
};
Hooks& H() { return engine::PerEngine<Hooks>(); }

}  // namespace

engine::ui::UiEvent<>& DailyRewardManager::OnShow() { return H().onShow; }
engine::ui::UiEvent<>& DailyRewardManager::OnHide() { return H().onHide; }
engine::ui::UiEvent<>& DailyRewardManager::OnUpdate() { return H().onUpdate; }
std::function<void()>& DailyRewardManager::OnCloseClick() { return H().onCloseClick; }
DailyRewardManager::ClaimHook& DailyRewardManager::OnClaimClick() { return H().onClaimClick; }
std::function<void(std::function<void(bool)>)>& DailyRewardManager::OnClaimBonusClick() {
    return H().onClaimBonusClick;
}
std::function<void(bool)>& DailyRewardManager::OnUpdateUIButton() { return H().onUpdateUIButton; }
IPanelButtonClaim*& DailyRewardManager::DelegatePanelButtonClaim() { return H().panel; }

void Reward::SetRewardUI(RewardUIComponent* ui) { _rewardUI = ui; }

bool Reward::Init(const DailyRewardDay& day, int dayNumber) {
    _day = dayNumber;
    _rewardList.clear();
    if (day.RewardLists.empty()) return false;
    const int week = (dayNumber - 1) / 7;
    const RewardList& list = day.RewardLists[static_cast<size_t>(week) % day.RewardLists.size()];
    if (auto parsed = list.GetListRewardData()) _rewardList = *parsed;
    const bool isToday = dayNumber == DailyRewardUtilities::GetDisplayDay();
    if (_rewardUI)
        _rewardUI->UpdateUI(_rewardList, dayNumber, isToday,
                            !DailyRewardUtilities::IsAbleToShowDailyReward());
    if (!isToday) return false;
    if (auto& hook = DailyRewardManager::OnUpdateUIButton()) hook(list.HasReward);
    return list.HasReward;
}

void Reward::PlayAnimation() {
    if (_rewardUI) _rewardUI->PlayAnimation();
}

engine::Vec3 Reward::GetPosition() {
    return _rewardUI ? _rewardUI->GetPosition() : transform().position();
}

void DailyRewardManager::Awake() {
    showId_ = OnShow().AddListener([this] { Show(); });
    hideId_ = OnHide().AddListener([this] { Hide(); });
    updateId_ = OnUpdate().AddListener([this] { CustomUpdate(); });
    OnUpdateUIButton() = [this](bool hasReward) { UpdateUIPanelClaim(hasReward); };
}

void DailyRewardManager::OnDestroy() {
    OnShow().RemoveListener(showId_);
    OnHide().RemoveListener(hideId_);
    OnUpdate().RemoveListener(updateId_);
    OnUpdateUIButton() = nullptr;
}

void DailyRewardManager::Show() {
    _canClaim = false;
    InitData();
    InitUI();
    _canClaim = DailyRewardUtilities::IsAbleToShowDailyReward();
    UpdateTimeLeft();
    _isShowing = true;
}

void DailyRewardManager::Hide() { _isShowing = false; }

void DailyRewardManager::CustomUpdate() {
    if (_isShowing) UpdateTimeLeft();
}

void DailyRewardManager::InitData() {
    if (_rewardTypeJsonData.empty()) {
        _isWrongConfig = true;
        Log::Error("No json reward type data. Please check your config again");
        return;
    }
    DailyRewardConfig::rewardTypeManager() = RewardTypeManager::Build(_rewardTypeJsonData);
    const auto& config = DailyRewardConfig::dailyRewardDataManager();
    if (!config) {
        _isWrongConfig = true;
        Log::Error("_dailyRewardDataManager is null. Please check your config again");
    } else if (config->DailyReward.size() != static_cast<size_t>(DailyRewardConstant::TotalDay)) {
        _isWrongConfig = true;
        Log::Error(
            "_dailyRewardDataManager.DailyReward.Count != 7 is true. Please check your config again");
    } else if (!_hasSpriteManager) {
        _isWrongConfig = true;
        Log::Error("_spriteManager is null. Please check your config again");
    }
}

void DailyRewardManager::InitUI() {
    if (_isWrongConfig) return;
    if (!_isInitComponent) {
        _isInitComponent = true;
        if (_buttonClose) _buttonClose->onClick.AddListener([this] { OnCloseClicked(); });
        if (IPanelButtonClaim* panel = DelegatePanelButtonClaim()) {
            auto claim = [this](bool bonus, bool free) {
                return engine::Bound(this, [this, bonus, free] { OnClaimClicked(bonus, free); });
            };
            panel->SetAction(
                {claim(false, false), claim(true, false), claim(false, false), claim(true, true)});
        }
    }
    using K = DailyRewardConstant;
    int d = TimeFromEventHelper::DayDiffFromEvent(K::KeyUserDataFirstDayClaim);
    if (d < 0) {
        DailyRewardUtilities::ClearFirstTimeShowDailyReward();
        DailyRewardUtilities::ClearLastTimeClaimDailyReward();
        DailyRewardUtilities::ResetDailyRewardCount();
        d = TimeFromEventHelper::DayDiffFromEvent(K::KeyUserDataFirstDayClaim);
    }
    const auto& config = DailyRewardConfig::dailyRewardDataManager();
    bool hasReward = false;
    for (size_t i = 0; i < _rewards.size() && i < config->DailyReward.size(); ++i) {
        if (!_rewards[i]) continue;
        const int dayNumber = static_cast<int>(i) + 7 * (d / 7) + 1;
        hasReward = _rewards[i]->Init(config->DailyReward[i], dayNumber) || hasReward;
    }
    UpdateUIPanelClaim(hasReward);
}

void DailyRewardManager::UpdateUIPanelClaim(bool hasReward) {
    if (IPanelButtonClaim* panel = DelegatePanelButtonClaim())
        panel->UpdateUI(hasReward, _canClaim);
    if (!_buttonClose) return;
    if (DailyRewardUtilities::IsAbleToShowDailyReward())
        _buttonClose->gameObject().SetActive(false);
    else if (!_canClaim)
        _buttonClose->gameObject().SetActive(true);
}

void DailyRewardManager::UpdateTimeLeft() {
    const float remaining = DailyRewardUtilities::GetRemainingTimeToGetNextDailyReward();
    if (remaining <= 0)
        InitUI();
    else if (IPanelButtonClaim* panel = DelegatePanelButtonClaim())
        panel->UpdateTextTimer(remaining);
}

void DailyRewardManager::OnCloseClicked() {
    if (auto& hook = OnCloseClick()) hook();
}

void DailyRewardManager::OnClaimClicked(bool isBonus, bool claimBonusFree) {
    if (!isBonus || claimBonusFree) {
        ClaimStep(isBonus);
        return;
    }
    auto& ask = OnClaimBonusClick();
    if (!ask) return;
    ask(engine::Bound(this, [this](bool watched) { ClaimStep(watched); }));
}

void DailyRewardManager::ClaimStep(bool hasBonus) {
    DailyRewardUtilities::SetDailyRewardData();
    const int count = DailyRewardUtilities::GetDailyRewardCount();
    Reward* holder = nullptr;
    if (!_rewards.empty()) holder = _rewards[static_cast<size_t>((count - 1) % 7)].get();
    if (holder) holder->PlayAnimation();
    UpdateUIPanelClaim(false);
    std::vector<RewardData> rewards =
        holder ? holder->GetRewardDataList() : std::vector<RewardData>{};
    engine::Vec3 position{};
    if (holder) {
        position = holder->GetPosition();
        engine::Transform* space = &holder->transform();
        for (int up = 0; up < 3 && space->parent(); ++up) space = space->parent();
        position = space->InverseTransformPoint(position);
    }
    OnClaimClick().Invoke(rewards, position, false,
                          hasBonus ? DailyRewardConstant::DailyRewardBonusMultiple : 1);
    engine::Tweens::DelayedCall(this, 2.5f, [this] { OnCloseClicked(); });
}

// ---- The game's side ----

namespace {

using K = DailyRewardConstant;

EventTracking::ItemIDSource kSource = EventTracking::ItemIDSource::DailyReward;

void TrackLine(const std::string& name, int quantity) {
    const int level = GameData::GetCurrentLevel() + 1;
    using EventTracking::BoosterTrackingHelper;
    using EventTracking::ItemType;
    if (auto booster = BoosterTypeExtensions::TryToConvertBoosterType(name))
        BoosterTrackingHelper::TrackClaim(kSource,
                                          BoosterTypeExtensions::ToEventTrackingItemType(*booster),
                                          quantity, level, false);
    else if (name == "C")
        BoosterTrackingHelper::TrackClaim(kSource, ItemType::Coin, quantity, level, false);
    else if (name == "ETime")
        BoosterTrackingHelper::TrackClaim(kSource, ItemType::ExtraTime, quantity, level, true);
    else if (name == "TTime")
        BoosterTrackingHelper::TrackClaim(kSource, ItemType::Thunder, quantity, level, true);
}

void RecordPending(const std::vector<RewardData>& rewards, int multiplier) {
    engine::JsonValue lines = engine::JsonValue::array();
    for (const RewardData& r : rewards)
        lines.push_back({{"name", r.Type.AbbreviationName}, {"quantity", r.Quantity * multiplier}});
    engine::PlayerPrefs::SetString(K::KeyUserDataPendingGrant, lines.dump());
    // One write carries the claim just recorded and what it still owes.
    engine::PlayerPrefs::Save();
}

// The claimed lines fly as the live events' reward burst, which grants them (times the
// multiplier) when it has shown them; the record of what is owed goes in the same frame. A
// scene without the burst grants the record at once.
void FlyAndGrant(const std::vector<RewardData>& rewards, engine::Vec3 position, bool hasOverlay,
                 int multiplier) {
    using QVXGameEvent::DynamicReward::GameEventFloatingReward;
    GameEventFloatingReward* burst = GameEventFloatingReward::Instance();
    if (!burst) {
        Log::Error(
            "DailyReward - no floating reward in the scene, the rewards are granted without it");
        DailyRewardActionInitializer::GrantPending();
        return;
    }
    std::vector<QVXGameEvent::DynamicReward::RewardData> lines;
    for (const RewardData& r : rewards) {
        lines.emplace_back(r.Type.AbbreviationName, r.Quantity);
        TrackLine(r.Type.AbbreviationName, r.Quantity);
    }
    if (lines.size() >= 2) position.x *= 0.5f;
    burst->PlayAnimation(nullptr, lines, position, hasOverlay, multiplier, true, true, [] {
        engine::PlayerPrefs::DeleteKey(K::KeyUserDataPendingGrant);
        engine::PlayerPrefs::Save();
    });
}

}  // namespace

bool DailyRewardActionInitializer::GrantPending() {
    if (!engine::PlayerPrefs::HasKey(K::KeyUserDataPendingGrant)) return false;
    auto lines = engine::ParseUntrusted<engine::JsonValue>(
        engine::PlayerPrefs::GetString(K::KeyUserDataPendingGrant));
    if (lines.is_array()) {
        for (const auto& line : lines) {
            if (!line.is_object() || !line.contains("name") || !line["name"].is_string() ||
                !line.contains("quantity") || !line["quantity"].is_number_integer())
                continue;
            const std::string name = line["name"].get<std::string>();
            const int quantity = line["quantity"].get<int>();
            GrantRewardLine(name, quantity);
            TrackLine(name, quantity);
        }
    }
    engine::PlayerPrefs::DeleteKey(K::KeyUserDataPendingGrant);
    engine::PlayerPrefs::Save();
    GameDataEvents::CoinChanged().Invoke();
    return true;
}

void DailyRewardActionInitializer::Init() {
    Hooks& hooks = H();
    if (hooks.actionsBound) return;
    hooks.actionsBound = true;
    GrantPending();

    hooks.onClaimClick.AddListener([](const std::vector<RewardData>& rewards, engine::Vec3 position,
                                      bool hasOverlay, int multiplier) {
        RecordPending(rewards, multiplier);
        Log::Info("DailyReward - claim at ", position.x, ", ", position.y);
        engine::Tweens::DelayedCall(0.25f, [rewards, position, hasOverlay, multiplier] {
            FlyAndGrant(rewards, position, hasOverlay, multiplier);
        });
    });
    hooks.onClaimClick.AddListener([](const std::vector<RewardData>&, engine::Vec3, bool,
                                      int multiplier) {
        GameDataEvents::CoinChanged().Invoke();
        GameEventLog::TrackDailyReward(DailyRewardUtilities::GetDailyRewardCount(), multiplier > 1);
    });
    hooks.onClaimBonusClick = [](std::function<void(bool)> claim) {
        AdCheckMap conditions{{"has_internet", BannerCalculator::HasInternet()}};
        if (conditions["has_internet"]) {
            AdsManager::ShowRewardVideo(std::move(claim), "DailyReward", conditions);
            return;
        }
        AdsManager::TrackAdCheck(conditions, AdsType::RewardedVideo, "DailyReward");
        if (RestorePanel* overlay = RestorePanel::instance()) {
            overlay->Show("LOADING");
            overlay->Hide("NO INTERNET");
        }
    };
    TimeFromEventHelper::GetCurrentDateTime = [] {
        if (auto* time = TimeServer::TimeServerManager::I()) return time->GameCurrentDateTime();
        return engine::DateTime::MinValue();
    };
}

}  // namespace MetaLayer::DailyReward
