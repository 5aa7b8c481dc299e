#pragma once
// A watchdog that must be fed: every feed raises the fed event and gives it its full time
// again; when the time runs out the hungry event is raised once, until the next feed. The first
// feed after enabling (or after PermanentDisableAction) starts the tracker and raises the
// first-feed event. Disabling returns it to idle. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiEvent.h"

namespace MergeGame {

class FeededAction : public engine::Behaviour {
public:
    // Set up with the scene.
    bool _startOnEnable = false;
    float _fullTime = 0.2f;  // seconds one feed lasts
    bool _ignoreTimeScale = false;
    engine::ui::UiEvent<> _firstTimeFeededAction;
    engine::ui::UiEvent<> _onFeededAction;
    engine::ui::UiEvent<> _onHungryAction;

    // Order on the first feed: tracker started, first-feed event, time reset, fed event.
    void Feed();
    // Cancels the tracker; the next feed starts afresh.
    void PermanentDisableAction();
    void InitFeed();

    float HungryAfter() const { return _hungryAfter; }
    bool IsHungry() const { return _tempDisable; }
    bool IsTracking() const { return IsRoutineRunning(updateToken); }

    void OnEnable() override;
    void OnDisable() override;

private:
    // From the next frame on, every frame: raise hungry once at zero, then count down.
    engine::Routine TrackLifeTime();

    float _hungryAfter = 0;
    bool _tempDisable = false;
    bool _initFeed = true;
    engine::RoutineHandle updateToken{};
};

}  // namespace MergeGame
