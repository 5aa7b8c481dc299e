#pragma once
// The shared wait for the cloud backend's default app. The first caller that finds no app starts
// the backend's dependency check once and one per-frame wait for the app; when the app exists it
// is recorded and every queued callback runs once, on the main thread. No time limit, no failure
// result: callers simply wait (retrying the start-up is the social services' job).
#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"

namespace AFramework::FirebaseService {

class FirebaseInstance : public AFramework::SingletonMono<FirebaseInstance> {
public:
    // The default app has been recorded.
    static bool HasInstance();
    // Runs the callback at once when the app is recorded, else queues it until it is.
    static void ChecAndTryInit(std::function<void()> callback);
    // Awaitable form: ends the next frame when the app is recorded, else once it is.
    static engine::Routine CheckAndTryInitAsync();

private:
    engine::Routine WaitForApp();
};

}  // namespace AFramework::FirebaseService
