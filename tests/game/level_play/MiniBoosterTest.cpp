// The mini boosters' kinds, texts and flags, and the level rule of the basket feature that
// introduces and then brings them.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/PlayerPrefs.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/ObjectData.h"
#include "game/level/play/tiles/MiniBoosterTypeExtensions.h"
#include "support/EngineFixture.h"
#include "support/level/RemoteConfigProbe.h"

namespace {

using engine::PlayerPrefs;
using M = MiniBoosterType;
using X = MiniBoosterTypeExtensions;

class MiniBoosterTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        testing_support::RemoteConfigProbe::Values().PalvineBurstEnable = false;
        testing_support::RemoteConfigProbe::Values().PalvineBurstStartLevel = 20;
        EngineFixture::TearDown();
    }
    static void Feature(bool on, int start) {
        testing_support::RemoteConfigProbe::Values().PalvineBurstEnable = on;
        testing_support::RemoteConfigProbe::Values().PalvineBurstStartLevel = start;
    }
};

TEST_F(MiniBoosterTest, TheFeatureStartsWhereItIsSetOrShiftedForPlayersAlreadyPastIt) {
    struct Case {
        const char* name;
        bool on;
        int level;
        int stored;  // -1: nothing stored
        bool lightingSeen, clockSeen;
        int expected;        // the feature's first level index
        int expectedStored;  // what is stored afterwards (-1: nothing)
    };
    const Case cases[] = {
        {"switched off: never", false, 10, -1, false, false, INT_MAX, -1},
        {"before the introduction levels", true, 10, -1, false, false, 19, 19},
        {"past it, both lessons unseen", true, 30, -1, false, false, 32, 32},
        {"past it, Mini Clock unseen", true, 30, -1, true, false, 31, 31},
        {"past it, both seen", true, 30, -1, true, true, 30, 30},
        {"a fixed level is kept", true, 31, 32, false, false, 32, 32},
        {"a stored 2 or less is worked out again", true, 30, 2, false, false, 32, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::DeleteAll();
        Feature(c.on, 20);
        PlayerPrefs::SetInt("level", c.level);
        if (c.stored >= 0) PlayerPrefs::SetInt("requiredLevelForPalvineBurst", c.stored);
        if (c.lightingSeen) X::DidShowTut(M::MiniLighting);
        if (c.clockSeen) X::DidShowTut(M::MiniClock);
        EXPECT_EQ(X::RequiredLevelPalvineBurst(), c.expected);
        EXPECT_EQ(PlayerPrefs::GetInt("requiredLevelForPalvineBurst", -1), c.expectedStored);
    }
}

TEST_F(MiniBoosterTest, MiniLightingComesTwoLevelsBeforeTheFeatureAndMiniClockOne) {
    Feature(true, 20);
    PlayerPrefs::SetInt("level", 10);
    EXPECT_EQ(X::RequiredLevel(M::MiniLighting), 17);
    EXPECT_EQ(X::RequiredLevel(M::MiniClock), 18);
    EXPECT_EQ(X::RequiredLevel(M::Nope), 0);

    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("level", 30);
    EXPECT_EQ(X::RequiredLevel(M::MiniLighting), 30) << "a late player meets Mini Lighting at once";
    EXPECT_EQ(X::RequiredLevel(M::MiniClock), 31);
}

TEST_F(MiniBoosterTest, KindsTextsAndFlags) {
    EXPECT_EQ(X::MiniClockObjectData()->UniqueID(), "PackMiniBooster_MiniClock");
    EXPECT_EQ(X::MiniLightingObjectData()->UniqueID(), "PackMiniBooster_MiniLighting");
    EXPECT_EQ(X::MiniClockObjectData(), X::MiniClockObjectData()) << "made once and kept";
    EXPECT_EQ(X::GetObjectData(M::Nope), nullptr);

    EXPECT_EQ(X::CheckMiniBoosterObjectData("PackMiniBooster_MiniClock"), X::MiniClockObjectData());
    EXPECT_EQ(X::CheckMiniBoosterObjectData("PackMiniBooster_MiniLighting"),
              X::MiniLightingObjectData());
    EXPECT_EQ(X::CheckMiniBoosterObjectData("PackMiniBooster_Other"), nullptr);
    EXPECT_EQ(X::CheckMiniBoosterObjectData("Pack01_MiniClock"), nullptr);

    for (M m : {M::MiniClock, M::MiniLighting, M::Nope}) {
        SCOPED_TRACE(static_cast<int>(m));
        EXPECT_EQ(X::ConvertStringToMiniBoosterType(X::ToStringForSave(m)), m);
    }
    EXPECT_EQ(X::ConvertStringToMiniBoosterType("miniclock"), M::Nope);
    EXPECT_EQ(X::PrefKey(M::Nope), "non");
    EXPECT_NE(X::ToStringForTutorial(M::MiniClock).find("30 seconds"), std::string::npos);
    EXPECT_EQ(X::ToStringForTutorial(M::Nope), "");

    EXPECT_FALSE(X::CheckDidShowTut(M::MiniClock));
    X::DidShowTut(M::MiniClock);
    EXPECT_TRUE(X::CheckDidShowTut(M::MiniClock));
    EXPECT_FALSE(X::CheckDidShowTut(M::MiniLighting));
    X::DeletePrefKey(M::MiniClock);
    EXPECT_TRUE(X::CheckDidShowTut(M::MiniClock))
        << "the lesson flags outlive a reset of the booster keys";
}

}  // namespace
