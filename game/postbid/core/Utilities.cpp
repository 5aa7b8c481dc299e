/*
 * Turns SDK values into text for logs and decides whether a screen counts as a tablet. The enum
 * names and ParamText are stateless conversions; ToDebugString builds on ParamText, and the three
 * log calls build on LogLine, differing only in the level they write at. The tablet test works on
 * the diagonal in inches, with the engine's screen values fed into an overload that takes them as
 * arguments.
 */
#include "game/postbid/core/Utilities.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Screen.h"
#include "game/postbid/core/PostBidTypes.h"

namespace QvxSDK::PostBidSDK {

const char* PartnerName(Partner partner) {
    switch (partner) {
        case Partner::Admob: return "Admob";
        case Partner::BidMachine: return "BidMachine";
        case Partner::Knorex: return "Knorex";
        // Covers None and also a number cast from outside the enum.
        default: return "None";
    }
}

const char* AdTypeName(AdType type) {
    switch (type) {
        case AdType::Rewarded: return "Rewarded";
        case AdType::Interstitial: return "Interstitial";
        case AdType::Banner: return "Banner";
    }
    return "Unknown";
}

const char* StatusName(Status status) {
    switch (status) {
        case Status::Idle: return "Idle";
        case Status::Loading: return "Loading";
        case Status::Loaded: return "Loaded";
        case Status::Error: return "Error";
        case Status::LoadFail: return "LoadFail";
        case Status::Show: return "Show";
        case Status::Updated: return "Updated";
        case Status::Paid: return "Paid";
    }
    return "Unknown";
}

std::string ParamText(const ParamValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            // Text passes through unchanged and bool has its own branch, so a flag reads True or
            // False instead of going through the general conversion.
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else {
                return engine::Text::ToString(v);
            }
        },
        value);
}

std::string Utilities::LogLine(const engine::DateTime& now, const std::string& message) {
    return "<color=cyan>[PostBidSDK]</color> [" + now.ToString("HH:mm:ss") + "] " + message;
}

engine::DateTime Utilities::GetCurrentTime() { return engine::DateTime::Now(); }

void Utilities::Log(const std::string& message) {
    engine::Log::Info(LogLine(GetCurrentTime(), message));
}
void Utilities::LogWarning(const std::string& message) {
    engine::Log::Warning(LogLine(GetCurrentTime(), message));
}
void Utilities::LogError(const std::string& message) {
    engine::Log::Error(LogLine(GetCurrentTime(), message));
}

namespace {
template <class Map, class Text>
std::string DebugString(const Map& map, Text text) {
    std::string out = "{";
    bool first = true;
    // Entries follow the map's own order and nothing is escaped, so the result is for reading, not
    // for parsing back. A text "x" under a and a true under b give {a=x,b=True}.
    for (const auto& [key, value] : map) {
        if (!first) out += ",";
        first = false;
        out += key + "=" + text(value);
    }
    return out + "}";
}
}  // namespace

std::string Utilities::ToDebugString(const Parameters& map) { return DebugString(map, ParamText); }

std::string Utilities::ToDebugString(const StringParameters& map) {
    return DebugString(map, [](const std::string& s) { return s; });
}

bool PostBidSDKUtilities::IsTablet() {
    return IsTablet(engine::Screen::Width(), engine::Screen::Height(), engine::Screen::Dpi());
}

bool PostBidSDKUtilities::IsTablet(int width, int height, float dpi) {
    // The longer side is used, so turning the device does not change the answer.
    const int longer = width > height ? width : height;
    if (longer < 800) return false;
    // Pixels divided by dots per inch give inches: 1200 x 1920 at 240 dpi is 5 x 8 inches, a
    // diagonal of about 9.4, so a tablet; 1080 x 1920 at 400 dpi is about 5.5, so not.
    const float w = static_cast<float>(width) / dpi;
    const float h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h) >= 6.5f;
}

}  // namespace QvxSDK::PostBidSDK
