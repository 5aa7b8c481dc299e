#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "game/level/content/ConfigObjects.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/SeasonalTiles.h"
#include "game/level/content/TilePackTemplates.h"
#include "support/EngineFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Season = SeasonalTiles::Season;

class SeasonalTilesTest : public testing_support::EngineFixture {
protected:
    // The device reads `local` as its local time, two hours ahead of UTC.
    void SetLocal(int y, int mo, int d, int h, int mi, int s) {
        engine::DeviceClock::SetLocalOffsetMinutes(120);
        SetNow(DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc).AddHours(-2));
    }
};

TEST_F(SeasonalTilesTest, EachWindowOpensOnItsStartDayAndClosesOnItsEndDayInLocalTime) {
    struct Case {
        SeasonId season;
        int y, mo, d, h, mi, s;
        bool open;
    };
    const Case cases[] = {
        {SeasonId::Easter, 2026, 3, 28, 23, 59, 59, false},
        {SeasonId::Easter, 2026, 3, 29, 0, 0, 0, true},
        {SeasonId::Easter, 2026, 4, 18, 23, 59, 59, true},
        {SeasonId::Easter, 2026, 4, 19, 0, 0, 0, false},
        {SeasonId::Xmas, 2025, 12, 1, 0, 0, 0, true},
        {SeasonId::Xmas, 2026, 1, 1, 0, 0, 0, true},  // across the new year
        {SeasonId::Xmas, 2026, 1, 15, 23, 59, 59, true},
        {SeasonId::Xmas, 2026, 1, 16, 0, 0, 0, false},
        {SeasonId::Xmas, 2026, 12, 20, 12, 0, 0, false},  // no later year repeats it
        {SeasonId::Valentine, 2026, 2, 7, 0, 0, 0, true},
        {SeasonId::Valentine, 2026, 2, 21, 0, 0, 0, false},
        {SeasonId::MotherDay, 2026, 5, 20, 23, 59, 59, true},
        {SeasonId::MotherDay, 2026, 5, 21, 0, 0, 0, false},
        {SeasonId::Summer, 2026, 5, 30, 23, 59, 59, false},
        {SeasonId::Summer, 2026, 6, 13, 12, 0, 0, true},
    };
    for (const Case& c : cases) {
        const Season& season = SeasonalTiles::Of(c.season);
        SCOPED_TRACE(std::string(season.word) + " " + std::to_string(c.mo) + "-" +
                     std::to_string(c.d) + " " + std::to_string(c.h));
        SetLocal(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(season.IsEnable(), c.open);
        // Never chosen counts as chosen.
        EXPECT_EQ(season.IsSpawn(), c.open);
        const Season* first = SeasonalTiles::FirstSpawning();
        EXPECT_EQ(first == &season, c.open);
    }
}

TEST_F(SeasonalTilesTest, TheChoiceTurnsTheSkinOffAndOn) {
    SetLocal(2026, 4, 1, 12, 0, 0);
    const Season& easter = SeasonalTiles::Of(SeasonId::Easter);
    easter.SetChoose(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("useEasterTile", -5), 0);
    EXPECT_FALSE(easter.IsSpawn());
    EXPECT_EQ(SeasonalTiles::FirstSpawning(), nullptr);
    easter.SetChoose(true);
    EXPECT_TRUE(easter.IsSpawn());
}

TEST_F(SeasonalTilesTest, TileLookupsNameThePacksKinds) {
    // Registered first: the loader remembers a path it did not find.
    TilePackTemplates::RegisterAll(ConfigObjects());
    const Season& easter = SeasonalTiles::Of(SeasonId::Easter);
    const auto kind = easter.LoadTileInPack(7).second;
    EXPECT_EQ(kind->PackID, "PackEaster");
    EXPECT_EQ(kind->ID, "Cube.007_Easter");
    EXPECT_EQ(kind->UniqueID(), "PackEaster_Cube.007_Easter");
    const auto back = easter.GetObjectData("PackEaster_Cube.007_Easter");
    EXPECT_EQ(back->PackID, "PackEaster");
    EXPECT_EQ(back->ID, "Cube.007_Easter");
    EXPECT_EQ(SeasonalTiles::Of(SeasonId::MotherDay)
                  .GetObjectData("PackMotherDay_Cube.039_MotherDay")
                  ->ID,
              "Cube.039_MotherDay");

    // Every season's pack has a model at each of its positions; a position past it has none.
    for (const Season& season : SeasonalTiles::Seasons()) {
        SCOPED_TRACE(season.word);
        for (int i = 0; i < season.tilesInPack; ++i)
            EXPECT_NE(season.LoadTileInPack(i).first, nullptr) << i;
        EXPECT_EQ(season.LoadTileInPack(season.tilesInPack).first, nullptr);
    }
    const Season& xmas = SeasonalTiles::Of(SeasonId::Xmas);
    std::set<int> drawn;
    for (int i = 0; i < 2000; ++i) drawn.insert(xmas.GetRandomIndexInPack());
    EXPECT_EQ(drawn.size(), 28u);
    EXPECT_EQ(*drawn.rbegin(), 27);

    const auto a = xmas.GetListObjDataForTutorial(), b = xmas.GetListObjDataForTutorial();
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0]->UniqueID(), "PackXmas_Cube.012_Xmas");
    EXPECT_EQ(a[1]->ID, "Cube.004_Xmas");
    EXPECT_EQ(a[2]->ID, "Cube.022_Xmas");
    EXPECT_NE(a[0], b[0]) << "new records on every call";
    EXPECT_EQ(SeasonalTiles::Of(SeasonId::Summer).GetListObjDataForTutorial()[1]->ID,
              "Cube.038_Summer");

    // A saved kind finds its season by its word, the first in the callers' order.
    EXPECT_EQ(SeasonalTiles::SeasonOfKind("PackValentine_Cube.003_Valentine"),
              &SeasonalTiles::Of(SeasonId::Valentine));
    EXPECT_EQ(SeasonalTiles::SeasonOfKind("PackXmas_Cube.003_Xmas"), &xmas);
    EXPECT_EQ(SeasonalTiles::SeasonOfKind("Tutorial_T000Rose"), nullptr);
}

TEST_F(SeasonalTilesTest, TheHomeTutorialIsDueOncePerCalendarYear) {
    struct Case {
        const char* what;
        int y, mo, d;
        int storedYear;  // -1: never
        bool buttonActive;
        bool due;
    };
    const Case cases[] = {
        {"never shown", 2025, 12, 10, -1, true, true},
        {"button hidden", 2025, 12, 10, -1, false, false},
        {"ended this year", 2025, 12, 10, 2025, true, false},
        {"ended in December, now January", 2026, 1, 2, 2025, true, true},
        {"a later click stored January", 2026, 1, 2, 2026, true, false},
        {"clock before the stored year", 2025, 12, 10, 2026, true, false},
        {"outside the window", 2026, 1, 20, -1, true, false},
    };
    const Season& xmas = SeasonalTiles::Of(SeasonId::Xmas);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLocal(c.y, c.mo, c.d, 10, 0, 0);
        if (c.storedYear < 0)
            engine::PlayerPrefs::DeleteKey("XmasTutorialYear");
        else
            xmas.SetLastTutorialYear(c.storedYear);
        EXPECT_EQ(xmas.CheckShowTutorial(c.buttonActive), c.due);
    }
}

TEST(SeasonalTriplesTest, AllTriplesBelowLevelFourThenAtMostHalf) {
    engine::Random random(11);
    struct Case {
        int m, level;
        int least, most;
    };
    const Case cases[] = {
        {10, 2, 10, 10}, {10, 3, 10, 10}, {10, 9, 1, 5}, {7, 4, 1, 3}, {1, 40, 0, 0}, {0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.m) + " at level " + std::to_string(c.level));
        for (int run = 0; run < 50; ++run) {
            const auto marked = MainGameModeController::SeasonalTriples(c.m, c.level, random);
            ASSERT_EQ(static_cast<int>(marked.size()), c.m);
            int n = 0;
            for (bool b : marked) n += b;
            EXPECT_GE(n, c.least);
            EXPECT_LE(n, c.most);
        }
    }
}

}  // namespace
