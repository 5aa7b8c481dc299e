#include "game/merge/shell/cloud/FirebaseAuthWrapper.h"

#include "engine/core/Log.h"
#include "game/merge/shell/cloud/CloudTask.h"
#include "game/merge/shell/cloud/MainThreadHop.h"
#include "sdk/cloud/ICloudAuth.h"

namespace MergeGame::Cloud {

void FirebaseAuthWrapper::SignInAsAnonymous() {
    if (dependentMode && dependentMode->Value()) {
        if (finishAuthen) finishAuthen->Raise();
        return;
    }
    StartRoutine(SignIn());
}

engine::Routine FirebaseAuthWrapper::SignIn() {
    const auto ready = [this] { return firebaseReady; };
    co_await engine::Wait::Until(ready);
    auto signedIn = NewTask<sdk::AuthResult>();
    std::function<void(sdk::AuthResult)> answer = [signedIn](sdk::AuthResult r) {
        signedIn->Complete(std::move(r));
    };
    sdk::ICloudAuth::Current().SignInAnonymously(OnMainThread(std::move(answer)));
    co_await signedIn;
    const sdk::AuthResult& r = signedIn->Result();
    if (!r.ok || !r.user || r.user->uid.empty()) {
        engine::Log::Error("FirebaseAuthWrapper - the anonymous sign-in failed: ", r.code, " ",
                           r.message);
        co_return;
    }
    if (userId) userId->SetValue(r.user->uid);
    if (finishAuthen) finishAuthen->Raise();
}

}  // namespace MergeGame::Cloud
