#pragma once
// The one-time lesson on the basket: a pointing hand that pulses until the lesson ends.
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/level/play/boosters/BurstStatePanel.h"

class BurstTutorialPanel : public BurstStatePanel {
public:
    engine::Ref<engine::RectTransform> TutHandBooster;
    // Run once when the lesson ends.
    std::function<void()> CompletedTutorialAction;

    void OnEnter() override;
    void OnExit() override;
    void HideTutorialIfNeeded();
    static bool CheckDidShowTut();
    static bool NeedToShowTutorial() { return !CheckDidShowTut(); }
    static void DidShowTut();
    bool IsShowing() const { return _isShowing; }

private:
    bool _isShowing = false;
    engine::TweenHandle _sequenceTutHand;
};
