#pragma once
// The weekly challenge's own screen: the checkpoint track with the player's progress, the bar of
// the first unclaimed checkpoint and the time left. A managed popup (id Main); its checkpoint
// views are placed on every entry and go back to their pool on every exit.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "game/events/challenges/CheckPointManager.h"
#include "game/events/challenges/ui/WeeklyPopupManager.h"

namespace QVXGameEvent::WeeklyChallenge {

class UiProgressMono;

class MainPopup : public ManagedPopup {
public:
    static constexpr const char* kName = "WeeklyChallengeMainPopup";
    static constexpr float kScrollDelay = 0.2f;
    // A checkpoint's row in the track and the gap between rows.
    static constexpr float kRowHeight = 170;
    static constexpr float kRowSpacing = 14;

    bool controlBanner = true;
    engine::Ref<engine::RectTransform> checkPointContainer;
    engine::Ref<engine::ui::ScrollRect> checkPointScrollView;
    engine::Ref<UiProgressMono> uiProgressMono;

    PopupID PopupId() const override { return PopupID::Main; }
    void OnEnter() override;
    void OnExit() override;
    bool IsDataSet() const { return _isDataSet; }

    // The main and notification popups of a theme, at their template paths.
    static void RegisterTemplates(const std::string& mainPath, const std::string& notificationPath,
                                  int theme);

private:
    engine::Routine C_Init();

    engine::Ref<CheckPointManager> _checkPointManager;
    engine::RoutineHandle _routineInit;
    bool _isDataSet = false;
};

}  // namespace QVXGameEvent::WeeklyChallenge
