// The level in progress (one JSON text under "gameData" in the settings store) meeting a failure
// at every step of the store's save, and a torn or flipped record: a relaunch finds exactly the
// old or the new record, and a damaged record is refused with a log line, deleted, and the
// board left untouched.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SettingsStore.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/data/GameData.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/tiles/ClockController.h"
#include "support/level/GameSceneFixture.h"

using engine::FileFault;
using engine::Files;
using engine::FileStep;

namespace {

constexpr FileStep kWriteSteps[] = {FileStep::Open, FileStep::Write, FileStep::Flush,
                                    FileStep::Close, FileStep::Rename};
constexpr FileFault kFaults[] = {FileFault::Error, FileFault::ShortWrite, FileFault::NoSpace,
                                 FileFault::Crash};

class LevelProgressFaultsTest : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        DataTable::LocalModelManager::Instance().Init();
        const auto& all = DataTable::LocalModelManager::Instance().ObjectDataModel().AllObjects();
        ASSERT_GE(all.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            kinds.push_back(all[i]->UniqueID());
            engine::Resources::RegisterPrefab(
                all[i]->PathID(), engine::Prefab(all[i]->ID, [](engine::GameObject& root) {
                    root.AddComponent<engine::BoxCollider>()->SetSize(
                        TilePackTemplates::kModelSize);
                    root.AddComponent<engine::MeshRenderer>()->size = TilePackTemplates::kModelSize;
                }));
        }
        auto* mode = engine::GameObject::Create("MainMode")->AddComponent<MainGameModeController>();
        LevelScene::WireLevelFlow(
            *runner, mode, engine::GameObject::Create("Clock")->AddComponent<ClockController>());
        engine::PlayerPrefs::SetInt("level", 5);
    }
    // A record of the form the runner writes: n tiles, the first in the holder.
    std::string Record(int tiles, float remain) const {
        std::string r =
            R"({"remainTime":)" + std::to_string(remain) +
            R"(,"maxTime":200.0,"starCount":1,"usingExtraBox":false,"isOutOfBox":false,"dragableObjs":[)";
        for (int i = 0; i < tiles; ++i) {
            if (i) r += ",";
            r += R"({"posx":)";
            r += std::to_string(0.3 * i);
            r += R"(,"posy":0.5,"posz":-0.2,"rotx":0.0,"roty":90.0,"rotz":0.0,"uniqueID":")";
            r += kinds[i % 2];
            r += R"(","cloneIndex":0,"isHold":)";
            r += i == 0 ? "true}" : "false}";
        }
        r += "]}";
        return r;
    }
    std::vector<std::string> kinds;
};

TEST_F(LevelProgressFaultsTest, ASaveFailingAtAnyStepKeepsTheOldOrTheNewRecord) {
    const std::string older = Record(3, 100), newer = Record(6, 90);
    GameData::SaveGame(newer);
    Files::ClearFaults();
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    std::map<FileStep, int> steps;
    for (FileStep step : kWriteSteps) steps[step] = Files::StepCount(step);

    for (auto [step, count] : steps) {
        for (int occurrence = 0; occurrence < count; ++occurrence) {
            for (FileFault fault : kFaults) {
                SCOPED_TRACE(std::to_string(static_cast<int>(step)) + " #" +
                             std::to_string(occurrence) + " " +
                             std::to_string(static_cast<int>(fault)));
                Files::ClearFaults();
                GameData::SaveGame(older);
                ASSERT_TRUE(engine::PlayerPrefs::Save());
                GameData::SaveGame(newer);
                Files::InjectFault(step, occurrence, fault);
                const bool saved = engine::PlayerPrefs::Save();
                const bool crashed = Files::Crashed();
                Files::ClearFaults();
                // What a relaunch reads: the store's file.
                const std::string found =
                    engine::SettingsStore("settings.json").GetString("gameData", "<none>");
                EXPECT_TRUE(found == older || found == newer) << found;
                // A kill after the new file was written whole is finished by the relaunch.
                if (!saved && !crashed) {
                    EXPECT_EQ(found, older);
                }
            }
        }
    }
}

TEST_F(LevelProgressFaultsTest, ATornRecordIsRefusedAtEveryLength) {
    const std::string full = Record(3, 100);
    GameData::SaveGame(full);
    ASSERT_TRUE(runner->Saver().RestoreGame()) << "the whole record restores";
    ASSERT_EQ(runner->DragableObjects().size(), 3u);
    for (size_t length = 0; length < full.size(); ++length) {
        SCOPED_TRACE(length);
        GameData::SaveGame(full.substr(0, length));
        ClearLog();
        EXPECT_FALSE(runner->Saver().RestoreGame());
        EXPECT_TRUE(Logged("the saved level is unusable")) << "with a log line";
        EXPECT_FALSE(GameData::HasSaveGame()) << "and the record deleted";
        EXPECT_EQ(runner->DragableObjects().size(), 3u) << "the board is untouched";
    }
}

TEST_F(LevelProgressFaultsTest, AFlippedByteIsRefusedOrRestoresAPlayableLevel) {
    const std::string full = Record(3, 100);
    int refused = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        SCOPED_TRACE(i);
        std::string flipped = full;
        flipped[i] = static_cast<char>(flipped[i] ^ 0x01);
        GameData::SaveGame(flipped);
        ClearLog();
        if (runner->Saver().RestoreGame()) {
            EXPECT_LE(runner->DragableObjects().size(), 3u) << "never more tiles than saved";
        } else {
            ++refused;
            EXPECT_TRUE(Logged("GameManager - ")) << "a refusal says why";
            EXPECT_FALSE(GameData::HasSaveGame());
        }
    }
    EXPECT_GT(refused, 0);
}

TEST_F(LevelProgressFaultsTest, AClockBeyondFloatRangeRestoresAsTheMissingKeyDoes) {
    // 1.2e92 is a valid JSON number and a finite double, but no float.
    const char* values[] = {"1.2e92", "-1.2e92", "3.5e38"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        std::string record = Record(3, 100);
        const std::string from = R"("remainTime":)" + std::to_string(100.0f);
        ASSERT_NE(record.find(from), std::string::npos);
        record.replace(record.find(from), from.size(), std::string(R"("remainTime":)") + value);
        GameData::SaveGame(record);
        ASSERT_TRUE(runner->Saver().RestoreGame());
        EXPECT_EQ(runner->Clock().GetClockController()->RemainTime(), 0.0f);
        EXPECT_EQ(runner->Clock().GetClockController()->MAXTime(), 200.0f)
            << "the other keys still read";
    }
}

TEST_F(LevelProgressFaultsTest, AnyClockValueFormatsWithinTheClockFace) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::string top =
        ClockController::FormatTime(static_cast<float>(std::numeric_limits<int>::max()));
    struct Case {
        float seconds;
        std::string shown;
    };
    const Case cases[] = {
        {65.9f, "01:05"}, {0.4f, "00:00"},
        {-3.0f, "00:00"}, {std::numeric_limits<float>::quiet_NaN(), "00:00"},
        {-inf, "00:00"},  {inf, top},
        {1e30f, top},     {std::numeric_limits<float>::max(), top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(ClockController::FormatTime(c.seconds), c.shown);
    }
    EXPECT_EQ(top.size(), 5u) << top;
    EXPECT_EQ(top.find('-'), std::string::npos) << top;
}

}  // namespace
