#include <gtest/gtest.h>

#include <string>

#include "engine/core/Files.h"
#include "game/minigames/LinkingSave.h"
#include "support/EngineFixture.h"

namespace {

using Pellarin::UserData;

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

}  // namespace
