#include "game/merge/shell/cloud/FireStoreFusionFlowerStats.h"

#include "game/merge/shell/cloud/CloudFields.h"

namespace MergeGame::Cloud {

FireStoreFusionFlowerStats FireStoreFusionFlowerStats::FromDocument(const nlohmann::json& d) {
    FireStoreFusionFlowerStats r;
    Fields::Read(d, "Genre", r.Genre);
    Fields::Read(d, "Count", r.Count);
    return r;
}

nlohmann::json FireStoreFusionFlowerStats::ToDocument() const {
    return {{"Genre", Genre}, {"Count", Count}};
}

}  // namespace MergeGame::Cloud
