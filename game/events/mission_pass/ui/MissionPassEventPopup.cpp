#include "game/events/mission_pass/ui/MissionPassEventPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "game/events/mission_pass/MissionPassCheckPoint.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "game/events/mission_pass/ui/MissionPassPopup.h"
#include "game/events/mission_pass/ui/MissionPassTrack.h"

using engine::Tweens;

namespace {

// The front's binding: it forwards to the popup while it lives.
class PopupBinding : public IMissionPassGameEventPopup {
public:
    explicit PopupBinding(engine::Ref<MissionPassEventPopup> popup) : _popup(std::move(popup)) {}

    void Init() override {
        if (auto* m = Main()) m->Init();
    }
    void OnEnter() override {
        if (_popup) _popup->ShowPopupMain();
    }
    void OnExit() override {
        if (_popup) _popup->HideMainPopup();
    }
    void OpenInfo() override {
        if (_popup) _popup->ShowPopupInfo();
    }
    void UpdateUICheckPoints(bool hasAnimation) override {
        if (auto* m = Main()) m->UpdateCheckPoints(hasAnimation);
    }
    void UpdateUIBonusBank(bool complete) override {
        if (auto* m = Main()) m->UpdateUIBonusBank(complete);
    }
    void PlayAnimationBonusBank() override {
        if (auto* m = Main()) m->PlayAnimationBonusBank();
    }
    void SetAsLastSiblingBonusBank() override {
        if (auto* m = Main()) m->SetAsLastSiblingBonusBank();
    }
    void StopAnimationBonusBank() override {
        if (auto* m = Main()) m->StopAnimationBonusBank();
    }
    engine::RectTransform* GetTransformBonusBank() override {
        auto* m = Main();
        return m ? m->GetTransformBonusBank() : nullptr;
    }
    bool ClaimBonusBankReady() override {
        auto* m = Main();
        return m && m->ClaimBonusBankReady();
    }
    void InitDataProgressView() override {
        if (auto* m = Main()) m->InitDataProgressView();
    }
    void PlayAnimationIncrease(int startIndex, int current, bool skip,
                               std::function<void()> action) override {
        if (auto* m = Main())
            m->PlayAnimationIncrease(startIndex, current, skip, std::move(action));
    }
    void CenterOnItem(engine::RectTransform* target, float duration, float delay) override {
        if (auto* m = Main()) m->CenterOnItem(target, duration, delay);
    }
    void Dismiss() override {
        if (_popup) _popup->Dismiss();
    }
    void SetEnableBannerAds(bool enable) override {
        if (IGameEventManager* host = GameEventManager::Delegate())
            host->SetEnableBannerAds(enable);
    }
    void ShowPopupNotEnoughLevel() override {
        if (_popup) _popup->ShowPopupNotEnoughLevel();
    }

private:
    MissionPassPopup* Main() { return _popup ? _popup->PopupMain() : nullptr; }
    engine::Ref<MissionPassEventPopup> _popup;
};

int Theme() {
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    return config ? config->GetThemeIndex() : 0;
}

}  // namespace

// --- the explaining panels ---

void MissionPassPanelInfo::Init() {
    if (!imageOverlay) return;
    MissionPassUtilities::SetAlpha(*imageOverlay, 0);
    imageOverlay->gameObject().SetActive(false);
}

void MissionPassPanelInfo::SetActiveOverlay(bool isActive) {
    if (imageOverlay) imageOverlay->gameObject().SetActive(isActive);
}

void MissionPassPanelInfo::OnEnter() {
    SetActiveOverlay(true);
    PlayAnimation();
}

void MissionPassPanelInfo::PlayAnimation() {
    const float d = AnimationDuration, diff = AnimationDurationDiff;
    if (imageOverlay) {
        MissionPassUtilities::SetAlpha(*imageOverlay, 0);
        engine::ui::Fade(*imageOverlay, 0.98f, d);
    }
    for (auto& graphic : maskableGraphics)
        if (graphic) graphic->color = {1, 1, 1, 1};
    for (size_t k = 0; k < images.size(); ++k) {
        if (!images[k]) continue;
        images[k]->SetLocalScale({0, 0, 0});
        Tweens::ScaleTo(*images[k], 1.0f, 2 * d)
            .Ease(engine::Ease::OutBack)
            .Delay(d * static_cast<float>(k + 1) / diff * 1.5f);
    }
    if (textDescription) {
        engine::Transform& text = textDescription->transform();
        text.SetLocalScale({0, 0, 0});
        Tweens::ScaleTo(text, 1.0f, 2 * d).Ease(engine::Ease::OutBack).Delay(d * 7 / diff * 1.5f);
    }
}

void MissionPassPanelInfo::OnExit() {
    StopAnimation();
    if (!imageOverlay) return;
    engine::ui::Image* overlay = imageOverlay.get();
    engine::ui::Fade(*overlay, 0, AnimationDuration / (3 * AnimationDurationDiff))
        .OnComplete([overlay] { overlay->gameObject().SetActive(false); });
}

void MissionPassPanelInfo::StopAnimation() {
    for (auto& image : images)
        if (image) Tweens::Kill(*image);
    if (textDescription) Tweens::Kill(textDescription->transform());
    for (auto& graphic : maskableGraphics)
        if (graphic) engine::ui::Fade(*graphic, 0, AnimationDuration / (3 * AnimationDurationDiff));
}

void MissionPassPanelBonusBankReward::OnEnter() {
    SetActiveOverlay(true);
    OnEnterTrigger.Invoke();
    PlayAnimation();
}

void MissionPassPanelBonusBankReward::OnExit() {
    StopAnimation();
    OnCloseTrigger.Invoke();
    MissionPassPanelInfo::OnExit();
}

// --- the event popup ---

void MissionPassEventPopup::Awake() {
    MissionPassPopupMainManager::Init(
        std::make_shared<PopupBinding>(engine::Ref<MissionPassEventPopup>(this)));
}

void MissionPassEventPopup::InitWithGameEvent(QVXGameEvent::GameEvent* owner) {
    GameEventPopup::InitWithGameEvent(owner);
    initialized = true;
}

const MissionPassConfigData* MissionPassEventPopup::_missionPassConfigData() const {
    return MissionPassGameEventManager::GetConfigData();
}

engine::GameObject* MissionPassEventPopup::LoadTemplateAtPath(const std::string& path) {
    const std::string full = MissionPassGameEventManager::GetVariantTemplatePath(path);
    auto prefab = engine::Resources::Load<engine::Prefab>(full);
    if (!prefab) {
        engine::Log::Warning("MissionPassEventPopup - no template at ", full);
        return nullptr;
    }
    return engine::GameObject::Instantiate(*prefab, &transform());
}

MissionPassPopup* MissionPassEventPopup::PopupMain() {
    if (!_missionPassPopupMain)
        if (engine::GameObject* go = LoadTemplateAtPath(engine::Text::Format(kMain, Theme())))
            _missionPassPopupMain = go->GetComponent<MissionPassPopup>();
    return _missionPassPopupMain.get();
}

MissionPassPanelInfo* MissionPassEventPopup::PanelInfo() {
    if (!_missionPassPanelInfo)
        if (engine::GameObject* go = LoadTemplateAtPath(engine::Text::Format(kInfo, Theme())))
            _missionPassPanelInfo = go->GetComponent<MissionPassPanelInfo>();
    return _missionPassPanelInfo.get();
}

MissionPassPanelBonusBankReward* MissionPassEventPopup::PanelBonusBankReward() {
    if (!_missionPassPanelBonusBankReward)
        if (engine::GameObject* go = LoadTemplateAtPath(engine::Text::Format(kBank, Theme())))
            _missionPassPanelBonusBankReward = go->GetComponent<MissionPassPanelBonusBankReward>();
    return _missionPassPanelBonusBankReward.get();
}

MissionPassPopupNotEnoughLevel* MissionPassEventPopup::PopupNotEnoughLevel() {
    if (!_missionPassPopupNotEnoughLevel)
        if (engine::GameObject* go =
                LoadTemplateAtPath(engine::Text::Format(kNotEnoughLevel, Theme())))
            _missionPassPopupNotEnoughLevel = go->GetComponent<MissionPassPopupNotEnoughLevel>();
    return _missionPassPopupNotEnoughLevel.get();
}

void MissionPassEventPopup::ShowPopupMain() {
    if (MissionPassPopup* main = PopupMain()) main->OnEnter();
}

void MissionPassEventPopup::HideMainPopup() {
    if (MissionPassPopup* main = PopupMain()) main->OnExit();
}

void MissionPassEventPopup::ShowPopupInfo() {
    if (MissionPassPanelInfo* info = PanelInfo()) {
        info->SetActiveOverlay(true);
        info->PlayAnimation();
    }
}

void MissionPassEventPopup::ShowPopupNotEnoughLevel() {
    if (MissionPassPopupNotEnoughLevel* panel = PopupNotEnoughLevel()) panel->OnEnter();
}

void MissionPassEventPopup::Dismiss() { GameEventExtensions::Hide(this); }

bool MissionPassEventPopup::HandOutRewardsAfterEnd() {
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    const MissionPassConfigData* tuning = _missionPassConfigData();
    if (!record || !tuning || !MissionPassCheckPointManager::AnyClaimableReward(*record, *tuning))
        return false;
    auto [rewards, bankCoins] = MissionPassCheckPointManager::GetRewardAfterEnd(*record, *tuning);
    if (!rewards) return false;
    // The step bank's coins go with the rest: the record is deleted by the refresh below.
    if (bankCoins) rewards->insert(rewards->end(), bankCoins->begin(), bankCoins->end());
    auto lines = MissionPassUtilities::ConvertToGameEventSystemReward(&*rewards);
    if (!lines) return false;
    engine::Ref<QVXGameEvent::GameEvent> owner = gameEvent;
    GameEventExtensions::ShowClaimAllReward(
        gameEvent.get(), *lines, tuning->TextCollectUnclaimedRewardsDescription, [owner] {
            if (owner) owner->RefreshInHomeButton();
        });
    return true;
}

void MissionPassEventPopup::OnShow() {
    if (!MissionPassUtilities::HasInternetConnection()) {
        PanelNoInternetManager::Show();
        GameEventPopup::OnShow();
        return;
    }
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    if (!config) {
        GameEventPopup::OnShow();
        return;
    }
    if (config->IsMatchLevelRequired(GameEventExtensions::GetCurrentLevel(gameEvent.get()))) {
        if (!config->IsInEvent() && !config->IsPreEvent() && HandOutRewardsAfterEnd()) {
            MissionPassGameEventManager::RefreshData();
            GameEventPopup::OnShow();
            return;
        }
        if (config->IsInEvent()) {
            ShowPopupMain();
        } else {
            const MissionPassEventConfig entry = *config;
            MissionPassGameEventManager::RefreshData();
            if (entry.IsInEvent())
                ShowPopupMain();
            else if (gameEvent)
                gameEvent->RefreshInHomeButton();
        }
    } else if (config->IsInEvent()) {
        ShowPopupNotEnoughLevel();
    }
    GameEventPopup::OnShow();
}

bool MissionPassEventPopup::ShowsAPanel() const {
    if (_missionPassPopupMain && _missionPassPopupMain->IsShowing()) return true;
    const MissionPassPopupNotEnoughLevel* low = _missionPassPopupNotEnoughLevel.get();
    return low && low->canvasGroup && low->canvasGroup->blocksRaycasts;
}

void MissionPassEventPopup::OnDismiss() {
    HideMainPopup();
    GameEventPopup::OnDismiss();
}
