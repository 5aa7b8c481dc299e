#pragma once
// The resume hooks of the interstitial flow: the interstitial handler calls them before showing
// an interstitial and once it is shown or has failed. They do nothing (whether the flow should
// wait for an automatic resume is open); the first call only creates the singleton.
#include <functional>

#include "engine/core/Component.h"
#include "game/core/base/Singleton.h"

class AppResumeManager : public AFramework::SingletonMono<AppResumeManager> {
public:
    static constexpr float Time = 2.0f;
    // Never raised: nothing waits for the resume.
    static std::function<void()>& OnTimeOut();

    bool pauseGame = false;
    float timer = Time;

    static void StartWaitForAutoResume();
    static void StopRoutine();

private:
    engine::RoutineHandle routine_;
};
