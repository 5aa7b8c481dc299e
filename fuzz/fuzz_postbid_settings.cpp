// The remote "Postbid" record: any text reads without a crash; a text that reads writes back to
// JSON that reads as the same record and writes the same JSON again; a text that does not read
// leaves the record held before in place.
#include <string>

#include "FuzzSupport.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/core/PostBidSettings.h"

namespace PB = QvxSDK::PostBidSDK;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const std::string text(fuzz::Text(data, size));

    const auto read = PB::PostBidAdSettings::FromJson(text);
    if (read) {
        const std::string written = read->ToJson();
        const auto again = PB::PostBidAdSettings::FromJson(written);
        fuzz::Check(again.has_value(), "the written record does not read");
        fuzz::Check(*again == *read, "the written record reads as another record");
        fuzz::Check(again->ToJson() == written, "the record does not write the same twice");
        (void)read->ToString();
    }

    // Through the holder: a good record first, then the input.
    static std::string remote;
    static const bool installed = [] {
        PB::PostBidListener::RemoteConfig::GetStringValue().Add(
            [](const std::string&, const std::string&) { return remote; });
        return true;
    }();
    (void)installed;
    PB::PostBidRemoteConfigManager holder;
    PB::PostBidAdSettings good;
    good.inter.enable = true;
    remote = good.ToJson();
    holder.FetchData();
    remote = text;
    holder.FetchData();
    const bool expectInter = read ? read->IsEnabled(PB::AdType::Interstitial) : true;
    fuzz::Check(holder.IsEnabled(PB::AdType::Interstitial) == expectInter,
                "the holder does not keep the last record read");
    return 0;
}
