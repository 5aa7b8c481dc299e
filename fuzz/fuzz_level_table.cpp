// The downloaded level table (CSV text stored under "LocalLevelConfig"): any text replaces the
// level table without a crash, and every level still has a bean with a playable description.
#include <string>

#include "FuzzSupport.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/ConfigManager.h"
#include "game/level/content/LocalModelManager.h"
#include "support/level/RemoteConfigProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    testing_support::RemoteConfigProbe::Values().UseLocalCsv = false;
    ConfigManager::instance().OverrideLevelConfigsData(std::string(fuzz::Text(data, size)));
    // The new table takes over on the next frame.
    fuzz::Step();
    auto& model = DataTable::LocalModelManager::Instance().LevelsDataModel();
    for (int level : {1, 2, 3, 10, 50, 100, 500, 1000, 5000, 100000}) {
        auto bean = model.GetBean(level);
        fuzz::Check(bean != nullptr, "a level without a bean");
        (void)bean->ToString();
    }
    for (int level : {0, 1, 9, 99}) (void)model.GetClassicLevelData(level);
    return 0;
}
