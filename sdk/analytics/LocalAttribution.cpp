/*
 * Keeps the install's attribution id on disk and passes conversion data to one listener. An id
 * request waits for a later frame, then reads the stored token or makes and writes a new one.
 * Conversion data needs a listener, the data itself and a started, online channel; whichever comes
 * last leads to OnReady, which posts the delivery.
 */
#include "sdk/analytics/LocalAttribution.h"

#include <algorithm>
#include <filesystem>
#include <optional>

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

namespace {
// The id goes into every event: only a short token of our own making is taken from the file.
constexpr std::uintmax_t kMaxIdLength = 64;

bool IsIdToken(const std::string& text) {
    if (text.empty() || text.size() > kMaxIdLength) return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

// The stored id, or none when the file is missing, not a regular file (a link, a folder), too
// long to be one, or holds anything but digits and dashes.
std::optional<std::string> ReadStoredId() {
    const std::filesystem::path path = engine::Files::InData(LocalAttribution::kIdFile);
    std::error_code ec;
    // symlink_status does not follow links, so a link is seen as a link and rejected below instead
    // of its target being read.
    const auto status = std::filesystem::symlink_status(path, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (status.type() != std::filesystem::file_type::regular) {
        engine::Log::Warning(
            "Analytics - attribution id file is not a regular file; a new id is made");
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(path, ec);
    std::optional<std::string> text;
    // The size is checked before reading, so an oversized file is never loaded.
    if (!ec && size <= kMaxIdLength) text = engine::Files::ReadText(path);
    if (!text || !IsIdToken(*text)) {
        engine::Log::Warning(
            "Analytics - attribution id file does not hold an id; a new id is made");
        return std::nullopt;
    }
    return text;
}
}  // namespace

std::string LocalAttribution::LoadOrMakeId() {
    if (auto stored = ReadStoredId()) return *stored;
    std::string digits;
    // These draws come from the shared generator, so making an id moves its sequence on; reading a
    // stored id draws nothing.
    for (int i = 0; i < 19; ++i)
        digits += static_cast<char>('0' + engine::Random::Shared().Range(0, 10));
    // At 1700000000000 ms this gives 13 digits, a dash and 19 digits: 33 characters, within the
    // limit that IsIdToken accepts on the next read.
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
        // Without a successful start the answer is an empty string, and no id is made or stored.
        done(self->IsStarted() ? self->LoadOrMakeId() : std::string());
    });
}

void LocalAttribution::SetConversionDataListener(
    std::function<void(const ConversionData&)> listener) {
    listener_ = std::move(listener);
    // A listener set late still gets data that is waiting, but data already delivered is not
    // repeated for it.
    if (IsStarted() && !IsOffline()) OnReady();
}

void LocalAttribution::SetInstallConversionData(ConversionData data) {
    conversion_ = std::move(data);
    // New data counts as undelivered, even if earlier data has already gone out.
    conversionDelivered_ = false;
    if (IsStarted() && !IsOffline()) OnReady();
}

void LocalAttribution::OnReady() {
    if (!conversion_ || conversionDelivered_ || !listener_) return;
    // Marked when posted, not when delivered, so another OnReady before the callback runs does not
    // post the same data twice. The callback reads the listener and data afresh and so uses their
    // latest values.
    conversionDelivered_ = true;
    NextFrame::Post([weak = weak_from_this()] {
        auto base = weak.lock();
        if (!base) return;
        auto self = std::static_pointer_cast<LocalAttribution>(base);
        if (self->listener_ && self->conversion_) self->listener_(*self->conversion_);
    });
}

}  // namespace sdk
