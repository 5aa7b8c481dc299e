/*
 * Delivers a preset attribution result once, after a preset delay. Tests choose the data or error
 * first; Start then copies that choice and posts a deferred callback. An installed service takes
 * precedence over the local one in Current, while Shared reaches the local one regardless.
 */
#include "sdk/attribution/LocalAttributionService.h"

#include "engine/core/Engine.h"
#include "sdk/cloud/Deferred.h"

namespace sdk {
namespace {

struct State {
    std::shared_ptr<LocalAttributionService> local = std::make_shared<LocalAttributionService>();
    std::shared_ptr<IAttributionService> installed;
};

State& S() {
    static State s;
    static bool registered = [] {
        // Replacing the whole state drops the installed service and builds a new local one, so
        // references from Current or Shared must not be kept across a reset.
        engine::Engine::RegisterReset([] { S() = State{}; });
        return true;
    }();
    (void)registered;
    return s;
}

}  // namespace

IAttributionService& IAttributionService::Current() {
    if (S().installed) return *S().installed;
    return *S().local;
}

void IAttributionService::Install(std::shared_ptr<IAttributionService> service) {
    S().installed = std::move(service);
}

LocalAttributionService& LocalAttributionService::Shared() { return *S().local; }

void LocalAttributionService::SetConversionData(ConversionData data, double delaySeconds) {
    data_ = std::move(data);
    // Start's callback favours a non-empty error over data, so an earlier failure must be cleared
    // here for the data to arrive.
    error_.clear();
    delay_ = delaySeconds;
}

void LocalAttributionService::SetFailure(std::string error, double delaySeconds) {
    error_ = std::move(error);
    delay_ = delaySeconds;
}

void LocalAttributionService::Start(std::function<void(const ConversionData&)> onConversionData,
                                    std::function<void(const std::string& error)> onConversionFail) {
    // A repeated Start is ignored, and its callbacks are never called.
    if (started_) return;
    started_ = true;
    // The outcome is fixed here: changing the data or error during the delay does not affect this
    // delivery.
    const ConversionData data = data_;
    const std::string error = error_;
    Deferred::Post(delay_, [data, error, ok = std::move(onConversionData),
                            fail = std::move(onConversionFail)] {
        if (!error.empty()) {
            if (fail) fail(error);
        } else if (ok) {
            ok(data);
        }
    });
}

}  // namespace sdk
