#include "game/merge/shell/cloud/FirebaseInitializer.h"

#include "engine/core/Log.h"
#include "game/core/firebase/FirebaseInstance.h"
#include "game/merge/shell/MergeGameLogger.h"
#include "game/merge/shell/cloud/CloudTask.h"
#include "game/merge/shell/cloud/MainThreadHop.h"

namespace MergeGame::Cloud {
namespace {

enum class Ask { Check, CheckAndFix };

// The client's answer, on the main thread.
CloudTaskPtr<sdk::DependencyStatus> Dependencies(Ask ask) {
    auto out = NewTask<sdk::DependencyStatus>();
    std::function<void(sdk::DependencyStatus)> answer = [out](sdk::DependencyStatus s) {
        out->Complete(s);
    };
    auto& app = sdk::ICloudApp::Current();
    if (ask == Ask::Check)
        app.CheckDependencies(OnMainThread(std::move(answer)));
    else
        app.CheckAndFixDependencies(OnMainThread(std::move(answer)));
    return out;
}

}  // namespace

std::string FirebaseInitializer::StatusName(sdk::DependencyStatus status) {
    switch (status) {
        case sdk::DependencyStatus::Available: return "Available";
        case sdk::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case sdk::DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

void FirebaseInitializer::InitFirebaseApp() { StartRoutine(Sequence()); }

engine::Routine FirebaseInitializer::Sequence() {
    co_await engine::Wait::NextFrame();
    if (dependentMode && dependentMode->Value()) {
        co_await AFramework::FirebaseService::FirebaseInstance::CheckAndTryInitAsync();
    } else {
        auto checked = Dependencies(Ask::Check);
        co_await checked;
        if (checked->Result() != sdk::DependencyStatus::Available) {
            auto fixed = Dependencies(Ask::CheckAndFix);
            co_await fixed;
            if (fixed->Result() != sdk::DependencyStatus::Available) {
                MergeGameLogger::LogError(
                    "Firebase initialization failed with status " + StatusName(fixed->Result()),
                    this);
                co_return;
            }
        }
    }
    engine::Log::Info("FirebaseInitializer - Firebase initialized successfully!");
    if (onFirebaseInitialized) onFirebaseInitialized->Raise();
}

}  // namespace MergeGame::Cloud
