// The merge mode's cloud documents (the records of "TotalFlower", "TotalFlower/{genre}/Flowers",
// "UserFlower" and "MergeGameUserOtherInfo"): any JSON text read as each record gives a record
// whose document form reads back to the same record and writes the same document again.
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Json.h"
#include "game/merge/shell/cloud/FireStoreFusionFlower.h"
#include "game/merge/shell/cloud/FireStoreFusionFlowerStats.h"
#include "game/merge/shell/cloud/FireStoreUserFlower.h"
#include "game/merge/shell/cloud/FireStoreUserOtherData.h"

namespace {

template <class Record>
void RoundTrip(const nlohmann::json& document, const char* name) {
    const nlohmann::json first = Record::FromDocument(document).ToDocument();
    const nlohmann::json second = Record::FromDocument(first).ToDocument();
    fuzz::Check(first == second, name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const nlohmann::json document = engine::ParseUntrusted(fuzz::Text(data, size));
    if (document.is_discarded()) return 0;
    using namespace MergeGame::Cloud;
    RoundTrip<FireStoreFusionFlowerStats>(document, "a flower count reads back differently");
    RoundTrip<FireStoreFusionFlower>(document, "a shared flower reads back differently");
    RoundTrip<FireStoreUserFlower>(document, "an album reads back differently");
    RoundTrip<FireStoreUserOtherData>(document, "a merge state reads back differently");
    return 0;
}
