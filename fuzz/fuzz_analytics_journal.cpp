// The end of the analytics journal, as a launch reads it before its first record: any text
// gives a sequence in range or none, without a crash; a record appended after the text, as the
// journal appends it, reads back as the last record with the next sequence, whatever the text
// ended with.
#include <string>

#include "FuzzSupport.h"
#include "sdk/analytics/AnalyticsJournal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using sdk::AnalyticsJournal;
    fuzz::Init();  // the record's time comes from the engine's clock
    const std::string_view text = fuzz::Text(data, size);
    const int64_t last = AnalyticsJournal::LastSequence(text);
    fuzz::Check(last >= 0 && last <= AnalyticsJournal::kMaxSequence, "a sequence in range");

    sdk::AnalyticsRecord record;
    record.sequence = last < AnalyticsJournal::kMaxSequence ? last + 1 : last;
    record.backend = "general";
    record.name = "fuzz";
    record.params = {{"text", std::string("line\nbreak")}, {"n", int64_t{-1}}};
    const bool inside = !text.empty() && text.back() != '\n';
    const std::string appended = std::string(text) + AnalyticsJournal::AppendedText(record, inside);
    fuzz::Check(AnalyticsJournal::LastSequence(appended) == record.sequence,
                "the appended record is the last one");
    return 0;
}
