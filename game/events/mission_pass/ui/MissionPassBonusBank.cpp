#include "game/events/mission_pass/ui/MissionPassBonusBank.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "game/events/mission_pass/MissionPassCheckPoint.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "game/events/mission_pass/ui/BlinkEffect.h"
#include "game/events/mission_pass/ui/GrayScaleButton.h"
#include "game/events/mission_pass/ui/MissionPassPopup.h"

using engine::Tweens;
using MissionPassUi::FillTo;
using MissionPassUi::Tuning;

namespace {

void Replace(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

std::string Ratio(int a, int b) { return engine::Text::Format("{0}/{1}", a, b); }

}  // namespace

// --- the bank ---

void MissionPassBonusBank::Wire(Parts parts) {
    _panelBenefit = parts.panelBenefit;
    _textBenefit = parts.textBenefit;
    _panelClaim = parts.panelClaim;
    _textMission = parts.textMission;
    _imageProgress = parts.imageProgress;
    _textProgress = parts.textProgress;
    _buttonClaim = parts.buttonClaim;
}

void MissionPassBonusBank::Start() {
    if (!bonusBankRewardPerStep) return;
    bonusBankRewardPerStep->OnEnterBonusBankRewardPerStep.AddListener(
        this, [this] { StartHandleUIBonusBankRewardPerStep(); });
    bonusBankRewardPerStep->OnExit();
}

std::string MissionPassBonusBank::GetTextMission() {
    const MissionPassConfigData& tuning = Tuning();
    std::string text = tuning.TextBonusBankMission;
    const int quantity =
        tuning.BonusBankRewards.empty() ? 0 : tuning.BonusBankRewards.front().Quantity;
    Replace(text, "X2", std::to_string(quantity));
    Replace(text, "X3", std::to_string(tuning.BonusBankValueNeededPerClaim));
    return text;
}

std::string MissionPassBonusBank::GetTextBenefit() {
    MissionPassCheckPointManager* track = MissionPassGameEventDataManager::CheckPointManager();
    const auto* points = track ? track->GetCheckPoints() : nullptr;
    if (!points) return "_TextBenefit";
    const MissionPassConfigData& tuning = Tuning();
    std::string text = tuning.GetTextBonusBankBenefit();
    const int quantity =
        tuning.BonusBankRewards.empty() ? 0 : tuning.BonusBankRewards.front().Quantity;
    Replace(text, "X1", std::to_string(static_cast<int>(points->size()) - 1));
    Replace(text, "X2", std::to_string(quantity));
    Replace(text, "X3", std::to_string(tuning.BonusBankValueNeededPerClaim));
    return text;
}

void MissionPassBonusBank::UpdateUI(bool isCompleteAllCheckPoints) {
    SetActive(_panelBenefit, false);
    SetActive(_panelClaim, false);
    if (!isCompleteAllCheckPoints) {
        if (bonusBankRewardPerStep) bonusBankRewardPerStep->OnExit();
        SetActive(_panelBenefit, true);
        if (_textBenefit) _textBenefit->text = GetTextBenefit();
        return;
    }
    if (!Tuning().EnableBonusBankRewardProgressStep) {
        SetActive(textCoinAmount, false);
        SetActive(textLevelCheckPoint, true);
        SetActive(_panelClaim, true);
        if (bonusBankRewardPerStep) bonusBankRewardPerStep->OnExit();
    }
    UpdateProgress();
    if (_textMission) _textMission->text = GetTextMission();
    if (_textRewardPerStep) _textRewardPerStep->text = GetTextMission();
}

void MissionPassBonusBank::UpdateProgress() {
    const MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!record) return;
    const int n = Tuning().BonusBankValueNeededPerClaim;
    const int level = std::min(record->bonusBankLevel, n);
    if (_textProgress) _textProgress->text = Ratio(level, n);
    if (_imageProgress) _imageProgress->SetFillAmount(n > 0 ? static_cast<float>(level) / n : 1);
    const bool ready = level >= n;
    if (_buttonClaim) _buttonClaim->SetInteractable(ready);
    if (_grayScaleButtonClaim) {
        if (ready)
            _grayScaleButtonClaim->SetNormal();
        else
            _grayScaleButtonClaim->SetGrayScale();
    }
}

bool MissionPassBonusBank::ClaimBonusBankReady() const {
    const MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!record) return false;
    const int n = Tuning().BonusBankValueNeededPerClaim;
    return std::min(record->bonusBankLevel, n) >= n;
}

void MissionPassBonusBank::OnBonusBankClicked() {
    MissionPassSoundDelegate::PlaySound("BonusBankClicked");
    if (ClaimBonusBankReady() && !ignoreClaimWhenClickBonusBank) {
        OnClaimClicked();
        return;
    }
    const bool open = (_panelClaim && _panelClaim->activeSelf()) ||
                      (bonusBankRewardPerStep && bonusBankRewardPerStep->gameObject().activeSelf());
    std::string message;
    if (open)
        message = isCustomizedText && !textInfoWhenUnlocked.empty() ? textInfoWhenUnlocked
                                                                    : GetTextMission();
    else
        message = isCustomizedText && !textInfoWhenLocked.empty()
                      ? textInfoWhenLocked
                      : Tuning().GetTextCompleteAllCheckPoint();
    if (QVXGameEvent::GameEvent* event = MissionPassGameEventManager::GetMissionPassGameEvent())
        GameEventExtensions::ShowToolTip(event,
                                         QVXGameEvent::ToolTip::GameEventToolTipPosition::None,
                                         transform().position(), message, false, 1);
}

void MissionPassBonusBank::OnClaimClicked() {
    if (!MissionPassUtilities::HasInternetConnection()) {
        PanelNoInternetManager::Show();
        return;
    }
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!record) return;
    const auto lines =
        MissionPassUtilities::ConvertToGameEventSystemReward(&Tuning().BonusBankRewards);
    const engine::Vec3 from =
        transformReward ? transformReward->position() : transform().position();
    FloatingRewardAndClaimAllRewardManager::PlayAnimationClaim(
        lines ? *lines : std::vector<QVXGameEvent::DynamicReward::RewardData>{}, from, false, 1,
        false);
    record->ResetBonusBankLevel();
    UpdateProgress();
    MissionPassSoundDelegate::PlaySound("BonusBankClaimed");
    OnClaimBonusBank.Invoke();
}

void MissionPassBonusBank::PlayAnimation() {
    for (auto& blink : _blinkEffects)
        if (blink) blink->PlayAnimation();
}

void MissionPassBonusBank::StopAnimation() {
    for (auto& blink : _blinkEffects)
        if (blink) blink->StopAnimation();
}

void MissionPassBonusBank::StartHandleUIBonusBankRewardPerStep() {
    const MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!Tuning().EnableBonusBankRewardProgressStep || !record ||
        !record->IsCompleteAllCheckPoint())
        return;
    SetActive(textCoinAmount, true);
    SetActive(textLevelCheckPoint, false);
    SetActive(_panelBenefit, false);
    SetActive(_panelClaim, false);
    MissionPassPopupMainManager::CenterOnItem(bonusBankRect.get(), 0, 0);
}

// --- the per-step view ---

void MissionPassBonusBankRewardPerStep::OnEnter() {
    PrepareForData();
    gameObject().SetActive(true);
    OnEnterBonusBankRewardPerStep.Invoke();
}

void MissionPassBonusBankRewardPerStep::PrepareForData() {
    if (MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress())
        if (record->BonusBankData) _bonusBankData = *record->BonusBankData;
    const MissionPassConfigData& tuning = Tuning();
    _coinPerStep = tuning.BonusBankStepCoinValue;
    _totalCoinValue = tuning.BonusBankMaxCoinValue;
    _levelAmountPerStep = tuning.BonusBankLevelPerStep;
    _collectedReward = _bonusBankData.ProgressBonusBankCollectedCount;
    const int P = _levelAmountPerStep, M = _totalCoinValue;
    auto set = [](const engine::Ref<engine::ui::Image>& bar, float fill) {
        if (bar) bar->SetFillAmount(fill);
    };
    auto text = [](const engine::Ref<engine::ui::Text>& t, int a, int b) {
        if (t) t->text = Ratio(a, b);
    };
    if (_bonusBankData.IsCompletedBonusBankCollection) {
        set(levelProgressImg, 1);
        text(progressLevelAmountTMP, P, P);
        set(bonusBankProgress, 1);
        text(progressBonusBankAmountTMP, M, M);
        return;
    }
    set(levelProgressImg,
        P > 0 ? static_cast<float>(_bonusBankData.ProgressLevelCount) / P * fullProgressUIRatio
              : 0);
    text(progressLevelAmountTMP, _bonusBankData.ProgressLevelCount, P);
    set(bonusBankProgress,
        M > 0 ? static_cast<float>(_bonusBankData.ProgressBonusBankCollectedCount) / M : 0);
    text(progressBonusBankAmountTMP, _bonusBankData.ProgressBonusBankCollectedCount, M);
}

void MissionPassBonusBankRewardPerStep::TriggerProgressAnim(std::function<void()> callback) {
    if (_bonusBankData.IsCompletedBonusBankCollection) {
        if (callback) callback();
        return;
    }
    const int P = _levelAmountPerStep, M = _totalCoinValue;
    const int T =
        std::clamp(_bonusBankData.RemainingToLevelCount + _bonusBankData.ProgressLevelCount, 0,
                   std::max(P, 0));
    if (progressLevelAmountTMP) progressLevelAmountTMP->text = Ratio(T, P);
    auto afterBar = [this, T, P, M, callback] {
        MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
        BonusBankProgressData& d = _bonusBankData;
        d.ResetRemainingCount();
        d.ProgressLevelCount = T;
        if (record) record->SaveCurrentBonusBankData(d);
        if (T >= P) {
            ++_collectedCount;
            const int coins = std::clamp(d.ProgressBonusBankCollectedCount + _coinPerStep, 0, M);
            d.ProgressBonusBankCollectedCount = coins;
            _collectedReward = coins;
            _targetCollectedProgress = M > 0 ? static_cast<float>(coins) / M : 1;
            if (!d.IsCompletedBonusBankLevelProgress) {
                if (progressLevelAmountTMP) progressLevelAmountTMP->text = Ratio(0, P);
                if (levelProgressImg) levelProgressImg->SetFillAmount(0);
                d.ProgressLevelCount = 0;
            }
            if (isCustomizedFx) triggerFxCompletedProgressBar.Invoke();
        }
        if (d.ProgressBonusBankCollectedCount == M) d.IsCompletedBonusBankCollection = true;
        if (record) record->SaveCurrentBonusBankData(d);
        if (record) record->BonusBankData = d;
        if (d.RemainingToLevelCount >= 1) {
            TriggerProgressAnim(callback);
            return;
        }
        auto finish = [this, callback] { Finish(callback); };
        if (triggerCoinDropFx.listenerCount() > 0)
            TriggerAnimRewardDropToBonusBank(finish, _coinPerStep * _collectedCount);
        else
            finish();
    };
    const float to = P > 0 ? static_cast<float>(T) / P * fullProgressUIRatio : 0;
    if (!levelProgressImg) {
        afterBar();
        return;
    }
    _levelTween = FillTo(*levelProgressImg, to, progressIncreaseDuration)
                      .Ease(engine::Ease::Linear)
                      .OnComplete(afterBar);
}

void MissionPassBonusBankRewardPerStep::Finish(std::function<void()> callback) {
    if (_collectedCount > 0 && bonusBankProgress)
        FillTo(*bonusBankProgress, _targetCollectedProgress, progressIncreaseDuration)
            .Ease(engine::Ease::Linear);
    if (_collectedCount > 0 && progressBonusBankAmountTMP)
        progressBonusBankAmountTMP->text = Ratio(_collectedReward, _totalCoinValue);
    _collectedCount = 0;
    _collectedReward = 0;
    _targetCollectedProgress = 0;
    if (callback) callback();
}

void MissionPassBonusBankRewardPerStep::TriggerAnimRewardDropToBonusBank(
    std::function<void()> callback, int amountCollected) {
    if (amountCollected > 0) {
        triggerCoinDropFx.Invoke(std::move(callback), amountCollected);
        return;
    }
    if (callback) callback();
}

// --- the season-end node ---

bool MissionPassBonusBankRewardNode::LoadBonusBankRewardNode(
    QVXGameEvent::GameEvent& owner, engine::RectTransform* parentToSpawn,
    const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewardList,
    engine::RectTransform* buttonRectForStartAnim) {
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    const int theme = config ? config->GetThemeIndex() : 0;
    const std::string path =
        FolderPathExtensions::GetVariantTemplatePath(owner, engine::Text::Format(kTemplate, theme));
    auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Log::Warning("MissionPassBonusBankRewardNode - no template at ", path);
        return false;
    }
    engine::GameObject* go = engine::GameObject::Instantiate(
        *prefab, parentToSpawn ? static_cast<engine::Transform*>(parentToSpawn) : nullptr);
    if (auto* rt = go->rectTransform()) {
        rt->SetLocalPosition({0, 0, 0});
        rt->SetLocalScale({1, 1, 1});
        UiLayout::Stretch(*rt);
    }
    auto* node = go->GetComponent<MissionPassBonusBankRewardNode>();
    if (!node) return false;
    node->SetupRewardData(rewardList, buttonRectForStartAnim);
    node->OnShow();
    return true;
}

bool MissionPassBonusBankRewardNode::OnShow() {
    if (isCustomizeUIAtEnter) triggerShowEnterUI.Invoke();
    return false;
}

void MissionPassBonusBankRewardNode::SetupRewardData(
    const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewardList,
    engine::RectTransform* buttonRectForStartAnim) {
    if (isCustomizeSetUpRewardUI) triggerSetUpRewardUI.Invoke(rewardList, buttonRectForStartAnim);
}

void MissionPassBonusBankRewardNode::OnHide() {
    if (MissionPassGameEventDataManager::HasShowBonusBankReward()) return;
    if (!isCustomizeUIAtClose || triggerResetExitUI.listenerCount() == 0) return;
    engine::GameObject* go = &gameObject();
    triggerResetExitUI.Invoke([go] {
        MissionPassGameEventDataManager::HasShowBonusBankReward() = true;
        engine::GameObject::Destroy(go);
    });
}

QVXGameEvent::GameEvent* MissionPassBonusBankRewardNode::MissionPassGameEvent() {
    if (!_missionPassGameEvent)
        if (QVXGameEvent::GameEvent* owner = Owner();
            owner && owner->GameEventType().Id == GameEventConstant::MISSION_PASS->Id)
            _missionPassGameEvent = owner;
    return _missionPassGameEvent.get();
}
