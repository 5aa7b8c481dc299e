#pragma once
// The leaderboard documents as records, and the words the backend's boards are described in.
// A record's fields are its document's fields of the same names; `id` is the document's id.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/cloudstore/DocumentValue.h"

struct LeaderboardConst {
    struct LeaderboardType {
        static constexpr const char* DEFAULT = "default";
        static constexpr const char* SEASONAL = "seasonal";
    };
    struct Aggregation {
        static constexpr const char* LAST = "last";
        static constexpr const char* MINIMUM = "minimum";
        static constexpr const char* MAXIMUM = "maximum";
        static constexpr const char* SUM = "sum";
    };
    struct Sorting {
        static constexpr const char* DESC = "desc";
        static constexpr const char* ASC = "asc";
    };
    struct Seasonal {
        struct Lifecycle {
            static constexpr const char* MONTHLY = "monthly";
            static constexpr const char* QUARTERLY = "quarterly";
        };
    };
};

class ILeaderboardInfo {
public:
    virtual ~ILeaderboardInfo() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Aggregation() const = 0;
    virtual int32_t TopItemsLimit() const = 0;
    virtual const std::string& Sorting() const = 0;
};

struct LeaderboardInfo : ILeaderboardInfo {
    std::string id, name, aggregation;
    int32_t topItemsLimit = 0;
    std::string sorting, type;

    const std::string& Id() const override { return id; }
    const std::string& Name() const override { return name; }
    const std::string& Aggregation() const override { return aggregation; }
    int32_t TopItemsLimit() const override { return topItemsLimit; }
    const std::string& Sorting() const override { return sorting; }

    static LeaderboardInfo FromDocument(const sdk::DocumentSnapshot& doc);
};

struct SeasonalInfo {
    std::string lifeCycle;
    int32_t historyTopCount = 0;
    static SeasonalInfo FromValue(const nlohmann::json& value);
};

struct SeasonalLeaderboardInfo : LeaderboardInfo {
    SeasonalInfo seasonal;
    bool onProcessing = false;
    static SeasonalLeaderboardInfo FromDocument(const sdk::DocumentSnapshot& doc);
};

// One ended season; its times in whole Unix seconds (a timestamp's sub-second part dropped).
struct SeasonalHistory {
    std::string id, leaderboardId, type;
    SeasonalInfo seasonal;
    int64_t StartTime = 0, EndTime = 0, Ttl = 0;
    static SeasonalHistory FromDocument(const sdk::DocumentSnapshot& doc);
};

struct LeaderboardRank {
    std::string id, leaderboardId, uid, filterValue;
    int32_t value = 0;
    static LeaderboardRank FromDocument(const sdk::DocumentSnapshot& doc);
};
