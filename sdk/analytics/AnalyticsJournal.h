#pragma once
// Where the local analytics services deliver: every event in arrival order, kept in memory and
// appended as one JSON object per line to "analytics/events.jsonl" in the data folder, so a run
// can be read afterwards. The memory copy starts empty with every engine; the file grows, and
// its "seq" goes on from the last whole record in it (a torn last line, from a kill during a
// write, is ended before the next record so that record stays whole).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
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

    // The "seq" of the last whole record among the lines of journal text (which starts at a
    // line's start), or 0 when no line is one: a JSON object whose "seq" is a whole number from
    // 1 to kMaxSequence.
    static int64_t LastSequence(std::string_view text);
    // What an append writes after text ending as the file does: the record's line and its
    // break, with a break before it when the file ends inside a line.
    static std::string AppendedText(const AnalyticsRecord& record, bool fileEndsInsideALine);

    static constexpr int64_t kMaxSequence = INT64_MAX - 1;
    static constexpr const char* kFileName = "analytics/events.jsonl";
};

}  // namespace sdk
