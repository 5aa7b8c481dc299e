#include "game/core/firebase/FirebaseInstance.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "sdk/cloud/ICloudApp.h"

namespace AFramework::FirebaseService {
namespace {

struct State {
    bool recorded = false;
    bool waiting = false;
    bool checkStarted = false;
    engine::Ref<FirebaseInstance> host;
    engine::RoutineHandle wait;
    std::vector<std::function<void()>> queued;
};

State& S() { return engine::PerEngine<State>(); }

}  // namespace

bool FirebaseInstance::HasInstance() { return S().recorded; }

void FirebaseInstance::ChecAndTryInit(std::function<void()> callback) {
    if (S().recorded) {
        if (callback) callback();
        return;
    }
    if (callback) S().queued.push_back(std::move(callback));
    // A wait whose host went with its scene is started again on a new host.
    if (S().waiting && S().host && S().host->IsRoutineRunning(S().wait)) return;
    S().waiting = true;
    auto* host = instance();
    S().host = host;
    MainThreadDispatcher::instance();
    if (!sdk::ICloudApp::Current().HasDefaultApp() && !S().checkStarted) {
        S().checkStarted = true;
        engine::Log::Info("Firebase - CheckAndFixDependencies");
        try {
            sdk::ICloudApp::Current().CheckAndFixDependencies([](sdk::DependencyStatus status) {
                // The platform answers off the main thread; only the log is done here.
                MainThreadDispatcher::Enqueue([status] {
                    if (status != sdk::DependencyStatus::Available)
                        engine::Log::Error("Firebase - Could not resolve all dependencies: ",
                                           static_cast<int>(status));
                });
            });
        } catch (const std::exception& e) {
            engine::Log::Error("Firebase - dependency check threw: ", e.what());
        }
    }
    S().wait = host->StartRoutine(host->WaitForApp());
}

engine::Routine FirebaseInstance::WaitForApp() {
    while (!sdk::ICloudApp::Current().HasDefaultApp()) co_await engine::Wait::NextFrame();
    S().recorded = true;
    S().waiting = false;
    auto callbacks = std::move(S().queued);
    S().queued.clear();
    for (auto& cb : callbacks) {
        try {
            cb();
        } catch (const std::exception& e) {
            engine::Log::Error("Firebase - init callback threw: ", e.what());
        }
    }
}

engine::Routine FirebaseInstance::CheckAndTryInitAsync() {
    if (S().recorded) {
        co_await engine::Wait::NextFrame();
        co_return;
    }
    auto done = std::make_shared<bool>(false);
    ChecAndTryInit([done] { *done = true; });
    const auto initialised = [done] { return *done; };
    co_await engine::Wait::Until(initialised);
}

}  // namespace AFramework::FirebaseService
