#include "sdk/analytics/LocalAttribution.h"

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "sdk/analytics/NextFrame.h"

namespace sdk {

std::shared_ptr<LocalAttribution> LocalAttribution::Shared() {
    static std::shared_ptr<LocalAttribution> instance;
    static bool registered = [] {
        engine::Engine::RegisterReset([] { instance.reset(); });
        return true;
    }();
    (void)registered;
    if (!instance) instance = std::make_shared<LocalAttribution>();
    return instance;
}

std::string LocalAttribution::LoadOrMakeId() {
    if (auto text = engine::Files::ReadText(kIdFile); text && !text->empty()) return *text;
    std::string digits;
    for (int i = 0; i < 19; ++i) digits += static_cast<char>('0' + engine::Random::Shared().Range(0, 10));
    std::string id = std::to_string(engine::DateTime::UtcNow().ToUnixMilliseconds()) + "-" + digits;
    if (!engine::Files::WriteTextAtomic(kIdFile, id))
        engine::Log::Warning("Analytics - attribution id not stored; it changes on relaunch");
    return id;
}

void LocalAttribution::GetAttributionId(std::function<void(std::string)> done) {
    if (!done) return;
    NextFrame::Post([weak = weak_from_this(), done] {
        auto base = weak.lock();
        if (!base) return;
        auto self = std::static_pointer_cast<LocalAttribution>(base);
        done(self->IsStarted() ? self->LoadOrMakeId() : std::string());
    });
}

void LocalAttribution::SetConversionDataListener(
    std::function<void(const ConversionData&)> listener) {
    listener_ = std::move(listener);
    if (IsStarted() && !IsOffline()) OnReady();
}

void LocalAttribution::SetInstallConversionData(ConversionData data) {
    conversion_ = std::move(data);
    conversionDelivered_ = false;
    if (IsStarted() && !IsOffline()) OnReady();
}

void LocalAttribution::OnReady() {
    if (!conversion_ || conversionDelivered_ || !listener_) return;
    conversionDelivered_ = true;
    NextFrame::Post([weak = weak_from_this()] {
        auto base = weak.lock();
        if (!base) return;
        auto self = std::static_pointer_cast<LocalAttribution>(base);
        if (self->listener_ && self->conversion_) self->listener_(*self->conversion_);
    });
}

}  // namespace sdk
