#pragma once
// The SDK's small helpers: its log lines (tagged and stamped with the local time), a debug text
// of a parameter map, and the tablet test the partners choose banner sizes by.
#include <string>

#include "engine/core/DateTime.h"
#include "game/postbid/core/Parameters.h"

namespace QvxSDK::PostBidSDK {

class Utilities {
public:
    // "<color=cyan>[PostBidSDK]</color> [HH:mm:ss] message" at information, warning, error level.
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // The line Log writes, stamped with `now`.
    static std::string LogLine(const engine::DateTime& now, const std::string& message);
    static engine::DateTime GetCurrentTime();

    // "{" + key=value entries joined by "," + "}".
    static std::string ToDebugString(const Parameters& map);
    static std::string ToDebugString(const StringParameters& map);
};

class PostBidSDKUtilities {
public:
    // The screen as the engine reports it.
    static bool IsTablet();
    // A longer side of 800 pixels or more and a diagonal of at least 6.5 inches.
    static bool IsTablet(int width, int height, float dpi);
};

}  // namespace QvxSDK::PostBidSDK
