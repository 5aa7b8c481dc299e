#include "game/merge/core/toolkit/FeededAction.h"

#include "engine/core/Time.h"

namespace MergeGame {

void FeededAction::Feed() {
    if (_initFeed) {
        InitFeed();
        _initFeed = false;
    }
    _tempDisable = false;
    _hungryAfter = _fullTime;
    _onFeededAction.Invoke();
}

void FeededAction::PermanentDisableAction() {
    StopRoutine(updateToken);
    updateToken = {};
    _initFeed = true;
}

void FeededAction::InitFeed() {
    StopRoutine(updateToken);
    updateToken = StartRoutine(TrackLifeTime());
    _firstTimeFeededAction.Invoke();
}

void FeededAction::OnEnable() {
    _initFeed = true;
    if (_startOnEnable) Feed();
}

void FeededAction::OnDisable() { PermanentDisableAction(); }

engine::Routine FeededAction::TrackLifeTime() {
    while (true) {
        co_await engine::Wait::NextFrame();
        if (_hungryAfter <= 0 && !_tempDisable) {
            _tempDisable = true;
            _onHungryAction.Invoke();
        }
        _hungryAfter -=
            _ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    }
}

}  // namespace MergeGame
