#include "game/postbid/partners/knorex/KnorexPrebidUtilities.h"

#include <cstdio>
#include <stdexcept>

namespace QvxSDK::PostBidSDK {

namespace {
// The byte length of the UTF-8 sequence that starts with b; a stray byte counts alone.
size_t SequenceLength(unsigned char b) {
    if (b >= 0xF0 && b <= 0xF4) return 4;
    if (b >= 0xE0) return b <= 0xEF ? 3 : 1;
    if (b >= 0xC2) return 2;
    return 1;
}
}  // namespace

std::string KnorexPrebidUtilities::Limit(const std::optional<std::string>& value, int maxLength) {
    if (maxLength < 0) throw std::out_of_range("maxLength must be >= 0.");
    if (!value) return "";
    const std::string& s = *value;
    size_t at = 0;
    int units = 0;
    while (at < s.size()) {
        const size_t len =
            std::min(SequenceLength(static_cast<unsigned char>(s[at])), s.size() - at);
        const int need = len == 4 ? 2 : 1;  // outside the basic plane: a surrogate pair
        if (units + need > maxLength) break;
        units += need;
        at += len;
    }
    return s.substr(0, at);
}

std::optional<std::vector<std::string>> KnorexPrebidUtilities::GetStringData(
    const std::optional<std::vector<sdk::headerbidding::WinningBid>>& winningBids) {
    if (!winningBids || winningBids->empty()) return std::nullopt;
    std::vector<std::string> out;
    for (const auto& bid : *winningBids) {
        char cpm[64];
        std::snprintf(cpm, sizeof cpm, "%.6f", bid.cpmPrice);
        out.push_back(Limit(bid.bidId, 8) + "|" + bid.demandSource.value_or("") + "|" + cpm + "|" +
                      Limit(bid.advertiserDomain, 30) + "|" + Limit(bid.creativeId, 15) + "|USD");
    }
    return out;
}

std::optional<std::string> KnorexPrebidUtilities::GetBidData(
    const std::optional<std::vector<sdk::headerbidding::WinningBid>>& winningBids) {
    if (!winningBids || winningBids->empty()) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < winningBids->size(); ++i) {
        if (i) out += "|";
        out += (*winningBids)[i].bidId.value_or("");
    }
    return out;
}

}  // namespace QvxSDK::PostBidSDK
