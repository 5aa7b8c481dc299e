#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/minigames/linking/LinkHeldButton.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "support/EngineFixture.h"
#include "support/FileFaults.h"

namespace {

using engine::FileFault;
using engine::Files;
using engine::FileStep;
using Pellarin::SaveGameManager;
using Pellarin::UserData;
using Booster = GameBooster::BoosterType;
using testing_support::kFaults;
using testing_support::kWriteSteps;

class LinkingSaveTest : public testing_support::EngineFixture {
protected:
    static std::string FileText() {
        return engine::Files::ReadText(Pellarin::kUserDataFile).value_or("<none>");
    }
};

TEST_F(LinkingSaveTest, AFirstRunWritesAFreshRecordAndARelaunchReadsTheSavedOne) {
    ASSERT_FALSE(engine::Files::Exists(Pellarin::kUserDataFile));
    UserData& record = Pellarin::CurrentUserData();
    EXPECT_EQ(record, UserData{});
    EXPECT_EQ(record.currentLevel, 1);
    EXPECT_EQ(record.boosterHammer, 5);
    EXPECT_EQ(UserData::Read(FileText()), UserData{});

    record.currentLevel = 7;
    record.coinReward = 10;
    record.boosterFan = 0;
    record.completeLevelList = {1, 2, 2};
    record.lastUnlockLevel = 6;
    record.trackEnterGame = true;
    record.haveReward = true;
    record.currentDotPack = 3;
    const UserData saved = record;
    ASSERT_TRUE(Pellarin::SaveUserData());
    Restart();
    EXPECT_EQ(Pellarin::CurrentUserData(), saved);
}

TEST_F(LinkingSaveTest, ReadingRefusesDamagedTextsAndMendsOnlyWhatIsSafe) {
    struct Case {
        const char* name;
        std::string text;
        bool reads;
        int currentLevel;  // when it reads
    } cases[] = {
        {"not JSON", "\x01\x02garbage", false, 0},
        {"cut short", UserData{}.ToText().substr(0, 40), false, 0},
        {"an array", "[1,2]", false, 0},
        {"a field of the wrong type",
         R"({"currentLevel":"3","boosterRocket":5,"boosterBomb":5,"boosterShuffle":5,)"
         R"("boosterHammer":5,"boosterBroom":5,"boosterFan":5,"haveReward":false,)"
         R"("coinReward":1,"currentDotPack":0,"completeLevelList":[],"lastUnlockLevel":0,)"
         R"("trackEnterGame":false})",
         false, 0},
        {"a field missing", R"({"currentLevel":3})", false, 0},
        {"level 0 and no level list",
         R"({"currentLevel":0,"boosterRocket":5,"boosterBomb":5,"boosterShuffle":5,)"
         R"("boosterHammer":5,"boosterBroom":5,"boosterFan":5,"haveReward":false,)"
         R"("coinReward":1,"currentDotPack":0,"lastUnlockLevel":0,"trackEnterGame":false})",
         true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto record = UserData::Read(c.text, &error);
        ASSERT_EQ(record.has_value(), c.reads) << error;
        if (record) {
            EXPECT_EQ(record->currentLevel, c.currentLevel);
            EXPECT_TRUE(record->completeLevelList.empty());
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST_F(LinkingSaveTest, AnUnreadableFileIsSetAsideBesideTheEarlierOnesNotSavedOver) {
    const std::string file = Pellarin::kUserDataFile;
    for (const std::string damaged : {"{\"currentLevel\":12, trailing", "[]"}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(engine::Files::WriteTextAtomic(file, damaged));
        Restart();
        EXPECT_EQ(Pellarin::CurrentUserData(), UserData{});
        EXPECT_EQ(UserData::Read(FileText()), UserData{});
    }
    EXPECT_EQ(engine::Files::ReadText(file + ".corrupt-1"), "{\"currentLevel\":12, trailing");
    EXPECT_EQ(engine::Files::ReadText(file + ".corrupt-2"), "[]");
}

TEST_F(LinkingSaveTest, AFailedWriteLeavesTheLastSavedRecord) {
    Pellarin::CurrentUserData().currentLevel = 4;
    ASSERT_TRUE(Pellarin::SaveUserData());
    const std::string before = FileText();
    Pellarin::CurrentUserData().currentLevel = 9;
    engine::Files::InjectFault(engine::FileStep::Rename);
    EXPECT_FALSE(Pellarin::SaveUserData());
    EXPECT_EQ(FileText(), before);
}

TEST_F(LinkingSaveTest, TheManagerHoldsTheRecordOfTheRunAndSavesWhenTheAppLeaves) {
    SaveGameManager* manager = SaveGameManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(&manager->userData, &Pellarin::CurrentUserData());
    EXPECT_EQ(manager->userData.currentLevel, 1);
    EXPECT_EQ(manager->userData.GetBoosterQuan(Booster::Fan), 5);
    EXPECT_EQ(manager->userData.GetCoinReward(), 1);
    manager->userData.currentLevel = 8;
    manager->OnApplicationPause(true);
    EXPECT_EQ(UserData::Read(FileText())->currentLevel, 8);
    manager->userData.SetLastUnlockLevel(9);
    manager->OnApplicationQuit();
    EXPECT_EQ(UserData::Read(FileText())->lastUnlockLevel, 9);
}

TEST_F(LinkingSaveTest, BoostersCountDownToZeroAndASpentOneOrAWinIsSavedAtOnce) {
    UserData& record = Pellarin::CurrentUserData();
    record.IncreaseBooster(Booster::Hammer, -7);
    EXPECT_EQ(record.GetBoosterQuan(Booster::Hammer), 0);
    EXPECT_EQ(UserData::Read(FileText())->boosterHammer, 0);
    EXPECT_EQ(record.GetBoosterQuan(Booster::UnlimitedTime), -1);
    record.IncreaseBooster(Booster::Gold, 3);  // no count of its own
    record.IncreaseBooster(Booster::Rocket, 2);
    EXPECT_EQ(record.GetBoosterQuan(Booster::Rocket), 7);

    record.AddCompleteLevel(4);
    record.AddCompleteLevel(4);
    EXPECT_TRUE(record.CheckCompleteLevel(4));
    EXPECT_FALSE(record.CheckCompleteLevel(5));
    EXPECT_EQ(UserData::Read(FileText())->completeLevelList, (std::vector<int>{4, 4}));

    // A copy is not the record in use: changing it writes nothing.
    UserData copy = record;
    copy.IncreaseBooster(Booster::Bomb, -1);
    EXPECT_EQ(UserData::Read(FileText())->boosterBomb, 5);
}

TEST_F(LinkingSaveTest, LevelTutorialsAreAListOfLevelsEachFollowedByAComma) {
    SaveGameManager* manager = SaveGameManager::instance();
    EXPECT_TRUE(manager->getLevelTutorial().empty());
    manager->addLevelTutorial(3);
    EXPECT_EQ(engine::PlayerPrefs::GetString("tt"), "3,");
    EXPECT_EQ(manager->getLevelTutorial(), std::vector<int>{3});
    manager->addLevelTutorial(7);
    manager->addLevelTutorial(3);
    EXPECT_EQ(manager->getLevelTutorial(), (std::vector<int>{3, 7, 3}));
    engine::PlayerPrefs::SetString("tt", "1,x,4,");
    EXPECT_TRUE(manager->getLevelTutorial().empty());
    engine::PlayerPrefs::SetString("tt", "1,4");  // the last piece is taken as the empty end
    EXPECT_EQ(manager->getLevelTutorial(), std::vector<int>{1});
}

TEST_F(LinkingSaveTest, ASaveFailingAtAnyStepKeepsTheOldRecordOrTheNew) {
    UserData older, newer;
    older.currentLevel = 3;
    newer.currentLevel = 6;
    newer.completeLevelList = {1, 2, 3, 4, 5};
    Files::ClearFaults();
    ASSERT_TRUE(newer.SaveUserData());
    std::map<FileStep, int> steps;
    for (FileStep step : kWriteSteps) steps[step] = Files::StepCount(step);
    for (auto [step, count] : steps) {
        ASSERT_GT(count, 0);
        for (int occurrence = 0; occurrence < count; ++occurrence) {
            for (FileFault fault : kFaults) {
                SCOPED_TRACE(std::to_string(static_cast<int>(step)) + " #" +
                             std::to_string(occurrence) + " " +
                             std::to_string(static_cast<int>(fault)));
                Files::ClearFaults();
                ASSERT_TRUE(older.SaveUserData());
                Files::InjectFault(step, occurrence, fault);
                const bool saved = newer.SaveUserData();
                Files::ClearFaults();
                Restart();  // a relaunch reads what reached the disk
                const UserData found = Pellarin::CurrentUserData();
                EXPECT_TRUE(found == older || found == newer) << found.currentLevel;
                if (!saved) {
                    EXPECT_EQ(found, older);
                }
                EXPECT_FALSE(Files::Exists(std::string(Pellarin::kUserDataFile) + ".corrupt-1"));
            }
        }
    }
}

TEST_F(LinkingSaveTest, AFileTooLargeIsSetAsideUnread) {
    ASSERT_TRUE(Files::WriteTextAtomic(Pellarin::kUserDataFile, std::string(2u << 20, ' ')));
    EXPECT_EQ(Pellarin::CurrentUserData(), UserData{});
    EXPECT_TRUE(Files::Exists(std::string(Pellarin::kUserDataFile) + ".corrupt-1"));
    EXPECT_EQ(UserData::Read(FileText()), UserData{});
}

TEST_F(LinkingSaveTest, HoldingTheHiddenButtonShowsThenHidesTheDeveloperPanel) {
    auto* panel = engine::GameObject::CreateUI("Cheat");
    panel->SetActive(false);
    auto* held = engine::GameObject::CreateUI("Held")->AddComponent<LinkHeldButton>();
    held->cheatPanel = engine::Ref<engine::GameObject>(panel);
    engine::ui::PointerEventData e;
    for (bool shown : {true, false}) {
        held->OnPointerDown(e);
        StepSeconds(1.1);
        held->OnPointerUp(e);
        EXPECT_EQ(panel->activeSelf(), shown);
    }
}

}  // namespace
