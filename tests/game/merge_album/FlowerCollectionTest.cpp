/*
 * Checks the album's arithmetic, its lookups, the names derived from a flower, and the way remote
 * settings reach the album. No cloud store is involved and no frame is stepped: each test builds
 * an album in a known state, changes it and reads the result at once. The last test feeds JSON
 * through the config fetcher, which writes costs into the album it was given.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/album/FusionFlowerUtils.h"
#include "game/merge/shell/RemoteConfigsFetcher.h"
#include "support/EngineFixture.h"

using MergeGame::FlowerCollection;
using MergeGame::FusionFlowerUtils;
using MergeGame::Cloud::FireStoreFusionFlower;

namespace {

class FlowerCollectionTest : public testing_support::EngineFixture {
protected:
    // An album of initial capacity 5 holding `flowers` flowers of genre A_B.
    std::shared_ptr<FlowerCollection> Album(int flowers) {
        // The initial slot count is set before FirstTimeInit, which resets the capacity to it.
        // Orders run from 1, so Album(3) holds A_B 1, 2 and 3.
        auto album = std::make_shared<FlowerCollection>();
        album->SetInitialSlot(5);
        album->FirstTimeInit();
        for (int i = 1; i <= flowers; ++i) album->AddFlower({"A_B", i, "", false});
        return album;
    }
};

// The cost is base plus extra times the number of flowers, cut off at the maximum, and an empty
// album costs nothing. With 10 and 5, one flower gives 15 and three give 25, or 20 under a ceiling
// of 20. The last case reaches 6000000000, more than a 32-bit int holds, so the sum must not wrap
// before the ceiling is applied.
TEST_F(FlowerCollectionTest, TheBreedingCostGrowsWithTheAlbumUpToItsCeiling) {
    struct Case {
        int flowers, base, extra, maximum, cost;
    };
    for (const Case c :
         {Case{0, 10, 5, 20, 0}, Case{1, 10, 5, 20, 15}, Case{3, 10, 5, 20, 20},
          Case{3, 10, 5, 30, 25}, Case{2, 2000000000, 2000000000, 2147483647, 2147483647}}) {
        SCOPED_TRACE(c.flowers);
        auto album = Album(c.flowers);
        album->SetFusionCost(c.base, c.extra, c.maximum);
        EXPECT_EQ(album->GetFusionCost(), c.cost);
    }
}

// The price is the base cost plus the multiplier for each slot beyond the initial ones: 50 at five
// slots, 50 + 25 = 75 at six.
TEST_F(FlowerCollectionTest, EachBoughtSlotRaisesThePriceOfTheNext) {
    auto album = Album(0);
    album->SetSlotBaseCost(50);
    album->SetSlotExtraCostMultiplier(25);
    int events = 0;
    album->OnCapacityChanged.Subscribe(SoSystem::Handler<>(this, "count", [&] { ++events; }));
    EXPECT_EQ(album->Capacity(), 5);
    EXPECT_EQ(album->CollectionSlotCost(), 50);
    album->OpenNewSlot();
    EXPECT_EQ(album->Capacity(), 6);
    EXPECT_EQ(album->CollectionSlotCost(), 75);
    EXPECT_EQ(events, 1);

    album->SetCapacity(3);  // never below the initial capacity, and no event
    EXPECT_EQ(album->Capacity(), 5);
    EXPECT_EQ(events, 1);
    album->SetCapacity(9);
    // No flower has been added, so all nine slots remain.
    EXPECT_EQ(album->RemainSlot(), 9);
}

// Positions run over all genres in the order of adding, from 0, so the A_C flower is at 3.
// Positions outside the album and unknown orders give an empty result.
TEST_F(FlowerCollectionTest, FlowersAreFoundByPositionOrByGenreAndOrder) {
    auto album = Album(3);
    album->AddFlower({"A_C", 1, "file-9", true});
    EXPECT_TRUE(album->IsDirty());
    EXPECT_EQ(album->FlowerCount(), 4);
    EXPECT_EQ(album->RemainSlot(), 1);
    EXPECT_EQ(album->GetFlowerCount("A_B"), 3);
    EXPECT_FALSE(album->GetFlowerInfo(4));
    EXPECT_FALSE(album->GetFlowerInfo(-1));
    const auto last = album->GetFlowerInfo(3);
    ASSERT_TRUE(last);
    // This type lists the availability flag before the file id, while the record passed to
    // AddFlower has the id first. The file name is derived from genre and order, not passed in.
    EXPECT_EQ(*last, (MergeGame::FusionFlower{"A_C", 1, true, "file-9", "A_C_1.jpg"}));
    EXPECT_EQ(album->GetFlowerInfo("A_B", 2)->localFileName, "A_B_2.jpg");
    EXPECT_FALSE(album->GetFlowerInfo("A_B", 4));

    album->SetCapacity(8);
    album->Clear();  // capacity and dirty flag stay
    EXPECT_EQ(album->FlowerCount(), 0);
    EXPECT_EQ(album->Capacity(), 8);
    EXPECT_TRUE(album->IsDirty());
    album->AddFlower({"A_B", 1, "", false});
    // Unlike Clear, this also takes the capacity back from 8 to the initial 5 and resets the dirty
    // flag.
    album->FirstTimeInit();
    EXPECT_EQ(album->FlowerCount(), 0);
    EXPECT_EQ(album->Capacity(), 5);
    EXPECT_FALSE(album->IsDirty());
}

// The genre becomes part of file names and storage paths, so every helper returns an empty result
// for one with separators, dots, spaces or non-ASCII letters, and for an empty one.
TEST_F(FlowerCollectionTest, NamesAndPathsOfAPictureAreBuiltOnlyFromAPlainGenre) {
    EXPECT_EQ(FusionFlowerUtils::FromInfoToFileName("A_B", 7), "A_B_7.jpg");
    EXPECT_EQ(FusionFlowerUtils::FromInfoToIconFileName("A_B", 7), "A_B_7_icon.jpg");
    EXPECT_EQ(FusionFlowerUtils::FromInfoToStoragePathForDownload("A_B", 7),
              "/MergedFlowers/A_B_7.jpg");
    EXPECT_EQ(FusionFlowerUtils::FromInfoToStoragePathForImageRequest("A_B", 7),
              "MergedFlowers/A_B_7");
    EXPECT_EQ(FusionFlowerUtils::FromGenreToCollectionPath("A_B"), "TotalFlower/A_B/Flowers");
    for (const std::string genre : {"../x", "", "a/b", "A B", "A\\B", "A.B", "Ros\xc3\xa9"}) {
        SCOPED_TRACE(genre);
        EXPECT_FALSE(FusionFlowerUtils::FromInfoToFileName(genre, 1));
        EXPECT_FALSE(FusionFlowerUtils::FromInfoToIconFileName(genre, 1));
        EXPECT_FALSE(FusionFlowerUtils::FromInfoToStoragePathForDownload(genre, 1));
        EXPECT_FALSE(FusionFlowerUtils::FromInfoToStoragePathForImageRequest(genre, 1));
        EXPECT_FALSE(FusionFlowerUtils::FromGenreToCollectionPath(genre));
    }
    auto album = Album(0);
    // Such a flower still joins the album; only its local file name stays empty.
    album->AddFlower({"../x", 1, "", false});
    EXPECT_EQ(album->GetFlowerInfo(0)->localFileName, "");
}

TEST_F(FlowerCollectionTest, TheBuiltInAlbumStartsWithFiveSlots) {
    auto album = FlowerCollection::LoadBuiltIn();
    ASSERT_TRUE(album);
    EXPECT_EQ(album, FlowerCollection::LoadBuiltIn());  // one shared album
    // LoadBuiltIn hands out the same object each time, so its state is reset before the capacity
    // is checked.
    album->FirstTimeInit();
    EXPECT_EQ(album->Capacity(), 5);
    EXPECT_EQ(album->InitialCapacity(), 5);
    // Only a positive cost is required here, so the built-in figures can be tuned without touching
    // this test.
    EXPECT_GT(album->CollectionSlotCost(), 0);
    album->AddFlower({"A_B", 1, "", false});
    EXPECT_GT(album->GetFusionCost(), 0);
}

// A rejected config must leave the album exactly as it was, costs and initial capacity included.
TEST_F(FlowerCollectionTest, TheRemoteTuningSetsTheBreedingAndSlotCosts) {
    // The object is left open on purpose: each case's extra text closes it, with or without the
    // slot costs.
    constexpr const char* kBase =
        R"({"boardsize":[8,10],"capacity_cost":[5,2],"crossbreed_cost":[10,5,20],)"
        R"("gem_convert":[10,5,50],"mission":[[10,1]],"bonus":[100,10,50])";
    struct Case {
        const char* name;
        std::string extra;
        bool accepted;
        int slotCost, initial;
    };
    const Case cases[] = {
        {"with slot costs", R"(,"album_slot_cost":[40,15]})", true, 40, 5},
        {"without slot costs", "}", true, 10, 2},
        {"slot costs not two integers", R"(,"album_slot_cost":[40]})", false, 10, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* fetcher =
            engine::GameObject::Create("Fetcher")->AddComponent<MergeGame::RemoteConfigsFetcher>();
        auto album = std::make_shared<FlowerCollection>();
        // Without slot costs these values stay: three slots beyond the initial two make 7 + 3 * 1
        // = 10. With them the initial capacity becomes 5, no slot counts as bought, and the price
        // is the new base of 40.
        album->SetInitialSlot(2);
        album->SetSlotBaseCost(7);
        album->SetSlotExtraCostMultiplier(1);
        album->SetCapacity(5);
        fetcher->_flowerCollection = album;
        EXPECT_EQ(fetcher->ParseJsonConfig(std::string(kBase) + c.extra), c.accepted);
        EXPECT_EQ(album->CollectionSlotCost(), c.slotCost);
        EXPECT_EQ(album->InitialCapacity(), c.initial);
        album->AddFlower({"A_B", 1, "", false});
        album->AddFlower({"A_B", 2, "", false});
        album->AddFlower({"A_B", 3, "", false});
        // Three flowers cost 10 + 3 * 5 = 25, which the ceiling cuts to 20. After a rejected
        // config no breeding cost was ever set, hence 0.
        EXPECT_EQ(album->GetFusionCost(), c.accepted ? 20 : 0);  // [10, 5, 20] or untouched
    }
}

}  // namespace
