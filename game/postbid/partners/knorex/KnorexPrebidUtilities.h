#pragma once
// Text forms of a displayed Knorex ad's bid lists for its revenue event.
#include <optional>
#include <string>
#include <vector>

#include "sdk/adpartners/LocalHeaderBidding.h"

namespace QvxSDK::PostBidSDK {

class KnorexPrebidUtilities {
public:
    // The first maxLength UTF-16 units of the text (a character is never split in two); an
    // absent text gives "". A negative maxLength throws std::out_of_range.
    static std::string Limit(const std::optional<std::string>& value, int maxLength);
    // One "{id:8}|{source}|{cpm:F6}|{domain:30}|{creative:15}|USD" per bid; none for none.
    static std::optional<std::vector<std::string>> GetStringData(
        const std::optional<std::vector<sdk::headerbidding::WinningBid>>& winningBids);
    // The bid ids joined by "|"; none for none.
    static std::optional<std::string> GetBidData(
        const std::optional<std::vector<sdk::headerbidding::WinningBid>>& winningBids);
};

}  // namespace QvxSDK::PostBidSDK
