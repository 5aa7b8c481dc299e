#pragma once
// What reached the analytics stand-ins, with parameters as JSON so a mismatch prints readably.
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/AnalyticsTypes.h"

namespace testing_support {

inline nlohmann::json ParamsJson(const sdk::AnalyticsParams& params) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : params) std::visit([&](const auto& x) { j[k] = x; }, v);
    return j;
}

// The parameters of every event of that name the back end took, in order.
inline std::vector<nlohmann::json> ParamsOf(const std::string& name,
                                            const std::string& backend = "general") {
    std::vector<nlohmann::json> out;
    for (const auto& r : sdk::AnalyticsJournal::RecordsOf(backend))
        if (r.name == name) out.push_back(ParamsJson(r.params));
    return out;
}

}  // namespace testing_support
