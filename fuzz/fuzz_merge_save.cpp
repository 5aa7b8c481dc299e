// The merge mode's saved board texts: any text reads as a trimmed board record or is refused
// without a crash, and a record that reads writes back to a text that reads as the same record.
#include <string>

#include "FuzzSupport.h"
#include "game/merge/core/save/BoardObjectPresenceForTrimming.h"
#include "game/merge/core/save/DataConverter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    using MergeGame::BoardObjectPresenceForTrimming;
    using MergeGame::DataConverter;
    const std::string text(fuzz::Text(data, size));
    const auto record =
        DataConverter::FromTrimFieldNameString<BoardObjectPresenceForTrimming>(text);
    if (!record) return 0;
    const auto written = DataConverter::ToStringWithTrimFieldNames(*record);
    fuzz::Check(written.has_value(), "a record that was read does not write");
    const auto back =
        DataConverter::FromTrimFieldNameString<BoardObjectPresenceForTrimming>(*written);
    fuzz::Check(back.has_value() && *back == *record, "a written record reads back differently");
    return 0;
}
