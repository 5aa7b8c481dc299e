#include "game/merge/shell/cloud/FireStoreFusionFlower.h"

#include "game/merge/shell/cloud/CloudFields.h"

namespace MergeGame::Cloud {

FireStoreFusionFlower FireStoreFusionFlower::FromDocument(const nlohmann::json& d) {
    FireStoreFusionFlower r;
    Fields::Read(d, "Genre", r.Genre);
    Fields::Read(d, "Order", r.Order);
    Fields::Read(d, "TelegramFileId", r.TelegramFileId);
    Fields::Read(d, "ImageAvailable", r.ImageAvailable);
    return r;
}

nlohmann::json FireStoreFusionFlower::ToDocument() const {
    return {{"Genre", Genre},
            {"Order", Order},
            {"TelegramFileId", TelegramFileId},
            {"ImageAvailable", ImageAvailable}};
}

}  // namespace MergeGame::Cloud
