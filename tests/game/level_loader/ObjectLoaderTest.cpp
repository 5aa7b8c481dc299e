#include <gtest/gtest.h>

#include "LevelLoaderFixture.h"
#include "engine/resources/Resources.h"
#include "game/core/data/GameData.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/play/tiles/BaseExtraObject.h"
#include "game/level/play/tiles/DragableObject.h"

namespace level_loader_test {
namespace {

using Strings = std::vector<std::string>;

Strings Concat(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class ObjectLoaderTest : public LevelLoaderFixture {
protected:
    void SetUp() override {
        LevelLoaderFixture::SetUp();
        Load();
    }
};

TEST_F(ObjectLoaderTest, RebuildSplitsUnlockedAndPendingByPackState) {
    struct Case {
        int a, b;
        Strings unlocked;  // packs, in order
        Strings pendingPacks;
        int pendingOfInProgress;  // first n types of row a
        const char* error;
    };
    const Case cases[] = {
        {0, 0, {"Pack00"}, {}, 0, nullptr},
        {1, 0, {"Pack00"}, {"Pack01"}, 0, nullptr},
        {2, 0, Concat({"Pack00"}, Rows(0, 1)), {"Pack02"}, 0, nullptr},
        {6, 0, Concat({"Pack00"}, Rows(0, 5)), {"Pack06"}, 0, nullptr},
        // In the middle of a pack the last completed one stays pending, as in a running game.
        {6, 2, Concat({"Pack00"}, Rows(0, 5)), {"Pack06"}, 2, nullptr},
        {4, 1, Concat({"Pack00"}, Rows(0, 3)), {"Pack04"}, 1, nullptr},
        {134, 0, Concat({"Pack00"}, Rows(0, 133)), {}, 0, "ObjectLoader OutOfNewPackController"},
        {133, 1, Concat({"Pack00"}, Rows(0, 132)), {}, 0, "ObjectLoader OutOfNewPackController2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a=" << c.a << " b=" << c.b);
        ClearLog();
        SetPacks(c.a, c.b);
        loader->UpdateTemplatesAndTempTemplates();
        EXPECT_EQ(Ids(loader->UnPrioritizeObjects()), PackIds(c.unlocked));
        Strings pending = PackIds(c.pendingPacks);
        if (c.pendingOfInProgress > 0) {
            auto row = PackIds({NewPackController::PackDetails()[static_cast<size_t>(c.a)].first});
            pending.insert(pending.end(), row.begin(), row.begin() + c.pendingOfInProgress);
        }
        EXPECT_EQ(Ids(loader->PrioritizeObjects()), pending);
        // Handles follow the pending types, except that a pack in progress keeps only its own.
        EXPECT_EQ(loader->GetTempTemplates().size(),
                  c.pendingOfInProgress > 0 ? size_t(c.pendingOfInProgress) : pending.size());
        if (c.error)
            EXPECT_TRUE(Logged(c.error));
        else
            EXPECT_FALSE(Logged("OutOfNewPackController"));
    }
}

TEST_F(ObjectLoaderTest, PendingTypesMergeOnlyOnceTheLevelNoLongerNeedsThem) {
    SetPacks(6, 0);
    engine::PlayerPrefs::SetInt("NearestLevelUnlockPack", 30);
    loader->UpdateTemplatesAndTempTemplates();
    const size_t unlocked = loader->UnPrioritizeObjects().size();

    GameData::ForceUpdateLevel(40);
    loader->CheckAndMergeTemplatesAndTempTemplates(true);
    EXPECT_EQ(loader->PrioritizeObjects().size(), 4u);
    EXPECT_FALSE(Logged("CLEAR"));

    GameData::ForceUpdateLevel(41);
    loader->CheckAndMergeTemplatesAndTempTemplates(false);
    EXPECT_TRUE(loader->PrioritizeObjects().empty());
    EXPECT_TRUE(loader->GetTempTemplates().empty());
    EXPECT_EQ(loader->UnPrioritizeObjects().size(), unlocked + 4);
    EXPECT_TRUE(Logged("CLEAR"));
}

TEST_F(ObjectLoaderTest, PromoteAppendsWithoutTestingForTypesAlreadyUnlocked) {
    SetPacks(5, 0);
    loader->UpdateTemplatesAndTempTemplates();  // Pack05 pending
    loader->AddTempTemplates("Pack06", 0);
    loader->UpDateTempTemplates("Pack06", 4);
    const auto ids = Ids(loader->UnPrioritizeObjects());
    const auto first = PackIds({"Pack06"})[0];
    // Pack06's first type was pending singly, joined the unlocked list, and is pending again.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), first), 1);
    EXPECT_EQ(Ids(loader->PrioritizeObjects()), PackIds({"Pack06"}));
    loader->RemoveLastTempTemplates(10);
    EXPECT_TRUE(loader->GetTempTemplates().empty());
    EXPECT_EQ(loader->PrioritizeObjects().size(), 4u);
}

TEST_F(ObjectLoaderTest, SpawnByIndexTakesPendingFirstThenRotatesUnlocked) {
    SetPacks(10, 0);  // 40 unlocked (Pack00 + 9 rows), Pack10 pending
    loader->UpdateTemplatesAndTempTemplates();
    ASSERT_EQ(loader->UnPrioritizeObjects().size(), 40u);
    ASSERT_EQ(loader->PrioritizeObjects().size(), 4u);
    struct Case {
        int index, start;
        bool pending;
        int at;
    };
    const Case cases[] = {
        {2, 20, true, 2},
        {5, 20, false, (25 - 4) % 40},
        {4, 77, false, (81 - 4) % 40},
        {39, 0, false, 35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " start " << c.start);
        auto [go, type] = loader->SpawnNewGame(c.index, c.start);
        const auto& list = c.pending ? loader->PrioritizeObjects() : loader->UnPrioritizeObjects();
        ASSERT_TRUE(type);
        EXPECT_EQ(type->UniqueID(), list[static_cast<size_t>(c.at)]->UniqueID());
        ASSERT_NE(go, nullptr);
        EXPECT_TRUE(go->activeSelf());
    }
    // With nothing pending the start index alone decides.
    GameData::ForceUpdateLevel(100);
    loader->CheckAndMergeTemplatesAndTempTemplates();
    auto [go, type] = loader->SpawnRestore(5, 40);
    EXPECT_EQ(type->UniqueID(), loader->UnPrioritizeObjects()[45 % 44]->UniqueID());
}

TEST_F(ObjectLoaderTest, SpawnWithNoTileTypesFailsInsteadOfDividingByZero) {
    auto [go, type] = loader->SpawnNewGame(3, 7);  // never rebuilt: both lists empty
    EXPECT_EQ(go, nullptr);
    EXPECT_EQ(type, nullptr);
    EXPECT_TRUE(Logged("ObjectLoader Spawn: no unlocked tile type"));
}

TEST_F(ObjectLoaderTest, TemplateUnusedForThreeLevelsIsReleasedWithItsPool) {
    SetPacks(3, 0);
    loader->UpdateTemplatesAndTempTemplates();
    const auto a = loader->UnPrioritizeObjects()[0];
    const auto b = loader->UnPrioritizeObjects()[1];
    // Level k uses both templates; a tile of a is on the board.
    auto tmplA = ObjectLoader::LoadObjectTemplate(*a);
    ObjectLoader::LoadObjectTemplate(*b);
    ASSERT_TRUE(tmplA);
    engine::Ref<engine::GameObject> tile =
        GPoolManager::instance()->Spawn(GPoolManager::Template(tmplA));
    const auto endOfSpawn = [&] {
        ObjectLoader::ReleaseObjectTemplate();
        Step(4);
    };
    endOfSpawn();                          // level k
    endOfSpawn();                          // k+1
    ObjectLoader::LoadObjectTemplate(*b);  // k+2 uses b again
    endOfSpawn();
    EXPECT_EQ(ObjectLoader::ResourceCache().at(a->PathID()).usageCount, 0);
    EXPECT_TRUE(tile);
    endOfSpawn();  // k+3: a goes
    EXPECT_EQ(ObjectLoader::ResourceCache().count(a->PathID()), 0u);
    EXPECT_TRUE(Logged("Remove following id path: " + a->PathID()));
    EXPECT_EQ(ObjectLoader::ResourceCache().at(b->PathID()).usageCount, 1);
    EXPECT_FALSE(tile);  // destroyed with its pool
    EXPECT_FALSE(ObjectLoader::NeedToPreLoadObject(*b));
    EXPECT_TRUE(ObjectLoader::NeedToPreLoadObject(*a));
}

TEST_F(ObjectLoaderTest, MissingPathIsCachedEmptyAndOtherTypeYieldsNone) {
    EXPECT_EQ(ObjectLoader::Load<engine::Prefab>("Packs/Nowhere/X"), nullptr);
    ASSERT_EQ(ObjectLoader::ResourceCache().count("Packs/Nowhere/X"), 1u);
    EXPECT_EQ(ObjectLoader::ResourceCache().at("Packs/Nowhere/X").usageCount, 3);
    SetPacks(1, 0);
    loader->UpdateTemplatesAndTempTemplates();
    const auto path = loader->UnPrioritizeObjects()[0]->PathID();
    EXPECT_TRUE(ObjectLoader::Load<engine::Prefab>(path));
    EXPECT_EQ(ObjectLoader::Load<engine::TextAsset>(path), nullptr);
}

TEST_F(ObjectLoaderTest, PreloadLoadsOneTemplateEveryWaitAndSkipsCachedOnes) {
    SetPacks(3, 0);  // 4 + 4 + 4 unlocked
    loader->UpdateTemplatesAndTempTemplates();
    loader->SetFramesWaitPerObject(3);
    const auto& unlocked = loader->UnPrioritizeObjects();
    ObjectLoader::LoadObjectTemplate(*unlocked[1]);  // already cached: passed over

    loader->PreloadObject(13, 3);                  // 13 mod 12 = 1: items 1, 2, 3
    EXPECT_EQ(loader->PreloadQueue().size(), 1u);  // the first was taken at once
    EXPECT_FALSE(ObjectLoader::NeedToPreLoadObject(*unlocked[2]));
    EXPECT_TRUE(ObjectLoader::NeedToPreLoadObject(*unlocked[3]));
    Step(3);
    EXPECT_FALSE(ObjectLoader::NeedToPreLoadObject(*unlocked[3]));
    EXPECT_TRUE(loader->PreloadQueue().empty());
    EXPECT_TRUE(Logged("PreloadObject preload " + unlocked[3]->UniqueID()));

    // A request whose types are all cached queues nothing.
    ClearLog();
    loader->PreloadObject(1, 3);
    EXPECT_TRUE(loader->PreloadQueue().empty());
    EXPECT_TRUE(Logged("PreloadObject update list 0"));
}

TEST_F(ObjectLoaderTest, FramesWaitPerObjectIsLimited) {
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 2}, {20, 20}, {50, 20}};
    for (auto [in, out] : cases) {
        loader->SetFramesWaitPerObject(in);
        EXPECT_EQ(loader->FramesWaitPerObject(), out) << in;
    }
    loader->ResetFramesWaitPerObject();
    EXPECT_EQ(loader->FramesWaitPerObject(), 20);
}

TEST_F(ObjectLoaderTest, TagFiltersCompareIdsOnly) {
    SetPacks(6, 0);
    loader->UpdateTemplatesAndTempTemplates();
    const DataTable::ObjectTag tag = loader->UnPrioritizeObjects()[0]->Category.at(0);
    for (const auto& o : loader->GetUnPrioritizeObjectDataByTag(tag)) {
        const auto& cats = o->Category;
        EXPECT_NE(
            std::find(cats.begin(), cats.end(), static_cast<DataTable::ObjectCategory>(tag.value)),
            cats.end());
    }
    EXPECT_FALSE(loader->GetUnPrioritizeObjectDataByTag(tag).empty());
}

TEST_F(ObjectLoaderTest, ExtraObjectsLoadByTypeOnceAndSpawnEachTime) {
    int builds = 0;
    engine::Resources::RegisterPrefab(
        "BaseExtraObject/HiddenObject",
        engine::Prefab("HiddenObject", [&builds](engine::GameObject& root) {
            ++builds;
            root.AddComponent<BaseExtraObject>();
        }));
    BaseExtraObject* first = loader->LoadExtraObject(ExtraObjectType::HiddenObject);
    BaseExtraObject* second = loader->LoadExtraObject(ExtraObjectType::HiddenObject);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(loader->LoadExtraObject(ExtraObjectType::LinkedObject), nullptr);  // no template
    EXPECT_EQ(loader->LoadExtraObject(static_cast<ExtraObjectType>(7)), nullptr);
}

}  // namespace
}  // namespace level_loader_test
