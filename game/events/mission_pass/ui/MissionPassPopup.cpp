#include "game/events/mission_pass/ui/MissionPassPopup.h"

#include <climits>

#include "engine/core/Bound.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/events/mission_pass/MissionPassCheckPoint.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "game/events/mission_pass/ui/MissionPassBonusBank.h"
#include "game/events/mission_pass/ui/MissionPassTrack.h"

using engine::Tweens;

namespace {

struct Statics {
    std::shared_ptr<IMissionPassGameEventPopup> popupMain;
    bool skipAnimationProgress = false;
    int startIndex = 0;
    bool isOpenFromProgressBar = false;
    bool initCheckPoint = true;
};
Statics& S() { return engine::PerEngine<Statics>(); }
IMissionPassGameEventPopup* P() { return S().popupMain.get(); }

constexpr float kRowHeight = 230;
constexpr float kBankHeight = 330;

}  // namespace

// --- the front ---

void MissionPassPopupMainManager::Init(std::shared_ptr<IMissionPassGameEventPopup> popupMain) {
    S().popupMain = std::move(popupMain);
}
void MissionPassPopupMainManager::Init() {
    if (P()) P()->Init();
}
void MissionPassPopupMainManager::ShowMainPopup() {
    if (P()) P()->OnEnter();
}
void MissionPassPopupMainManager::HideMainPopup() {
    if (P()) P()->OnExit();
}
void MissionPassPopupMainManager::OpenInfo() {
    if (P()) P()->OpenInfo();
}
void MissionPassPopupMainManager::UpdateUICheckPoints(bool hasAnimation) {
    if (P()) P()->UpdateUICheckPoints(hasAnimation);
}
void MissionPassPopupMainManager::UpdateUIBonusBank(bool isCompleteAllCheckPoint) {
    if (P()) P()->UpdateUIBonusBank(isCompleteAllCheckPoint);
}
void MissionPassPopupMainManager::PlayAnimationBonusBank() {
    if (P()) P()->PlayAnimationBonusBank();
}
void MissionPassPopupMainManager::SetAsLastSiblingBonusBank() {
    if (P()) P()->SetAsLastSiblingBonusBank();
}
void MissionPassPopupMainManager::StopAnimationBonusBank() {
    if (P()) P()->StopAnimationBonusBank();
}
engine::RectTransform* MissionPassPopupMainManager::GetTransformBonusBank() {
    return P() ? P()->GetTransformBonusBank() : nullptr;
}
bool MissionPassPopupMainManager::ClaimBonusBankReady() {
    return P() && P()->ClaimBonusBankReady();
}
void MissionPassPopupMainManager::InitDataProgressView() {
    if (P()) P()->InitDataProgressView();
}
void MissionPassPopupMainManager::PlayAnimationIncrease(int startIndex, int currentCheckPointIndex,
                                                        bool skipAnimationProgress,
                                                        std::function<void()> action) {
    if (P())
        P()->PlayAnimationIncrease(startIndex, currentCheckPointIndex, skipAnimationProgress,
                                   std::move(action));
}
void MissionPassPopupMainManager::CenterOnItem(engine::RectTransform* transformCenter,
                                               float duration, float delay) {
    if (P()) P()->CenterOnItem(transformCenter, duration, delay);
}
void MissionPassPopupMainManager::Dismiss() {
    if (P()) P()->Dismiss();
}
void MissionPassPopupMainManager::SetEnableBannerAds(bool enable) {
    if (P()) P()->SetEnableBannerAds(enable);
}
void MissionPassPopupMainManager::ShowPopupNotEnoughLevel() {
    engine::Log::Info(P() ? "ShowPopupNotEnoughLevel with delegate"
                          : "No delegate to ShowPopupNotEnoughLevel");
    if (P()) P()->ShowPopupNotEnoughLevel();
}

// --- pending levels into the track ---

int GetTargetIndex(MissionPassCheckPointManager& track, MissionPassUserProgress& record,
                   int& current) {
    auto* points = track.GetCheckPoints();
    if (!points || points->empty()) return -1;
    const int count = static_cast<int>(points->size());
    for (int pass = 0; pass < 41; ++pass) {
        if (!record.AnyTempMissionData() || record.IsCompleteAllCheckPoint()) break;
        MissionPassCheckPoint* point = track.GetCheckPointByIndex(current);
        if (!point) break;
        bool allReached = true;
        for (const auto& mission : point->GetMission().GetMissionList()) {
            const int remaining = mission->GetRemainingValue();
            if (remaining < 1) continue;
            const MissionType kind = mission->GetMissionType();
            bool reached = true;
            if (kind == MissionType::Level || kind == MissionType::Collect) {
                const std::string item =
                    kind == MissionType::Collect
                        ? static_cast<const CollectMission&>(*mission).GetItemType()
                        : std::string();
                const int r = record.SubtractMissionData(kind, remaining, item);
                if (r == INT_MIN) {
                    reached = false;
                } else if (r < 0) {
                    mission->SetCurrentValue(mission->GetTargetValue() + r);
                    reached = false;
                }
            }
            if (reached)
                mission->SetCurrentValue(mission->GetTargetValue());
            else
                allReached = false;
        }
        // The checkpoint moves on once, when every one of its missions is reached.
        if (!allReached) break;
        ++current;
        record.SetCurrentCheckPoint(current >= count ? count - 1 : current);
    }
    if (current >= count) current = count - 1;
    return current;
}

// --- the panel ---

bool& MissionPassPopup::SkipAnimationProgress() { return S().skipAnimationProgress; }
int& MissionPassPopup::StartIndex() { return S().startIndex; }
bool& MissionPassPopup::IsOpenFromProgressBar() { return S().isOpenFromProgressBar; }
bool& MissionPassPopup::InitCheckPoint() { return S().initCheckPoint; }

void MissionPassPopup::Awake() {
    if (!canvasGroup) return;
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

std::string MissionPassPopup::GetKeyAutoShow() {
    const MissionPassConfigData* tuning = MissionPassGameEventManager::GetConfigData();
    return (tuning ? tuning->MissionPassName : MissionPassConfigData().MissionPassName) +
           MissionPassConstant::AutoShowMissionPass;
}

engine::GameObject* MissionPassPopup::ParenPreventTouch() {
    if (_parenPreventTouch) return _parenPreventTouch.get();
    auto prefab = engine::Resources::Load<engine::Prefab>(
        MissionPassGameEventManager::GetVariantTemplatePath(kPreventTouchTemplate));
    if (!prefab) return nullptr;
    _parenPreventTouch = engine::GameObject::Instantiate(*prefab, &transform());
    _parenPreventTouch->SetActive(false);
    return _parenPreventTouch.get();
}

void MissionPassPopup::SetActiveParticle(bool isActive) {
    if (particle) particle->SetActive(isActive);
}

void MissionPassPopup::OnEnter() {
    MissionPassPopupMainManager::SetEnableBannerAds(false);
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    if (background) {
        engine::Color c = background->color;
        c.a = 1;
        background->color = c;
    }
    if (panel) {
        Tweens::Kill(*panel);
        panel->SetLocalScale({1, 1, 1});
    }
    using Times = MetaLayer::SupportLib::TimeFromEventHelper;
    if (Times::MeetConditionToExecuteNextEvent(GetKeyAutoShow()))
        Times::OnEventExecute(GetKeyAutoShow());
    if (InitCheckPoint()) {
        MissionPassPopupMainManager::Init();
        InitCheckPoint() = false;
    }
    MissionPassPopupMainManager::InitDataProgressView();
    PlayAnimation();
    SetActiveParticle(true);
    MissionPassAudioSystem::PlaySound("open_popup", false);
    MissionPassGameEventManager::IncreaseOpenCount();
    if (MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress())
        ++record->openCount;
    CheckPointProgress();
    _isShowing = true;
    _timer = 0.5f;
}

void MissionPassPopup::OnExit() {
    InitCheckPoint() = true;
    if (canvasGroup) {
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
    MissionPassPopupMainManager::SetEnableBannerAds(true);
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    if (MissionPassGameEventManager::Initialized() && config && !config->IsInEvent() &&
        !MissionPassGameEventManager::AnyClaimableGift(3))
        MissionPassGameEventManager::SetActiveButtonMissionPass(false);
    StopAnimation();
    MissionPassAudioSystem::StopSound("open_popup");
    MissionPassGameEventManager::UpdateUIButtonMissionPass();
    _isShowing = false;
    if (MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress())
        record->SaveData();
}

void MissionPassPopup::Init() {
    GenerateCheckPoint();
    MissionPassPopupMainManager::InitDataProgressView();
    UpdateCheckPoints(false);
}

void MissionPassPopup::UpdateCheckPoints(bool hasAnimation) {
    for (auto& row : missionPassCheckPointMonos)
        if (row) row->UpdateUI(hasAnimation);
}

void MissionPassPopup::InitDataProgressView() {
    MissionPassCheckPointManager* track = MissionPassGameEventDataManager::CheckPointManager();
    MissionPassCheckPoint* current = track ? track->GetCurrentCheckPoint() : nullptr;
    if (current && missionPassProgressView)
        missionPassProgressView->InitData(current->GetMission());
}

void MissionPassPopup::PlayAnimationIncrease(int startIndex, int currentCheckPointIndex,
                                             bool skipAnimationProgress,
                                             std::function<void()> action) {
    if (missionPassProgressView)
        missionPassProgressView->PlayAnimationIncrease(startIndex, currentCheckPointIndex,
                                                       skipAnimationProgress, std::move(action));
}

void MissionPassPopup::CenterOnItem(engine::RectTransform* transformCenter, float duration,
                                    float delay) {
    if (missionPassScrollView)
        missionPassScrollView->CenterOnItem(transformCenter, duration, delay);
}

void MissionPassPopup::UpdateUIBonusBank(bool isCompleteAllCheckPoint) {
    if (missionPassBonusBank) missionPassBonusBank->UpdateUI(isCompleteAllCheckPoint);
}
void MissionPassPopup::SetAsLastSiblingBonusBank() {
    if (missionPassBonusBank) missionPassBonusBank->SetAsLastSibling();
}
engine::RectTransform* MissionPassPopup::GetTransformBonusBank() {
    return missionPassBonusBank ? missionPassBonusBank->GetTransform() : nullptr;
}
bool MissionPassPopup::ClaimBonusBankReady() {
    return missionPassBonusBank && missionPassBonusBank->ClaimBonusBankReady();
}
void MissionPassPopup::PlayAnimationBonusBank() {
    if (missionPassBonusBank) missionPassBonusBank->PlayAnimation();
}
void MissionPassPopup::StopAnimationBonusBank() {
    if (missionPassBonusBank) missionPassBonusBank->StopAnimation();
}

void MissionPassPopup::PlayAnimation() {
    for (auto& row : missionPassCheckPointMonos)
        if (row && row->GetRewardVip()) row->GetRewardVip()->PlayAnimation();
    PlayAnimationBonusBank();
}

void MissionPassPopup::StopAnimation() {
    for (auto& row : missionPassCheckPointMonos)
        if (row && row->GetRewardVip()) row->GetRewardVip()->StopAnimation();
    StopAnimationBonusBank();
}

int MissionPassPopup::GetCheckPointCount() const {
    return missionPassCheckPointMonos.empty() ? -1
                                              : static_cast<int>(missionPassCheckPointMonos.size());
}

void MissionPassPopup::DespawnAllCheckPoint() {
    for (auto& go : spawnedTemplates)
        if (go) go->SetActive(false);
}

void MissionPassPopup::GenerateCheckPoint() {
    DespawnAllCheckPoint();
    missionPassCheckPointMonos.clear();
    MissionPassCheckPointManager* track = MissionPassGameEventDataManager::CheckPointManager();
    auto* points = track ? track->GetCheckPoints() : nullptr;
    if (points)
        for (size_t i = 0; i < points->size(); ++i)
            if (MissionPassCheckPointMono* row =
                    CreateUICheckPoint((*points)[i], static_cast<int>(i)))
                missionPassCheckPointMonos.emplace_back(row);
    FitContent();
}

MissionPassCheckPointMono* MissionPassPopup::CreateUICheckPoint(MissionPassCheckPoint& checkPoint,
                                                                int index) {
    if (!_templateCheckPoint) {
        const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
        const std::string path = MissionPassGameEventManager::GetVariantTemplatePath(
            engine::Text::Format(kRowTemplate, config ? config->GetThemeIndex() : 0));
        _templateCheckPoint = engine::Resources::Load<engine::Prefab>(path);
        if (!_templateCheckPoint) {
            engine::Log::Error("MissionPassPopup - no checkpoint template at ", path);
            return nullptr;
        }
    }
    engine::GameObject* go = SpawnCheckPoint(_transformScrollParent.get());
    if (!go) return nullptr;
    go->transform().SetLocalScale({1, 1, 1});
    auto* row = go->GetComponent<MissionPassCheckPointMono>();
    if (row) row->InitData(checkPoint, index);
    return row;
}

engine::GameObject* MissionPassPopup::SpawnCheckPoint(engine::Transform* parent) {
    for (auto& go : spawnedTemplates)
        if (go && !go->activeSelf()) {
            go->SetActive(true);
            return go.get();
        }
    if (!_templateCheckPoint) return nullptr;
    engine::GameObject* go = engine::GameObject::Instantiate(*_templateCheckPoint, parent);
    spawnedTemplates.emplace_back(go);
    return go;
}

void MissionPassPopup::FitContent() {
    auto* content = dynamic_cast<engine::RectTransform*>(_transformScrollParent.get());
    if (!content) return;
    const float rows = static_cast<float>(missionPassCheckPointMonos.size()) * kRowHeight;
    content->SetSizeDelta({content->sizeDelta.x, rows + (missionPassBonusBank ? kBankHeight : 0)});
}

engine::RectTransform* MissionPassPopup::Row(int index) {
    if (index < 0 || index >= static_cast<int>(missionPassCheckPointMonos.size())) return nullptr;
    auto& row = missionPassCheckPointMonos[index];
    return row ? row->gameObject().rectTransform() : nullptr;
}

// One of the line steps: the earlier row (left out before the first) and the later one.
void MissionPassPopup::Lines(int earlier, int later, bool show, bool leftHide, bool hasAnimation) {
    auto at = [this](int i) -> MissionPassCheckPointMono* {
        if (i < 0 || i >= static_cast<int>(missionPassCheckPointMonos.size())) return nullptr;
        return missionPassCheckPointMonos[i].get();
    };
    if (show) {
        if (auto* row = at(earlier)) row->ShowLineYellow(true, hasAnimation, true);
        if (auto* row = at(later)) row->ShowLineYellow(false, hasAnimation, false);
    } else {
        if (auto* row = at(earlier)) row->HideLineYellow(leftHide, hasAnimation);
        if (auto* row = at(later)) row->HideLineYellow(!leftHide, hasAnimation);
    }
}

void MissionPassPopup::CheckPointProgress() {
    MissionPassCheckPointManager* track = MissionPassGameEventDataManager::CheckPointManager();
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    auto* points = track ? track->GetCheckPoints() : nullptr;
    if (!points || points->empty() || !record) return;
    if (engine::GameObject* blocker = ParenPreventTouch()) blocker->SetActive(true);
    for (auto& row : missionPassCheckPointMonos)
        if (row) row->HideLineYellow(false, false);
    const int start = record->currentCheckPoint;
    int current = start;
    GetTargetIndex(*track, *record, current);
    const bool reached = current != start;
    const bool allComplete = MissionPassGameEventDataManager::IsCompleteAllCheckPoint();
    if (allComplete && !record->isCompleteAllCheckPoint) {
        MissionPassSoundDelegate::PlaySound("Finish_Mission_Pass");
        AnalyticServiceManager::TrackEventFinishMissionPass();
        record->isCompleteAllCheckPoint = true;
        record->SaveData();
    }
    // Cases 1 to 4: only "none reached, all complete" hides the lines.
    if (!reached && allComplete)
        Lines(start - 1, start, false, true, false);
    else
        Lines(start - 1, start, true, false, false);
    MissionPassPopupMainManager::SetAsLastSiblingBonusBank();
    const bool skip = SkipAnimationProgress();
    if (!skip) {
        engine::RectTransform* first = Row(start);
        Tweens::DelayedCall(this, 0.001f,
                            [first] { MissionPassPopupMainManager::CenterOnItem(first, 0, 0); });
    } else {
        MissionPassPopupMainManager::CenterOnItem(Row(StartIndex()), 0, 0);
        engine::RectTransform* aim = allComplete && start == current
                                         ? MissionPassPopupMainManager::GetTransformBonusBank()
                                         : Row(current);
        const float t = IsOpenFromProgressBar() ? 0.5f : 0;
        MissionPassPopupMainManager::CenterOnItem(aim, t, t);
    }
    MissionPassPopupMainManager::PlayAnimationIncrease(
        start, current, skip, engine::Bound(this, [this, start, current, reached, allComplete] {
            AfterProgress(start, current, reached, allComplete);
        }));
    track->CheckAndSaveCheckPointsList();
    MissionPassPopupMainManager::UpdateUIBonusBank(
        MissionPassGameEventDataManager::IsCompleteAllCheckPoint());
    IsOpenFromProgressBar() = false;
}

void MissionPassPopup::AfterProgress(int start, int current, bool reached, bool allComplete) {
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    const bool skip = SkipAnimationProgress();
    if (reached) Lines(start - 1, start, false, false, !skip);
    if (!skip) {
        if (allComplete && start == current)
            MissionPassPopupMainManager::CenterOnItem(
                MissionPassPopupMainManager::GetTransformBonusBank(), 0, 0);
        else
            MissionPassPopupMainManager::CenterOnItem(
                Row(current), static_cast<float>(current - start) * 0.15f, 0.5f);
    }
    auto counts = [this, record](int i) {
        MissionPassCheckPointMono* row = missionPassCheckPointMonos[i].get();
        MissionPassCheckPoint* data = row ? row->GetCheckPointData() : nullptr;
        return row && ((data && data->IsComplete()) || (record && i < record->currentCheckPoint));
    };
    const int rows = static_cast<int>(missionPassCheckPointMonos.size());
    for (int i = std::max(start, 0); i <= current && i < rows; ++i)
        if (counts(i))
            missionPassCheckPointMonos[i]->PlayAnimationFill(
                skip, static_cast<float>(i - start) * 0.15f + 0.5f);
    if (skip) {
        for (int i = 0; i <= current && i < rows; ++i)
            if (counts(i)) missionPassCheckPointMonos[i]->UpdateUI(false);
        if (reached)
            Lines(current - 1, current, true, false, false);
        else if (allComplete)
            Lines(start - 1, start, false, true, false);
    }
    Tweens::DelayedCall(this, static_cast<float>(current - start) * 0.15f + 0.5f,
                        [this, start, current, reached, allComplete] {
                            AfterFill(start, current, reached, allComplete);
                        });
}

void MissionPassPopup::AfterFill(int start, int current, bool reached, bool allComplete) {
    Tweens::DelayedCall(this, 0.2f, [this] {
        if (_parenPreventTouch) _parenPreventTouch->SetActive(false);
    });
    if (SkipAnimationProgress()) return;
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    const int rows = static_cast<int>(missionPassCheckPointMonos.size());
    for (int i = std::max(start, 0); i <= current && i < rows; ++i) {
        MissionPassCheckPointMono* row = missionPassCheckPointMonos[i].get();
        MissionPassCheckPoint* data = row ? row->GetCheckPointData() : nullptr;
        if (row && ((data && data->IsComplete()) || (record && i < record->currentCheckPoint)))
            row->UpdateUI(true);
    }
    if (reached)
        Lines(current - 1, current, true, false, true);
    else if (allComplete)
        Lines(start - 1, start, false, true, false);
}

std::string MissionPassPopup::FormatTimeLeft(const engine::TimeSpan& d) {
    if (d.Ticks() <= 0) return "Finished";
    if (d.TotalDays() > 1)
        return engine::Text::Format(d.TotalDays() > 2 ? "{0} Days" : "{0} Day", d.Days());
    return engine::Text::Format("{0:00}:{1:00}:{2:00}", d.Hours(), d.Minutes(), d.Seconds());
}

void MissionPassPopup::UpdateTimeLeft() {
    if (!textTimeLeft) return;
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    engine::TimeSpan left = engine::TimeSpan::Zero();
    if (config)
        if (const auto end = config->GetSeasonEndDate(config->GetSeason()))
            left = engine::TimeSpan(end->Ticks() - engine::DateTime::Now().Ticks());
    textTimeLeft->text = FormatTimeLeft(left);
}

void MissionPassPopup::Update() {
    if (!_isShowing) return;
    _timer += engine::Time::deltaTime();
    if (_timer < 0.5f) return;
    UpdateTimeLeft();
    _timer = 0;
}
