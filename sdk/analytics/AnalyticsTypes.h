#pragma once
// What an analytics event carries: a name and parameters whose values are text, whole numbers,
// decimals or flags, as the analytics services accept them.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace sdk {

using AnalyticsValue = std::variant<bool, int64_t, double, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

// One event as a back end received it.
struct AnalyticsRecord {
    int64_t sequence = 0;  // order of arrival across all back ends, from 1
    std::string backend;   // "general", "limited" or "social"
    std::string name;
    AnalyticsParams params;
};

}  // namespace sdk
