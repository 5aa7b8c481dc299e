#include "game/level/play/boosters/BurstTutorialPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"

namespace {
constexpr const char* kShownKey = "didShowTutPalvineBurst";
}

bool BurstTutorialPanel::CheckDidShowTut() {
    return engine::PlayerPrefs::GetInt(kShownKey, 0) == 1;
}

void BurstTutorialPanel::DidShowTut() { engine::PlayerPrefs::SetInt(kShownKey, 1); }

void BurstTutorialPanel::OnEnter() {
    _isShowing = true;
    // Counted as shown as soon as it starts.
    DidShowTut();
    _sequenceTutHand.Kill();
    if (TutHandBooster) {
        TutHandBooster->gameObject().SetActive(true);
        engine::Sequence& seq = engine::Tweens::Sequence();
        seq.Append(engine::Tweens::ScaleTo(*TutHandBooster, 0.9f, 0.3f));
        seq.Append(engine::Tweens::ScaleTo(*TutHandBooster, 1.0f, 0.3f));
        seq.Loops(-1);
        _sequenceTutHand = seq.Handle();
    }
    AudioSystem::playEffect("Correct", 1);
}

void BurstTutorialPanel::OnExit() {
    _isShowing = false;
    _sequenceTutHand.Kill();
    if (CompletedTutorialAction) {
        auto action = std::move(CompletedTutorialAction);
        CompletedTutorialAction = nullptr;
        action();
    }
}

void BurstTutorialPanel::HideTutorialIfNeeded() {
    if (!_isShowing) return;
    OnExit();
    gameObject().SetActive(false);
}
