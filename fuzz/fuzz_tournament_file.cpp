// The tournament's participant file: any bytes load without a crash; a table that loaded saves
// and loads back the same, and a damaged file leaves the save before it in place.
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Files.h"
#include "game/events/tournament/ParticipantData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearFolder();
    const Tournament::FileDataHandler handler(fuzz::DataFolder().string(), "fz");
    Tournament::ParticipantDataTable fallback;
    fallback.MaxUserAmount = 2;
    fallback.participantsList.emplace_back(3, "Ann", "FR", 2);
    handler.Save(Tournament::TournamentData(fallback));
    handler.Save(Tournament::TournamentData(fallback));
    fuzz::PutFile("fz.json", fuzz::Text(data, size));

    const auto loaded = handler.Load();
    fuzz::Check(loaded.has_value(), "neither the file nor its backup loaded");
    handler.Save(*loaded);
    const auto again = handler.Load();
    fuzz::Check(again.has_value(), "a saved table does not load");
    fuzz::Check(again->ToJson() == loaded->ToJson(), "save and load change the table");
    return 0;
}
