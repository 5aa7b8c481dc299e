// The special week's stored records: the player's progress and the remote master data. Any
// text loads or is refused without a crash; a progress record that loaded stores to a text that
// loads back to the same record.
#include <string>

#include "FuzzSupport.h"
#include "engine/core/PlayerPrefs.h"
#include "game/events/tournament/SpecialWeekMasterData.h"
#include "game/events/tournament/SpecialWeekUserData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const std::string input(fuzz::Text(data, size));
    SpecialWeekMasterData::QuickCheckMasterData(input);
    SpecialWeekMasterData::ConvertDateTimeFromString(input);

    SpecialWeekUserData::Instance().reset();
    engine::PlayerPrefs::SetString(SpecialWeekUserData::kKey, input);
    SpecialWeekUserData::LoadData();
    if (const auto record = SpecialWeekUserData::Instance()) {
        record->CurrentLevel();
        for (int level : {-1, 0, 63, 64}) record->CheckClaimedReward(level);
        SpecialWeekUserData::SaveData();
        const std::string stored = SpecialWeekUserData::GetData();
        SpecialWeekUserData::Instance().reset();
        SpecialWeekUserData::LoadData();
        fuzz::Check(SpecialWeekUserData::Instance() != nullptr, "a stored record does not load");
        fuzz::Check(SpecialWeekUserData::Instance()->ToJson() == stored,
                    "store and load change the record");
    }
    SpecialWeekUserData::Instance().reset();
    engine::PlayerPrefs::DeleteKey(SpecialWeekUserData::kKey);
    return 0;
}
