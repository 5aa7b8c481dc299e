// The host: loading a game by its index, the 2 s guard between loads, the forwarding between
// game and shell, and the services a game reaches without knowing the host game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/host/MiniGame.h"
#include "game/minigames/host/MiniGameAudioManager.h"
#include "game/minigames/host/MiniGameManager.h"
#include "game/minigames/host/MiniGameObjectPoolManager.h"
#include "game/minigames/host/MiniGameSafeAreaPanel.h"
#include "game/minigames/host/MiniGameType.h"
#include "game/minigames/host/MiniGameUI.h"
#include "game/minigames/host/MiniGameUtilities.h"
#include "support/EngineFixture.h"

namespace {

using namespace MiniGames;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class RecordingGame : public MiniGame {
public:
    MiniGameData loaded;
    void Load(MiniGameData data) override {
        MiniGame::Load(data);
        loaded = data;
        Calls().push_back("game load " + gameObject().name());
    }
    void ResumeGame() override { Calls().push_back("game resume"); }
    void ReviveGame() override { Calls().push_back("game revive"); }
    void RestartGame() override { Calls().push_back("game restart"); }
    void ExitGame() override { Calls().push_back("game exit " + gameObject().name()); }
    void OnDestroy() override { Calls().push_back("game destroyed " + gameObject().name()); }
};

class RecordingUI : public MiniGameUI {
public:
    std::vector<MiniGameData> loads;
    void Load(MiniGameData data) override { loads.push_back(data); }
    void EndGame(bool isComplete) override { Calls().push_back(isComplete ? "ui win" : "ui lose"); }
    void PauseGame() override { Calls().push_back("ui pause"); }
};

class RecordingAudio : public IMiniGameAudioSystem {
public:
    void PlaySound(const std::string& name, float volume) override {
        Calls().push_back("sound " + name + " " + std::to_string(volume).substr(0, 3));
    }
    MiniGameSoundHandle PlaySoundLoop(const std::string& name, float) override {
        Calls().push_back("loop " + name);
        return engine::GameObject::Create("Loop")->AddComponent<engine::Behaviour>();
    }
    void RemoveEffect(const MiniGameSoundHandle& handle) override {
        Calls().push_back(handle ? "remove" : "remove none");
    }
    void PlayMusic(const std::string& name, float) override { Calls().push_back("music " + name); }
    void StopMusic() override { Calls().push_back("stop music"); }
};

class MiniGameManagerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Calls().clear();
        for (const char* name : {"GameA", "GameB"})
            engine::Resources::RegisterPrefab(
                std::string("Tests/") + name, engine::Prefab(name, [](engine::GameObject& root) {
                    auto* game = root.AddComponent<RecordingGame>();
                    game->miniGameAssetData.MiniGameAudioList.MiniGameAudioItems = {
                        {"tap", "Click", 0.5f}, {"theme", "MusicGame", 1}};
                }));
        engine::GameObject* go = engine::GameObject::Create("Host");
        host = go->AddComponent<MiniGameManager>();
        host->miniGamePaths = {{"A", 2, "Tests/GameA"}, {"B", 7, "Tests/GameB"}, {"C", 9, "None"}};
        ui = engine::GameObject::Create("UI")->AddComponent<RecordingUI>();
        host->SetMiniGameUI(ui);
        MiniGameAudioSystem::SetDelegate(&audio);
    }
    void TearDown() override {
        MiniGameAudioSystem::SetDelegate(nullptr);
        EngineFixture::TearDown();
    }
    static MiniGameData Data(int index) {
        return {{"game_index", std::to_string(index)}, {"level", "4"}, {"canvas_sort_order", "21"}};
    }
    RecordingGame* Game() const { return dynamic_cast<RecordingGame*>(host->miniGame.get()); }

    MiniGameManager* host = nullptr;
    RecordingUI* ui = nullptr;
    RecordingAudio audio;
};

TEST_F(MiniGameManagerTest, LoadRunsTheGameUnderTheHostThenTellsTheShell) {
    EXPECT_EQ(ui->Delegate, host);
    host->Load(Data(0));
    RecordingGame* game = Game();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->transform().parent(), &host->transform());
    EXPECT_EQ(game->delegate, host);
    // The game and the shell get the data without the index.
    EXPECT_EQ(game->loaded, (MiniGameData{{"level", "4"}, {"canvas_sort_order", "21"}}));
    EXPECT_EQ(game->canvasSortOrder, 21);
    ASSERT_EQ(ui->loads.size(), 1u);
    EXPECT_EQ(ui->loads[0], game->loaded);
    EXPECT_EQ(MiniGameUtilities::GetPrefsPrefix(), "mini_game_mini_002");
    EXPECT_TRUE(host->isLoadingMinigame);
}

TEST_F(MiniGameManagerTest, ASecondLoadWithinTwoSecondsIsRefusedAndALaterOneReplacesTheGame) {
    host->Load(Data(0));
    RecordingGame* first = Game();
    StepSeconds(1);
    ClearLog();
    host->Load(Data(1));
    EXPECT_TRUE(Logged("Load Minigame blocked because call too fast (limit 2s)"));
    EXPECT_EQ(Game(), first);
    EXPECT_EQ(ui->loads.size(), 1u);

    StepSeconds(1.05);
    EXPECT_FALSE(host->isLoadingMinigame);
    Calls().clear();
    host->Load(Data(1));
    Step();
    ASSERT_NE(Game(), nullptr);
    EXPECT_NE(Game(), first);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"game exit GameA(Clone)", "game load GameB(Clone)",
                                                 "game destroyed GameA(Clone)"}));
    EXPECT_EQ(MiniGameUtilities::GetPrefsPrefix(), "mini_game_mini_007");
    EXPECT_EQ(ui->loads.size(), 2u);
}

TEST_F(MiniGameManagerTest, AnIndexOutOfRangeOrAMissingTemplateLoadsNoGameButTellsTheShell) {
    for (int index : {-1, 2, 3}) {
        SCOPED_TRACE(index);
        host->Load(Data(index));
        EXPECT_EQ(host->miniGame.get(), nullptr);
        EXPECT_FALSE(host->isLoadingMinigame);
    }
    EXPECT_EQ(ui->loads.size(), 3u);
    host->Load({});
    EXPECT_EQ(ui->loads.size(), 4u);
}

TEST_F(MiniGameManagerTest, PauseStopsTheMusicFirstAndResumeReplaysItBeforeTheGame) {
    host->Load(Data(0));
    MiniGameAudioManager::PlayMusic("theme");
    Calls().clear();
    host->IMiniGame_PauseGame();
    host->IMiniGameUI_ResumeGame();
    host->IMiniGame_EndGame(false);
    host->IMiniGameUI_ReviveGame();
    host->IMiniGameUI_RestartGame();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"stop music", "ui pause", "music MusicGame", "game resume",
                                        "ui lose", "game revive", "game restart"}));

    Calls().clear();
    host->IMiniGameUI_ExitGame();
    Step();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"stop music", "game exit GameA(Clone)",
                                                 "game destroyed GameA(Clone)"}));
    EXPECT_EQ(host->miniGame.get(), nullptr);
    // Without a game only the music stops.
    Calls().clear();
    host->IMiniGameUI_ExitGame();
    host->IMiniGameUI_ResumeGame();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"stop music", "music MusicGame"}));
}

TEST_F(MiniGameManagerTest, SoundsPlayByTheHostsNamesAndLoopsAreKeptByName) {
    host->Load(Data(0));
    Calls().clear();
    MiniGameAudioManager::PlaySound("tap");
    MiniGameAudioManager::PlaySound("tap", true);
    MiniGameAudioManager::PlaySound("tap", true);  // already looping
    MiniGameAudioManager::StopSound("tap");
    MiniGameAudioManager::StopSound("tap");  // no longer looping
    EXPECT_EQ(Calls(), (std::vector<std::string>{"sound Click 0.5", "loop Click", "remove"}));

    ClearLog();
    MiniGameAudioManager::PlaySound("boom");
    EXPECT_TRUE(Logged("MiniGameAudioSystem - PlaySound boom not found"));
    // Music not found is still the last asked for; StopMusic waits for one.
    MiniGameAudioManager::SetAudioList({});
    Calls().clear();
    MiniGameAudioManager::StopMusic();
    MiniGameAudioManager::PlayMusic("theme");
    MiniGameAudioManager::StopMusic();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"stop music"}));

    // Without a delegate a loop still takes its name until stopped.
    MiniGameAudioSystem::SetDelegate(nullptr);
    MiniGameAudioManager::SetAudioList({{{"hum", "Hum", 1}}});
    MiniGameAudioManager::PlaySound("hum", true);
    EXPECT_EQ(MiniGameAudioManager::audioSystem()->loopSounds.count("hum"), 1u);
    MiniGameAudioManager::StopSound("hum");
    EXPECT_EQ(MiniGameAudioManager::audioSystem()->loopSounds.count("hum"), 0u);
}

TEST(MiniGameTypeTest, RemoteKeysConvertExactly) {
    struct Case {
        std::string key;
        std::optional<MiniGameType> type;
    };
    for (const Case& c :
         {Case{"FlowerSort", MiniGameType::FlowerSort}, Case{"Linking", MiniGameType::Linking},
          Case{"linking", std::nullopt}, Case{"", std::nullopt}, Case{"Linking ", std::nullopt}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MiniGameTypeExtensions::TryToConvertMiniGameType(c.key), c.type);
    }
    EXPECT_EQ(MiniGameTypeExtensions::RemoteConfigKey(static_cast<MiniGameType>(7)), "");
    EXPECT_EQ(MiniGameTypeExtensions::AllMiniGames[0], MiniGameType::FlowerSort);
}

TEST_F(MiniGameManagerTest, GameIdsMakeThePrefixAndTheTutorialFlag) {
    EXPECT_EQ(MiniGameUtilities::GetPrefsPrefix(), "mini_game_");
    struct Case {
        int id;
        const char* prefix;
    };
    for (const Case c : {Case{5, "mini_game_mini_005"}, Case{0, "mini_game_mini_000"},
                         Case{1234, "mini_game_mini_1234"}}) {
        MiniGameUtilities::SetGameId(c.id);
        EXPECT_EQ(MiniGameUtilities::GetPrefsPrefix(), c.prefix);
    }
    MiniGameUtilities::SetManualGameId("custom");
    EXPECT_EQ(MiniGameUtilities::GetPrefsPrefix(), "mini_game_custom");
    EXPECT_FALSE(MiniGameUtilities::DidPlayedTutorial());
    MiniGameUtilities::SetPlayedTutorial();
    EXPECT_TRUE(MiniGameUtilities::DidPlayedTutorial());
    MiniGameUtilities::SetGameId(5);
    EXPECT_FALSE(MiniGameUtilities::DidPlayedTutorial());
}

TEST_F(MiniGameManagerTest, ShuffleDrawsFromTheBackWithTheSharedSource) {
    std::vector<int> list = {0, 1, 2, 3, 4, 5};
    engine::Random::Shared().Script({2, 0, 3, 1, 0});
    MiniGameUtilities::Shuffle(list);
    engine::Random::Shared().EndScript();
    // Each draw k swaps the item at k with the last of the shrinking front: positions 2 and 5,
    // 0 and 4, 3 and 3, 1 and 2, 0 and 1.
    EXPECT_EQ(list, (std::vector<int>{5, 4, 1, 3, 0, 2}));
    EXPECT_EQ(MiniGameObjectPoolManager::Spawn(engine::Prefab("X", [](engine::GameObject&) {})),
              nullptr);
}

TEST_F(MiniGameManagerTest, ASafeAreaPanelFitsOnceAndLeavesAMatchingCanvasAlone) {
    auto make = [](const char* name) {
        engine::GameObject* canvas = engine::GameObject::CreateUI(name);
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* panel = engine::GameObject::CreateUI("Panel", &canvas->transform());
        return panel;
    };
    engine::GameObject* whole = make("Whole");
    const engine::Vec2 before = whole->rectTransform()->anchorMin;
    whole->AddComponent<SafeAreaPanelOnAwake>();
    EXPECT_EQ(whole->rectTransform()->anchorMin, before);

    engine::Screen::SetSafeArea({0, 100, 1080, 1700});
    engine::GameObject* onAwake = make("Notched");
    onAwake->AddComponent<SafeAreaPanelOnAwake>();
    EXPECT_FLOAT_EQ(onAwake->rectTransform()->anchorMin.y, 100.0f / 1920);
    EXPECT_FLOAT_EQ(onAwake->rectTransform()->anchorMax.y, 1800.0f / 1920);

    engine::GameObject* onStart = make("Later");
    onStart->AddComponent<MyNamespace::SafeAreaPanel>();
    EXPECT_EQ(onStart->rectTransform()->anchorMax, before);
    Step();
    EXPECT_FLOAT_EQ(onStart->rectTransform()->anchorMax.y, 1800.0f / 1920);
    // Fitted once: a later change of the safe area is not followed.
    engine::Screen::SetSafeArea({0, 0, 1080, 1920});
    Step();
    EXPECT_FLOAT_EQ(onStart->rectTransform()->anchorMax.y, 1800.0f / 1920);
}

}  // namespace
