/*
 * Builds the general backend on first request and hands the same object to later callers until an
 * engine reset releases it; a caller still holding the old pointer keeps that object alive.
 */
#include "sdk/analytics/LocalAnalyticsBackend.h"

#include "engine/core/Engine.h"

namespace sdk {

std::shared_ptr<LocalAnalyticsBackend> LocalAnalyticsBackend::Shared() {
    static std::shared_ptr<LocalAnalyticsBackend> instance;
    static bool registered = [] {
        engine::Engine::RegisterReset([] { instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!instance) instance = std::make_shared<LocalAnalyticsBackend>();
    return instance;
}

}  // namespace sdk
