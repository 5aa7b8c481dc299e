#pragma once
// The pass's main panel: the scrolling track of checkpoint rows, the bar of the current
// checkpoint, the bonus bank after the last row and the time left. Opening it moves the levels
// won since the last opening into the checkpoints, row by row. The rest of the module drives it
// through MissionPassPopupMainManager, which forwards to the event popup that holds the panel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui
class MissionPassBonusBank;
class MissionPassCheckPoint;
class MissionPassCheckPointMono;
class MissionPassProgressView;
class MissionPassScrollView;
class MissionPassUserProgress;
class MissionPassCheckPointManager;
namespace engine {
struct TimeSpan;
}

class IMissionPassGameEventPopup {
public:
    virtual ~IMissionPassGameEventPopup() = default;
    // The popup's own steps.
    virtual void Init() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;
    virtual void OpenInfo() = 0;
    virtual void UpdateUICheckPoints(bool hasAnimation) = 0;
    virtual void UpdateUIBonusBank(bool isCompleteAllCheckPoint) = 0;
    virtual void PlayAnimationBonusBank() = 0;
    virtual void SetAsLastSiblingBonusBank() = 0;
    virtual void StopAnimationBonusBank() = 0;
    virtual engine::RectTransform* GetTransformBonusBank() = 0;
    virtual bool ClaimBonusBankReady() = 0;
    virtual void InitDataProgressView() = 0;
    virtual void PlayAnimationIncrease(int startIndex, int currentCheckPointIndex,
                                       bool skipAnimationProgress,
                                       std::function<void()> action) = 0;
    virtual void CenterOnItem(engine::RectTransform* transformCenter, float duration,
                              float delay) = 0;
    virtual void Dismiss() = 0;
    virtual void SetEnableBannerAds(bool enable) = 0;
    virtual void ShowPopupNotEnoughLevel() = 0;
};

class MissionPassPopupMainManager {
public:
    static void Init(std::shared_ptr<IMissionPassGameEventPopup> popupMain);
    static void Init();
    static void ShowMainPopup();
    static void HideMainPopup();
    static void OpenInfo();
    static void UpdateUICheckPoints(bool hasAnimation);
    static void UpdateUIBonusBank(bool isCompleteAllCheckPoint);
    static void PlayAnimationBonusBank();
    static void SetAsLastSiblingBonusBank();
    static void StopAnimationBonusBank();
    static engine::RectTransform* GetTransformBonusBank();
    static bool ClaimBonusBankReady();
    static void InitDataProgressView();
    static void PlayAnimationIncrease(int startIndex, int currentCheckPointIndex,
                                      bool skipAnimationProgress, std::function<void()> action);
    static void CenterOnItem(engine::RectTransform* transformCenter, float duration, float delay);
    static void Dismiss();
    static void SetEnableBannerAds(bool enable);
    static void ShowPopupNotEnoughLevel();
};

// Moves the record's pending counts into the track from `current` on, one checkpoint at a time
// once all its missions are reached; `current` ends on the new current checkpoint (the last one
// at most), which is returned. -1 without a track or a record.
int GetTargetIndex(MissionPassCheckPointManager& track, MissionPassUserProgress& record,
                   int& current);

class MissionPassPopup : public engine::Behaviour {
public:
    static constexpr const char* kRowTemplate = "Theme{0}/MissionPassCheckPoint";
    static constexpr const char* kPreventTouchTemplate = "MissionPassPanelPreventTouch";

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<MissionPassBonusBank> missionPassBonusBank;
    engine::Ref<MissionPassProgressView> missionPassProgressView;
    engine::Ref<MissionPassScrollView> missionPassScrollView;
    engine::Ref<engine::ui::Text> textTimeLeft;
    std::vector<engine::Ref<MissionPassCheckPointMono>> missionPassCheckPointMonos;
    std::vector<engine::Ref<engine::GameObject>> spawnedTemplates;
    engine::Ref<engine::Transform> _transformScrollParent;
    engine::Ref<engine::GameObject> particle;

    static bool& SkipAnimationProgress();
    static int& StartIndex();
    static bool& IsOpenFromProgressBar();
    static bool& InitCheckPoint();

    void Awake() override;
    void Update() override;

    void OnEnter();
    void OnExit();
    void Init();
    void UpdateCheckPoints(bool hasAnimation);
    void InitDataProgressView();
    void InitCheckPointProgress() { MissionPassPopupMainManager::InitDataProgressView(); }
    void PlayAnimationIncrease(int startIndex, int currentCheckPointIndex,
                               bool skipAnimationProgress, std::function<void()> action);
    void CenterOnItem(engine::RectTransform* transformCenter, float duration, float delay);
    void UpdateUIBonusBank(bool isCompleteAllCheckPoint);
    void SetAsLastSiblingBonusBank();
    engine::RectTransform* GetTransformBonusBank();
    bool ClaimBonusBankReady();
    void PlayAnimationBonusBank();
    void StopAnimationBonusBank();
    void PlayAnimation();
    void StopAnimation();
    void OnCloseClicked() { MissionPassPopupMainManager::Dismiss(); }
    void OnInfoClicked() { MissionPassPopupMainManager::OpenInfo(); }
    int GetCheckPointCount() const;
    static std::string GetKeyAutoShow();
    engine::GameObject* ParenPreventTouch();
    void SetActiveParticle(bool isActive);
    bool IsShowing() const { return _isShowing; }

    // "Finished", "{0} Days", "{0} Day" or "{0:00}:{1:00}:{2:00}".
    static std::string FormatTimeLeft(const engine::TimeSpan& timeLeft);

private:
    void GenerateCheckPoint();
    void DespawnAllCheckPoint();
    MissionPassCheckPointMono* CreateUICheckPoint(MissionPassCheckPoint& checkPoint, int index);
    engine::GameObject* SpawnCheckPoint(engine::Transform* parent);
    void CheckPointProgress();
    // Steps after the progress view's animation, and after the rows have filled.
    void AfterProgress(int start, int current, bool reached, bool allComplete);
    void AfterFill(int start, int current, bool reached, bool allComplete);
    void UpdateTimeLeft();
    // The content is as tall as its rows and the bank.
    void FitContent();
    engine::RectTransform* Row(int index);
    void Lines(int earlier, int later, bool show, bool leftHide, bool hasAnimation);

    engine::Ref<engine::GameObject> _parenPreventTouch;
    std::shared_ptr<engine::Prefab> _templateCheckPoint;
    bool _isShowing = false;
    float _timer = 0;
};
