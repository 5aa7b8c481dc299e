#include "game/postbid/core/AdInfo.h"

namespace QvxSDK::PostBidSDK {

const std::vector<MemberInfo>& MediationImpressionData::Members() const {
    static const std::vector<MemberInfo> members = {
        {"creativeId", true, true,
         [](const void* o) { return static_cast<const MediationImpressionData*>(o)->creativeId; },
         [](void* o, const std::optional<std::string>& v) {
             static_cast<MediationImpressionData*>(o)->creativeId = v;
         }},
    };
    return members;
}

}  // namespace QvxSDK::PostBidSDK
