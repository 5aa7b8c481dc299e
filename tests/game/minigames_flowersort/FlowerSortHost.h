// The flower-sort game as the host loads it, for the tests that play it whole: an assets root
// that the level list is written to, the host with a shell of the test's own, and (when the
// test gives one) the host's sounds.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/minigames/flower_sort/Mini02FlowerSort.h"
#include "game/minigames/flower_sort/Mini02FlowerSortTemplate.h"
#include "game/minigames/host/IMiniGameAudioSystem.h"
#include "game/minigames/host/MiniGameAudioSystem.h"
#include "game/minigames/host/MiniGameManager.h"
#include "support/EngineFixture.h"

namespace flower_sort_test {

// What the shells and sounds of a test heard, in order.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// The host's sounds, each by its name.
class SoundNames : public MiniGames::IMiniGameAudioSystem {
public:
    void PlaySound(const std::string& name, float) override { Calls().push_back(name); }
    MiniGames::MiniGameSoundHandle PlaySoundLoop(const std::string&, float) override {
        return nullptr;
    }
    void RemoveEffect(const MiniGames::MiniGameSoundHandle&) override {}
    void PlayMusic(const std::string&, float) override {}
    void StopMusic() override {}
};

// One entry of the level list; the tests change the fields they are about.
struct Level {
    int level = 1;
    bool tutorial = false;
    int seconds = 60;
    int goal = 10;
    int minFlowers = 1;
    int maxFlowers = 1;
    int lastFlower = 9;

    nlohmann::json Json() const {
        return {{"level", level},
                {"isShowGameTutorial", tutorial},
                {"waitToEndTime", seconds},
                {"numberBasketToWin", goal},
                {"minFlowerPerSlot", minFlowers},
                {"maxFlowerPerSlot", maxFlowers},
                {"startIndexFlowerTaken", 1},
                {"endIndexFlowerTaken", lastFlower},
                {"gridSizeType", "Grid3x3"}};
    }
};

// Shell: the host's UI component. Sounds: the host's sound delegate, or void for none.
template <class Shell, class Sounds = void>
class HostFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
        root = dataFolder / "assets";
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
        MiniGames::M02FS::Mini02FlowerSortTemplate::Register();
        if constexpr (kHasSounds) MiniGames::MiniGameAudioSystem::SetDelegate(&audio);
        host = engine::GameObject::Create("Host")->AddComponent<MiniGames::MiniGameManager>();
        host->miniGamePaths = {
            {"FlowerSort", 2, MiniGames::M02FS::Mini02FlowerSortTemplate::kPath}};
        host->SetMiniGameUI(engine::GameObject::Create("UI")->AddComponent<Shell>());
    }
    void TearDown() override {
        if constexpr (kHasSounds) MiniGames::MiniGameAudioSystem::SetDelegate(nullptr);
        EngineFixture::TearDown();
    }

    // The list the game reads from the assets' root at every boot.
    void WriteLevels(const nlohmann::json& list) {
        std::ofstream(root / "GameLevelDesignJSON.json") << nlohmann::json{{"levelList", list}};
    }
    void WriteLevels(const std::vector<Level>& levels) {
        nlohmann::json list = nlohmann::json::array();
        for (const Level& l : levels) list.push_back(l.Json());
        WriteLevels(list);
    }
    // The host loads the game with the level text given (none: no "level").
    MiniGames::M02FS::Mini02FlowerSort* Load(const char* level, const char* sortOrder = "15") {
        MiniGames::MiniGameData data{{"game_index", "0"}, {"canvas_sort_order", sortOrder}};
        if (level) data["level"] = level;
        host->Load(data);
        return dynamic_cast<MiniGames::M02FS::Mini02FlowerSort*>(host->miniGame.get());
    }
    // Steps frame by frame, at most 600, until done holds; says whether it does.
    bool StepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 600 && !done(); ++i) Step();
        return done();
    }

    static constexpr bool kHasSounds = !std::is_void_v<Sounds>;
    struct NoSounds {};

    std::filesystem::path root;
    MiniGames::MiniGameManager* host = nullptr;
    MiniGames::M02FS::Mini02FlowerSort* game = nullptr;
    std::conditional_t<kHasSounds, Sounds, NoSounds> audio;
};

}  // namespace flower_sort_test
