// The merge mode's customer progress file ("LocalSave/CustomerProgress.json"): any bytes load as
// the day's customer queue or are refused without a crash (the queue then stays as it was), and
// the queue a load leaves writes a file that loads back to the same queue and writes the same
// text again.
#include <filesystem>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/GameObject.h"
#include "game/merge/core/customers/CustomerProgressSynchronizer.h"
#include "game/merge/core/customers/UserCustomerProgress.h"

namespace {

using MergeGame::CustomerProgressSynchronizer;
using MergeGame::UserCustomerProgress;

// The queue after loading the file as it stands, written as the file's text.
std::string LoadAndWrite(CustomerProgressSynchronizer& sync) {
    auto progress = std::make_shared<UserCustomerProgress>();
    sync._currentProgress = progress;
    sync.LocalLoadCustomerProgress();
    return CustomerProgressSynchronizer::ToLocalJson(*progress);
}

CustomerProgressSynchronizer& Synchronizer() {
    // Made disabled: only the load is driven, never the enable or pause hooks.
    static CustomerProgressSynchronizer* sync = [] {
        std::filesystem::create_directories(fuzz::DataFolder() / "LocalSave");
        auto* go = engine::GameObject::Create("CustomerProgress");
        auto* s = go->AddComponent<CustomerProgressSynchronizer>();
        s->SetEnabled(false);
        engine::GameObject::DontDestroyOnLoad(go);
        return s;
    }();
    return *sync;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    CustomerProgressSynchronizer& sync = Synchronizer();
    fuzz::PutFile("LocalSave/CustomerProgress.json", fuzz::Text(data, size));
    const std::string first = LoadAndWrite(sync);
    fuzz::PutFile("LocalSave/CustomerProgress.json", first);
    const std::string second = LoadAndWrite(sync);
    fuzz::Check(first == second, "a written queue loads back differently");
    return 0;
}
