// What a tile can carry: the kinds' names and shares, their saved records, and the cover of a
// hidden tile coming off in the holder.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/ExtraObjectTypeExtensions.h"
#include "game/level/content/ObjectLoader.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/level/play/tiles/BaseExtraObject.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/HiddenObject.h"
#include "game/level/play/tiles/LinkedObject.h"
#include "game/level_runner/RunnerFixture.h"

namespace {

using T = ExtraObjectType;

TEST(ExtraObjectTypeTest, NamesNumbersAndShares) {
    struct Case {
        const char* text;
        std::optional<T> expected;
    };
    const Case cases[] = {
        {"LinkedObject", T::LinkedObject},
        {"HiddenObject", T::HiddenObject},
        {"0", T::LinkedObject},
        {"1", T::HiddenObject},
        {"hidden", T::HiddenObject},
        {"Linked", T::LinkedObject},
        {"HIDDEN", std::nullopt},
        {"2", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"linkedobject", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ExtraObjectTypeExtensions::Convert(c.text), c.expected);
    }
    for (T t : {T::LinkedObject, T::HiddenObject})
        EXPECT_EQ(ExtraObjectTypeExtensions::Convert(ExtraObjectTypeExtensions::ToStringForSave(t)),
                  t);
    EXPECT_EQ(ExtraObjectTypeExtensions::LimitPercent(T::LinkedObject), 40);
    EXPECT_EQ(ExtraObjectTypeExtensions::LimitPercent(T::HiddenObject), 100);
}

TEST(ExtraObjectRecordTest, ReadsBothFormsOfTheSavedRecord) {
    using Ref = BaseExtraObject::TileReference;
    struct Case {
        const char* name;
        const char* json;
        bool read;
        Ref owner, dependent;
        engine::Vec3 pos{};
    };
    const Case cases[] = {
        {"a cover in the unique-id form",
         R"({"type":"HiddenObject","ownUniqueID":"P_A","ownCloI":4,"depI":-1,"depCloI":-1})",
         true,
         {"P_A", 4},
         {"", -1}},
        {"a link with its place",
         R"({"type":"LinkedObject","ownUniqueID":"P_A","ownCloI":1,
           "depUniqueID":"P_B","depCloI":2,"localPos":"1.5|0|-2","localRot":"0|90|0"})",
         true,
         {"P_A", 1},
         {"P_B", 2},
         {1.5f, 0, -2}},
        {"the older form by index",
         R"({"type":"1","ownI":7,"ownCloI":0,"depI":-1,"depCloI":-1})",
         true,
         {"7", 0},
         {"-1", -1}},
        {"the older form with ownerIndex",
         R"({"type":"0","ownerIndex":3,"ownerCloneIndex":5,"depI":4,"depCloI":6})",
         true,
         {"3", 5},
         {"4", 6}},
        {"a place of two parts reads as the origin",
         R"({"type":"LinkedObject","ownUniqueID":"P_A","ownCloI":1,"localPos":"1|2"})",
         true,
         {"P_A", 1},
         {"", -1}},
        {"an unknown type is skipped", R"({"type":"Vine","ownUniqueID":"P_A"})", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto record =
            BaseExtraObject::CreateExtraObject(nlohmann::ordered_json::parse(c.json));
        ASSERT_EQ(record.has_value(), c.read);
        if (!record) continue;
        EXPECT_EQ(record->owner, c.owner);
        EXPECT_EQ(record->dependent, c.dependent);
        EXPECT_EQ(record->localPosAndRot.first, c.pos);
    }
}

class HiddenTileFixture : public level_runner_test::RunnerFixture {
protected:
    void SetUp() override {
        RunnerFixture::SetUp();
        engine::GameObject::Create("ObjectLoader")->AddComponent<ObjectLoader>();
    }
    // Ties the two tiles and lays the pair down in front of the row, as a board without pile heads
    // would.
    LinkedObject* Link(DragableObject* owner, DragableObject* dependent,
                       engine::Transform* pileHead = nullptr) {
        auto* link =
            dynamic_cast<LinkedObject*>(owner->InitStepExtraObject(T::LinkedObject, dependent));
        if (!link) return nullptr;
        owner->InitStep2({0, 0.4f, -1}, owner->OriginRotate, pileHead, 1);
        dependent->InitStep2({0, 0.4f, -1}, dependent->OriginRotate, pileHead, 1);
        return link;
    }
    HiddenObject* Cover(DragableObject* tile) {
        auto* extra = tile->InitStepExtraObject(T::HiddenObject, nullptr);
        return dynamic_cast<HiddenObject*>(extra);
    }
};

TEST_F(HiddenTileFixture, ACoveredTileIsTakenSilentlyAndShowsItsFaceHalfASecondAfterItLands) {
    StartLevel(3, {"A", "A", "A", "B", "B", "B"});
    DragableObject* tile = TileOfKind("A");
    HiddenObject* cover = Cover(tile);
    ASSERT_NE(cover, nullptr);
    EXPECT_TRUE(cover->IsCovering());
    EXPECT_FALSE(tile->EnableTapSound());

    const auto record = cover->ToJsonObjectForSave();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->dump(), R"({"type":"HiddenObject","ownUniqueID":"P_A","ownCloI":)" +
                                  std::to_string(tile->CloneIndex()) +
                                  R"(,"depI":-1,"depCloI":-1})");

    ClearLog();
    tap(*tile);
    ASSERT_TRUE(StepUntil([&] { return runner->IsHeld(tile); }, 120));
    EXPECT_EQ(CountLogged("playEffect: TapTiles"), 0)
        << "a covered tile is taken without the tap sound";
    EXPECT_TRUE(cover->IsCovering()) << "the cover stays on during the flight";
    StepSeconds(0.4);
    EXPECT_TRUE(cover->IsCovering());
    EXPECT_EQ(CountLogged("playEffect: Play_CollectObject"), 1);
    StepSeconds(0.3);
    EXPECT_FALSE(cover->IsCovering()) << "the face shows once the cover's particles have played";
    StepSeconds(0.3);
    EXPECT_TRUE(tile->extraObjects.empty()) << "the landed tile no longer owns its cover";
    EXPECT_FALSE(cover->gameObject().activeSelf()) << "the cover is back in the pool";

    // A plain tile still sounds.
    ClearLog();
    TakeKind("B");
    EXPECT_EQ(CountLogged("playEffect: TapTiles"), 1);
}

// The cover lies over the face of a real tile and its picture (a question mark) must read the
// same way up as the face, not turned half round.
TEST_F(HiddenTileFixture, ACoversPictureIsTurnedAsTheTilesFaceIs) {
    StartLevel(3, {"A", "A", "A"});
    auto tmpl = std::make_shared<engine::Prefab>(
        TilePackTemplates::Template("T000", "Sprites/Tiles/Pack00_T000Rose"));
    engine::GameObject* go = GPoolManager::I()->Spawn(tmpl);
    ASSERT_NE(go, nullptr);
    DragableObject* tile = DragableObject::OfSpawned(*go);
    tile->ObjectData = TileOfKind("A")->ObjectData;
    tile->InitStep1(9, 0);
    tile->InitStep2({0, 0.4f, -1}, tile->OriginRotate, nullptr, 1);
    HiddenObject* cover = Cover(tile);
    ASSERT_NE(cover, nullptr);
    const engine::Transform* look = tile->transform().Find(TilePackTemplates::kLookName);
    ASSERT_NE(look, nullptr);
    for (const engine::Vec3 axis : {engine::Vec3::Forward(), engine::Vec3::Right()}) {
        const engine::Vec3 face = look->rotation() * axis;
        const engine::Vec3 shown = cover->transform().rotation() * axis;
        EXPECT_NEAR(shown.x, face.x, 1e-4f);
        EXPECT_NEAR(shown.y, face.y, 1e-4f);
        EXPECT_NEAR(shown.z, face.z, 1e-4f);
    }
}

TEST_F(HiddenTileFixture, ACoverLeavesWithItsTileWhenTheTileGoesBackToThePool) {
    StartLevel(3, {"A", "A", "A"});
    DragableObject* tile = TileOfKind("A");
    HiddenObject* cover = Cover(tile);
    ASSERT_NE(cover, nullptr);
    tile->Despawn(0);
    EXPECT_FALSE(cover->gameObject().activeSelf());
    EXPECT_NE(cover->transform().parent(), &tile->transform());
    EXPECT_TRUE(tile->extraObjects.empty());
}

TEST_F(HiddenTileFixture, ATappedPairGoesToTheHolderInTheOrderThatCompletesATriple) {
    struct Case {
        const char* name;
        std::vector<std::string> held;  // taken before the pair
        std::string ownerKind, dependentKind;
        bool tapOwner;
        bool ownerFirst;
    };
    const Case cases[] = {
        {"one kind, owner tapped", {}, "A", "A", true, true},
        {"one kind, dependent tapped", {}, "A", "A", false, false},
        {"the partner completes a triple", {"A", "A"}, "B", "A", true, false},
        {"the tapped tile completes a triple", {"A", "A"}, "B", "A", false, false},
        {"no triple: the owner first", {}, "A", "B", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner->OnGobackHome();
        StartLevel(3, {"A", "A", "A", "B", "B", "B"});
        for (auto& k : c.held) TakeKind(k);
        DragableObject* owner = TileOfKind(c.ownerKind);
        DragableObject* dependent =
            TileOfKind(c.dependentKind, c.ownerKind == c.dependentKind ? 1 : 0);
        ASSERT_TRUE(owner && dependent && owner != dependent);
        LinkedObject* link = Link(owner, dependent);
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(owner->extraObjects.size(), 1u);
        EXPECT_EQ(dependent->dependentExtraObjects.size(), 1u);
        StepSeconds(0.5);
        tap(c.tapOwner ? *owner : *dependent);
        const auto& flying = runner->Holder().TilesFlyingToHolder();
        ASSERT_EQ(flying.size(), 2u);
        EXPECT_EQ(flying[0].tile.get(), c.ownerFirst ? owner : dependent);
        EXPECT_EQ(flying[1].tile.get(), c.ownerFirst ? dependent : owner);
    }
}

TEST_F(HiddenTileFixture, TheLinkBreaksInSixTenthsOfASecondAndLeavesNothingBehind) {
    StartLevel(3, {"A", "A", "A", "B", "B", "B"});
    DragableObject* owner = TileOfKind("A");
    DragableObject* dependent = TileOfKind("B");
    LinkedObject* link = Link(owner, dependent);
    ASSERT_NE(link, nullptr);
    StepSeconds(0.5);
    tap(*owner);
    Step();
    EXPECT_TRUE(link->WasUnlocked()) << "broken at once, so the partner's own taking passes it by";
    StepSeconds(0.5);
    EXPECT_FALSE(link->WasDespawned());
    StepSeconds(0.2);
    EXPECT_TRUE(link->WasDespawned());
    EXPECT_NE(owner->transform().parent(), &link->transform());
    EXPECT_NE(dependent->transform().parent(), &link->transform());
    EXPECT_TRUE(owner->extraObjects.empty());
    EXPECT_TRUE(dependent->dependentExtraObjects.empty());
    StepSeconds(1);
    EXPECT_EQ(runner->Holder().HoldObjects().size(), 2u);
    EXPECT_FALSE(link->ToJsonObjectForSave().has_value()) << "a broken link writes no record";
}

TEST_F(HiddenTileFixture, APairIsThrownFromAPileHeadAndLaidStillWithoutOne) {
    StartLevel(3, {"A", "A", "A", "B", "B", "B"});
    LinkedObject* laid = Link(TileOfKind("A"), TileOfKind("B"));
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(laid->RigComp()->velocity(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(laid->transform().position(), (engine::Vec3{0, 0.4f, -1}));

    auto* head = engine::GameObject::Create("PileHead");
    LinkedObject* thrown = Link(TileOfKind("A", 1), TileOfKind("B", 1), &head->transform());
    ASSERT_NE(thrown, nullptr);
    EXPECT_LT(thrown->RigComp()->velocity().z, -1.0f) << "thrown forward from the pile head";
}

TEST_F(HiddenTileFixture, ALinkWithoutASecondTileIsRefused) {
    StartLevel(3, {"A", "A", "A"});
    DragableObject* tile = TileOfKind("A");
    EXPECT_EQ(tile->InitStepExtraObject(T::LinkedObject, nullptr), nullptr);
    EXPECT_TRUE(tile->extraObjects.empty());
    EXPECT_TRUE(Logged("Init LinkedObject needed secondOwner Object"));
}

}  // namespace

namespace {

TEST_F(HiddenTileFixture, CoversAndLinksAreSavedByTheirOwnersAndComeBackOnTheirTiles) {
    StartLevel(3, {"A", "A", "A", "B", "B", "B"});
    DragableObject* covered = TileOfKind("A");
    DragableObject* owner = TileOfKind("A", 1);
    DragableObject* dependent = TileOfKind("B");
    ASSERT_NE(Cover(covered), nullptr);
    ASSERT_NE(Link(owner, dependent), nullptr);
    StepSeconds(1);

    const auto record = nlohmann::ordered_json::parse(runner->Saver().BuildGameData());
    ASSERT_TRUE(record.contains("extraObjs"));
    const auto& extras = record["extraObjs"];
    ASSERT_EQ(extras.size(), 2u) << "the link once, by its owner, and the cover";
    for (const auto& e : extras) SCOPED_TRACE(e.dump());

    // The same board without its extra objects, as a restore rebuilds it.
    for (DragableObject* t : {covered, owner, dependent}) {
        for (auto& e : std::vector(t->extraObjects)) e->Despawn();
        t->extraObjects.clear();
        t->dependentExtraObjects.clear();
    }
    for (const auto& e : extras) runner->Saver().RestoreExtraObjectRecord(e);
    ASSERT_EQ(covered->extraObjects.size(), 1u);
    EXPECT_EQ(covered->extraObjects[0]->extraObjectType, T::HiddenObject);
    ASSERT_EQ(owner->extraObjects.size(), 1u);
    EXPECT_EQ(owner->extraObjects[0]->extraObjectType, T::LinkedObject);
    EXPECT_EQ(owner->extraObjects[0]->DependentObject(), dependent);
    EXPECT_EQ(dependent->dependentExtraObjects.size(), 1u);

    runner->Saver().RestoreExtraObjectRecord(nlohmann::ordered_json::parse(
        R"({"type":"HiddenObject","ownUniqueID":"P_Z","ownCloI":0,"depI":-1,"depCloI":-1})"));
    EXPECT_TRUE(Logged("saved extra object without its tile"));
}

}  // namespace
