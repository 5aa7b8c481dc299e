#pragma once
// The merge mode's web endpoints: the HTTP image endpoint of breeding. A setting, empty by
// default; only an https address is taken (anything else reads as empty, logged).
#include <string>

#include "game/core/so/DataAsset.h"

namespace MergeGame {

class ApiList : public SoSystem::DataAsset {
public:
    const std::string& MergeFlower() const { return _mergeFlower; }
    // False (and nothing kept) for an address that is not https.
    bool SetMergeFlower(const std::string& url);

    void ReadFields(const engine::JsonNode& fields) override;

private:
    std::string _mergeFlower;
};

}  // namespace MergeGame
