// The linking game's "UserData.txt": any bytes either read as a record that writes and reads
// back the same, or are refused; a refused file is set aside and a fresh record takes its place.
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Files.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/Serializer.h"

using Pellarin::Serializer;
using Pellarin::UserData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearFolder();
    const std::string file = Pellarin::kUserDataFile;
    fuzz::PutFile(file, fuzz::Text(data, size));

    const auto direct = UserData::Read(fuzz::Text(data, size));
    const auto loaded = Serializer::Load<UserData>(file);
    fuzz::Check(direct.has_value() == loaded.has_value(), "the file and its text read apart");
    if (loaded) {
        fuzz::Check(loaded->currentLevel >= 1, "a level below 1 read");
        fuzz::Check(Serializer::Save(file, *loaded), "a read record does not write");
        const auto again = Serializer::Load<UserData>(file);
        fuzz::Check(again.has_value() && *again == *loaded, "write and read change the record");
    }

    UserData record;
    record.LoadUserData();
    if (loaded) {
        fuzz::Check(record == *loaded, "the manager read another record than the file");
    } else {
        fuzz::Check(record == UserData{}, "a refused file gave no fresh record");
        fuzz::Check(engine::Files::Exists(file + ".corrupt-1"), "a refused file was not kept");
        fuzz::Check(Serializer::Load<UserData>(file) == UserData{}, "no fresh record was written");
    }
    return 0;
}
