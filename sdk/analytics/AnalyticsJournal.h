#pragma once
// Where the local analytics services deliver: every event in arrival order, kept in memory and
// appended as one JSON object per line to "analytics/events.jsonl" in the data folder, so a run
// can be read afterwards. The memory copy starts empty with every engine; the file grows.
#include <filesystem>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsTypes.h"

namespace sdk {

class AnalyticsJournal {
public:
    static const AnalyticsRecord& Append(const std::string& backend, const std::string& name,
                                         const AnalyticsParams& params);
    static const std::vector<AnalyticsRecord>& Records();
    // The records of one back end, in order.
    static std::vector<AnalyticsRecord> RecordsOf(const std::string& backend);
    static void Clear();
    static std::filesystem::path FilePath();
    // One record as its JSON line (without the line break).
    static std::string ToJsonLine(const AnalyticsRecord& record);

    static constexpr const char* kFileName = "analytics/events.jsonl";
};

}  // namespace sdk
