// The protected credential file: any bytes load without a crash; what can be read of a damaged
// file is recovered, and a value written afterwards reads back as written.
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Files.h"
#include "sdk/signin/ProtectedStorage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    fuzz::ClearFolder();
    const std::string input(fuzz::Text(data, size));
    fuzz::PutFile(sdk::ProtectedStorage::kFileName, input);
    sdk::ProtectedStorage::Salvage(input);

    auto& storage = sdk::ProtectedStorage::Shared();
    storage.Get("SocialServices_GuestDeviceSecret");
    fuzz::Check(storage.LastState() != sdk::ProtectedStorage::State::Unreadable,
                "a readable file counts as unreadable");
    const std::string secret = "0123456789abcdef";
    fuzz::Check(storage.Set("SocialServices_GuestDeviceSecret", secret),
                "the store refuses a write");
    fuzz::Check(storage.Get("SocialServices_GuestDeviceSecret") == secret,
                "a written value reads back differently");
    // Lost: the backup gives it back.
    fuzz::RemoveFile(sdk::ProtectedStorage::kFileName);
    fuzz::Check(storage.Get("SocialServices_GuestDeviceSecret") == secret,
                "a lost store does not come back from its backup");
    return 0;
}
