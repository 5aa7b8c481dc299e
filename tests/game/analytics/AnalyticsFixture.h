#pragma once
// A started tracking manager over the local stand-ins, and readers of what reached them.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/analytics/TrackingManager.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/AnalyticsRecords.h"
#include "support/EngineFixture.h"

namespace analytics_test {

struct Sent {
    std::string name;
    nlohmann::json params;
};

class AnalyticsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TrackingManager::instance();
        Step(3);  // Start; the back ends answer; the attribution id arrives
    }
    static std::vector<Sent> SentTo(const std::string& backend) {
        std::vector<Sent> out;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf(backend))
            out.push_back({r.name, testing_support::ParamsJson(r.params)});
        return out;
    }
    static std::vector<Sent> General() { return SentTo("general"); }
    static std::vector<Sent> Limited() { return SentTo("limited"); }
};

}  // namespace analytics_test
