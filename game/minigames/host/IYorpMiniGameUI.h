#pragma once
// What the mini-game shell tells the mini-game screen: analytics, the player's choice to play,
// the end of the shell with its status, and the screen's background layer.
#include <optional>
#include <string>

#include "sdk/analytics/AnalyticsTypes.h"

class IYorpMiniGameUI {
public:
    // How the shell ended.
    enum Status { ClosedAtStart = 0, SkippedAtStart = 1, PlayedAndLeft = 2 };

    virtual ~IYorpMiniGameUI() = default;
    virtual void IYorpMiniGameUI_Track(const std::string& eventName,
                                       const std::optional<sdk::AnalyticsParams>& parameters) = 0;
    virtual void IYorpMiniGameUI_CallBack(int status) = 0;
    virtual void IYorpMiniGameUI_Play() = 0;
    virtual void IYorpMiniGameUI_SetActiveBackground(bool isActive, float duration) = 0;
};
