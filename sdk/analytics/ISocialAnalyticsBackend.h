#pragma once
// The social network's own event tracking; the game reports only spent credits to it.
#include <string>

namespace sdk {

class ISocialAnalyticsBackend {
public:
    virtual ~ISocialAnalyticsBackend() = default;
    virtual std::string Name() const = 0;
    virtual void LogSpentCredits(double value, const std::string& reason) = 0;
};

}  // namespace sdk
