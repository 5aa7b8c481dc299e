// The merge mode's small local files: the first byte picks one of "LocalSave/UserCurrency.json",
// "LocalSave/UserQuest.json", "LocalSave/BoardPresence.json", "LocalSave/LightWeightBoard.json"
// and "LocalSave/FlowerContainer.json", the rest is its text. Any text loads or is refused
// without a crash (the state then stays as it was), and the state a load leaves writes a file
// that loads back to the same state and writes the same text again.
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/GameObject.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/BoardObjectPresenceSynchronizer.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/MaterialFlowerContainerSynchronizer.h"
#include "game/merge/shell/UserCurrencySynchronizer.h"
#include "game/merge/shell/UserQuestSynchronizer.h"

namespace {

using MergeGame::FileIO;
using MergeGame::Board::BoardObjectPresenceList;
using MergeGame::Board::BoardObjectPresenceSynchronizer;

// The synchronizers, made disabled: only their loads and writes are driven.
struct Rig {
    MergeGame::UserCurrencySynchronizer* currency;
    MergeGame::UserQuestSynchronizer* quest;
    BoardObjectPresenceSynchronizer* board;
    MergeGame::MaterialFlowerContainer* container;
    MergeGame::MaterialFlowerContainerSynchronizer* flowers;

    // The state every input starts from.
    void Reset() {
        currency->_userGreenHeart->SetValueWithoutNotify(0);
        currency->_userCoin->SetValueWithoutNotify(0);
        currency->_userGem->SetValueWithoutNotify(0);
        quest->_goalCount->SetValueWithoutNotify(0);
        board->_boardObjectPresenceList->FirstTimeInit();
        container->FirstTimeInit();
    }
};

template <class T>
T* Make(const char* name) {
    auto* go = engine::GameObject::Create(name);
    engine::GameObject::DontDestroyOnLoad(go);
    auto* c = go->AddComponent<T>();
    c->SetEnabled(false);
    return c;
}

Rig& TheRig() {
    static Rig rig = [] {
        std::filesystem::create_directories(fuzz::DataFolder() / "LocalSave");
        Rig r{};
        r.currency = Make<MergeGame::UserCurrencySynchronizer>("Currency");
        r.currency->_userGreenHeart = std::make_shared<SoSystem::IntegerVariable>();
        r.currency->_userCoin = std::make_shared<SoSystem::IntegerVariable>();
        r.currency->_userGem = std::make_shared<SoSystem::IntegerVariable>();
        r.quest = Make<MergeGame::UserQuestSynchronizer>("Quest");
        r.quest->_goalCount = std::make_shared<SoSystem::IntegerVariable>();
        r.board = Make<BoardObjectPresenceSynchronizer>("Board");
        r.board->_boardObjectPresenceList = std::make_shared<BoardObjectPresenceList>();
        r.container = Make<MergeGame::MaterialFlowerContainer>("Container");
        r.container->_baseCapacity = 3;
        r.container->_maxCapacity = 20;
        r.flowers = Make<MergeGame::MaterialFlowerContainerSynchronizer>("Flowers");
        r.flowers->_container = r.container;
        return r;
    }();
    return rig;
}

struct File {
    const char* path;
    void (*load)(Rig&);
    void (*save)(Rig&);
};

const File kFiles[] = {
    {MergeGame::UserCurrencySynchronizer::kCurrencyFile,
     [](Rig& r) { r.currency->LocalLoadUserCurrency(); },
     [](Rig& r) { r.currency->LocalSaveUserCurrency(); }},
    {MergeGame::UserQuestSynchronizer::kQuestFile, [](Rig& r) { r.quest->LocalLoadUserQuest(); },
     [](Rig& r) { r.quest->LocalSaveUserQuest(); }},
    {BoardObjectPresenceSynchronizer::kBoardPresenceFile,
     [](Rig& r) { r.board->LocalLoadBoardObjectPresences(); },
     [](Rig& r) { r.board->LocalSaveBoardObjectPresences(); }},
    {BoardObjectPresenceSynchronizer::kLightWeightBoardFile,
     [](Rig& r) { r.board->LocalLoadBoardObjectPresceneFromTrimString(); },
     [](Rig& r) { r.board->LocalSaveBoardObjectPresenceAsTrimString(); }},
    {MergeGame::MaterialFlowerContainerSynchronizer::kFlowerContainerFile,
     [](Rig& r) { r.flowers->LocalLoadContainerData(); },
     [](Rig& r) { r.flowers->LocalSaveContainerData(); }},
};

// The state after loading the file as it stands, written as the file's text.
std::string LoadAndWrite(Rig& rig, const File& file) {
    rig.Reset();
    file.load(rig);
    FileIO::DeleteFile(file.path);
    file.save(rig);
    return FileIO::ReadText(file.path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    Rig& rig = TheRig();
    const File& file = kFiles[data[0] % std::size(kFiles)];
    fuzz::PutFile(file.path, fuzz::Text(data + 1, size - 1));
    const std::string first = LoadAndWrite(rig, file);
    fuzz::Check(!first.empty(), "the state was not written");
    fuzz::PutFile(file.path, first);
    const std::string second = LoadAndWrite(rig, file);
    fuzz::Check(first == second, "a written file loads back differently");
    return 0;
}
