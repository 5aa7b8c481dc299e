/*
 * Takes the image endpoint from asset fields or from a caller, both through the same check.
 */
#include "game/merge/shell/ApiList.h"

#include "engine/core/Log.h"
#include "game/core/so/AssetFieldReader.h"

namespace MergeGame {

bool ApiList::SetMergeFlower(const std::string& url) {
    // rfind from position 0 matches only at the start; an empty address passes and returns true.
    if (!url.empty() && url.rfind("https://", 0) != 0) {
        engine::Log::Error("ApiList - the image endpoint must be an https address; left empty");
        _mergeFlower.clear();
        return false;
    }
    _mergeFlower = url;
    return true;
}

void ApiList::ReadFields(const engine::JsonNode& fields) {
    std::string url;
    if (SoSystem::AssetFieldReader::ReadMember(fields, "_mergeFlower", url)) SetMergeFlower(url);
}

}  // namespace MergeGame
