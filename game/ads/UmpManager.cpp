#include "game/ads/UmpManager.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "sdk/consent/IConsentService.h"

namespace {

constexpr double kConsentWaitSeconds = 2.0;

std::optional<double>& FirstAsk() {
    struct FirstAskTime {
        std::optional<double> at;
    };
    return engine::PerEngine<FirstAskTime>().at;
}

}  // namespace

bool UmpManager::WaitForConsentIfNeeded() {
    UmpManager* ump = instance();
    if (!ump) {
        engine::Log::Error("UMP - no consent manager in the scene; not waiting for consent");
        return false;
    }
    const double now = engine::Time::realtimeSinceStartup();
    if (!FirstAsk()) FirstAsk() = now;
    if (ump->_state != ConsentState::Pending) return false;
    if (now - *FirstAsk() >= kConsentWaitSeconds) {
        engine::Log::Warning("UMP - consent still pending after 2 s; going on without it");
        return false;
    }
    return true;
}

void UmpManager::Start() {
    if (_started) return;
    _started = true;
    MainThreadDispatcher::instance();
    engine::Ref<UmpManager> self = this;
    engine::Log::Info("UMP - RequestConsentInfoUpdate");
    try {
        sdk::IConsentService::Current().RequestInfoUpdate([self](std::string error) {
            MainThreadDispatcher::Enqueue([self, error] {
                if (!self) return;
                if (!error.empty()) {
                    engine::Log::Warning("UMP - consent info update failed: ", error);
                    self->Finish(ConsentState::Failed);
                    return;
                }
                sdk::IConsentService::Current().LoadAndShowFormIfRequired(
                    [self](std::string formError) {
                        MainThreadDispatcher::Enqueue([self, formError] {
                            if (!self) return;
                            if (!formError.empty()) {
                                engine::Log::Warning("UMP - consent form failed: ", formError);
                                self->Finish(ConsentState::Failed);
                            } else {
                                self->Finish(ConsentState::Done);
                            }
                        });
                    });
            });
        });
    } catch (const std::exception& e) {
        engine::Log::Error("UMP - consent request threw: ", e.what());
        Finish(ConsentState::Failed);
    }
}

void UmpManager::Finish(ConsentState state) {
    _state = state;
    engine::Log::Info("UMP - consent step ", state == ConsentState::Done ? "done" : "failed",
                      ", can request ads: ", sdk::IConsentService::Current().CanRequestAds());
}
