// The merge mode's saves. The light-weight board's texts: any text reads as a trimmed board
// record or is refused without a crash, and a record that reads writes back to a text that
// reads as the same record. The save record's MessagePack bytes: any bytes decode as a merge
// state or are refused without a crash or a large allocation, and a state that decodes encodes
// to bytes that decode and encode to the same bytes again.
#include <string>

#include "FuzzSupport.h"
#include "game/merge/core/save/BoardObjectPresenceForTrimming.h"
#include "game/merge/core/save/DataConverter.h"
#include "game/merge/core/save/MergeSaveRecords.h"
#include "game/merge/core/save/MessagePackSerializer.h"
#include "game/merge/shell/Startup.h"

namespace {

void TrimmedText(const uint8_t* data, size_t size) {
    using MergeGame::BoardObjectPresenceForTrimming;
    using MergeGame::DataConverter;
    const std::string text(fuzz::Text(data, size));
    const auto record =
        DataConverter::FromTrimFieldNameString<BoardObjectPresenceForTrimming>(text);
    if (!record) return;
    const auto written = DataConverter::ToStringWithTrimFieldNames(*record);
    fuzz::Check(written.has_value(), "a record that was read does not write");
    const auto back =
        DataConverter::FromTrimFieldNameString<BoardObjectPresenceForTrimming>(*written);
    fuzz::Check(back.has_value() && *back == *record, "a written record reads back differently");
}

void SaveRecord(const uint8_t* data, size_t size) {
    using namespace MergeGame::Save;
    MergeGame::Startup::Run();
    const auto state = MessagePackSerializer::Deserialize<MpMergeUserData>({data, size});
    if (!state) return;
    // Compared as bytes: a NaN float is not equal to itself.
    const auto bytes = MessagePackSerializer::Serialize(*state);
    fuzz::Check(bytes.has_value(), "a decoded state does not encode");
    const auto again = MessagePackSerializer::Deserialize<MpMergeUserData>(*bytes);
    fuzz::Check(again.has_value(), "an encoded state does not decode");
    fuzz::Check(MessagePackSerializer::Serialize(*again) == bytes,
                "an encoded state decodes to a different state");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    TrimmedText(data, size);
    SaveRecord(data, size);
    return 0;
}
