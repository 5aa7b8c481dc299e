#include <gtest/gtest.h>
#include <lz4.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/core/GameObject.h"
#include "game/core/so/AssetLibrary.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/core/save/MergeSaveFormatters.h"
#include "game/merge/core/save/MessagePackSerializer.h"
#include "game/merge/shell/BinUserDataSynchronizer.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/Lz4BlockCodec.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/merge/shell/Startup.h"
#include "game/social/screens/Yorp_SocialAccountData.h"
#include "support/EngineFixture.h"

using namespace MergeGame;
using Save::MpMergeUserData;
using Bytes = std::vector<uint8_t>;
using nlohmann::json;

namespace {

const std::string kToday = MergeDateTimeText::Format(engine::DateTime(2026, 12, 29, 9, 30, 0));
const std::string kLaterToday = MergeDateTimeText::Format(engine::DateTime(2026, 12, 29, 18, 0, 0));
const std::string kYesterday = MergeDateTimeText::Format(engine::DateTime(2026, 12, 28, 22, 0, 0));

// A serializer wired to fresh assets of every kind it reads and writes, with the signed-in user
// and the merge clock under the test's control.
class MergeGameDataSerializerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Startup::Run();
        s = SoSystem::AssetLibrary::Create<MergeGameDataSerializer>(
            MergeGameDataSerializer::kAssetName);
        s->_boardObjects = std::make_shared<Board::BoardObjectPresenceList>();
        container =
            engine::GameObject::Create("Inventory")->AddComponent<MaterialFlowerContainer>();
        container->_baseCapacity = 2;
        s->_flowerContainer = container;
        s->_customer = std::make_shared<UserCustomerProgress>();
        s->_customer->_startSessionTime = std::make_shared<SoSystem::StringVariable>();
        s->_flowerCollection = std::make_shared<FlowerCollection>();
        s->_flowerCollection->SetInitialSlot(3);
        for (auto* v :
             {&s->_userGem, &s->_userEnergy, &s->_freeEnergyClaimCount, &s->_userGoal,
              &s->_dailyEnergyGemPurchaseCount, &s->_tutorialMainStep, &s->_tutorialSubStep})
            *v = std::make_shared<SoSystem::IntegerVariable>();
        s->_userGem->_defaultValue = 50;
        s->_remainTimeToNextGreenHeart = std::make_shared<SoSystem::FloatVariable>();
        s->_tutorialRecord = std::make_shared<IntegerListVariable>();
        s->_startSessionTime = s->_customer->_startSessionTime;
        s->_endSessionTime = std::make_shared<SoSystem::StringVariable>();
        s->SetUserIdSource([this] { return user; });
        s->SetClockSource([this] { return clock; });
        s->OnImportedDataFromServer.Subscribe({this, "imported", [this] { ++imported; }});
        s->OnDataReset.Subscribe({this, "reset", [this] { ++resets; }});
    }

    // A state worth saving: two board objects, one stored flower, one album flower, currencies,
    // tutorial 1 done, purchases made today.
    void FillState(int32_t gem) {
        auto a = std::make_shared<Board::BoardObjectPresence>();
        a->branchName = "Rose";
        a->level = 3;
        a->coordinate = {1, 2};
        auto b = std::make_shared<Board::BoardObjectPresence>();
        b->branchName = "Blocker";
        b->coordinate = {4, 0};
        b->type = Board::BoardObjectType::LevelBlocker;
        b->activeFactor = 7;
        s->_boardObjects->Init({a, b}, true);
        auto f = std::make_shared<Board::BoardObjectPresence>();
        f->branchName = "Tulip";
        f->level = 9;
        container->Init({f}, 4);
        s->_flowerCollection->AddFlower({"Rose_Tulip", 1, "", true});
        s->_userGem->SetValue(gem);
        s->_userEnergy->SetValue(80);
        s->_dailyEnergyGemPurchaseCount->SetValue(3);
        s->_tutorialRecord->Add(1);
        s->_tutorialMainStep->SetValue(2);
        auto customer = std::make_shared<CustomerDescription>();
        customer->id = 41;
        customer->orders = {{"Rose", 4, 2}};
        customer->rewardQuantities = {12};
        s->_customer->Init({customer});
        s->_customer->SetMissionDate(kToday);
    }

    Bytes Export(bool local) {
        auto bytes = s->ExportUserDataByte(local);
        EXPECT_TRUE(bytes);
        return bytes ? *bytes : Bytes{};
    }
    MpMergeUserData Record(const Bytes& bytes) {
        std::string error;
        auto record = MergeGameDataSerializer::Decode(bytes, &error);
        EXPECT_TRUE(record) << error;
        return record ? *record : MpMergeUserData{};
    }
    Bytes Encode(const MpMergeUserData& record) {
        auto plain = Save::MessagePackSerializer::Serialize(record);
        EXPECT_TRUE(plain);
        return Lz4BlockCodec::Compress(plain ? *plain : Bytes{});
    }

    std::shared_ptr<MergeGameDataSerializer> s;
    MaterialFlowerContainer* container = nullptr;
    std::string user = "userA";
    std::string clock = kToday;
    int imported = 0;
    int resets = 0;
};

TEST(MergeSaveCompressionTest, LongRecordsAreOneLz4ExtensionAndShortOnesStayPlain) {
    // Sizes 63 to 70000 of varied bytes, and 200 equal ones (a 16-byte body: fixext 16).
    for (size_t size : {size_t{63}, size_t{64}, size_t{300}, size_t{70000}, size_t{200}}) {
        SCOPED_TRACE(size);
        Bytes plain(size, 0x41);
        if (size != 200)
            for (size_t i = 0; i < size; ++i) plain[i] = static_cast<uint8_t>((i * 7919) >> 3);
        const Bytes stored = Lz4BlockCodec::Compress(plain);
        if (size < Lz4BlockCodec::kMinCompressionLength) {
            EXPECT_EQ(stored, plain);
        } else {
            // The shortest ext header for the body, type 99, then d2 and the length.
            size_t header = 0, body = 0;
            if (stored[0] == 0xd8)
                header = 1, body = 16;
            else if (stored[0] == 0xc7)
                header = 2, body = stored[1];
            else if (stored[0] == 0xc8)
                header = 3, body = (stored[1] << 8) | stored[2];
            else if (stored[0] == 0xc9)
                header = 5,
                body = (size_t{stored[1]} << 24) | (stored[2] << 16) | (stored[3] << 8) | stored[4];
            ASSERT_NE(header, 0u) << int(stored[0]);
            EXPECT_EQ(header, body == 16 ? 1u : body <= 0xff ? 2u : body <= 0xffff ? 3u : 5u);
            ASSERT_EQ(stored.size(), header + 1 + body);
            EXPECT_EQ(stored[header], 99);
            const uint8_t* p = &stored[header + 1];
            EXPECT_EQ(p[0], 0xd2);
            EXPECT_EQ((size_t{p[1]} << 24) | (p[2] << 16) | (p[3] << 8) | p[4], size);
            Bytes expanded(size);
            EXPECT_EQ(LZ4_decompress_safe(reinterpret_cast<const char*>(p + 5),
                                          reinterpret_cast<char*>(expanded.data()),
                                          static_cast<int>(body - 5), static_cast<int>(size)),
                      static_cast<int>(size));
            EXPECT_EQ(expanded, plain);
        }
        EXPECT_EQ(Lz4BlockCodec::Expand(stored), plain);
    }
}

TEST(MergeSaveCompressionTest, DamagedExtensionsAreRefused) {
    Bytes plain(200);
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<uint8_t>(i * 31);
    const Bytes good = Lz4BlockCodec::Compress(plain);
    ASSERT_EQ(good[0], 0xc7);
    auto with = [&](auto change) {
        Bytes b = good;
        change(b);
        return b;
    };
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"another extension type", with([](Bytes& b) { b[2] = 98; })},
        {"cut short", Bytes(good.begin(), good.end() - 3)},
        {"length larger than the block", with([](Bytes& b) { b[7] = 0xff; })},
        {"length over the cap", with([](Bytes& b) { b[4] = 0x7f; })},
        {"no d2", with([](Bytes& b) { b[3] = 0xce; })},
        {"damaged block", with([](Bytes& b) { b[8] = 0xff, b[9] = 0xff; })},
        {"header only", Bytes{0xc8, 0x00}},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(Lz4BlockCodec::Expand(c.bytes, &error), std::nullopt) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST_F(MergeGameDataSerializerTest, AnExportedRecordImportsToTheSameState) {
    FillState(120);
    const Bytes bytes = Export(false);
    const MpMergeUserData r = Record(bytes);
    EXPECT_EQ(r.version, 0);
    EXPECT_EQ(Record(Export(true)).version, 1);
    EXPECT_EQ(r.userId, "userA");
    EXPECT_EQ(r.endSessionTime, kToday);
    EXPECT_EQ(r.currency, (Save::MpCurrency{0, 120, 80, 0}));
    ASSERT_TRUE(r.dirties);
    EXPECT_EQ(*r.dirties, std::vector<bool>{true});

    // A second serializer over empty assets takes the whole state from the bytes.
    s->FreshInitData();
    s->_userGem->SetValue(0);
    s->_dailyEnergyGemPurchaseCount->SetValue(0);
    s->_tutorialRecord->Clear();
    ASSERT_TRUE(s->ImportUserData(bytes, kLaterToday, true));
    const auto board = s->_boardObjects->CurrentObjectsPresence();
    ASSERT_EQ(board.size(), 2u);
    EXPECT_EQ(board[1]->branchName, "Blocker");
    EXPECT_EQ(board[1]->type, Board::BoardObjectType::LevelBlocker);
    EXPECT_EQ(board[1]->activeFactor, 7);
    EXPECT_EQ(board[0]->coordinate, (Board::BoardCoordinate{1, 2}));
    EXPECT_TRUE(s->_boardObjects->IsDirty());
    EXPECT_EQ(container->Flowers(), (std::vector<MaterialFlowerContainer::MatInfo>{{"Tulip", 9}}));
    EXPECT_EQ(container->CurrentCapacity(), 4);
    ASSERT_EQ(s->_flowerCollection->FlowerCount(), 1);
    EXPECT_EQ(s->_flowerCollection->AllFlowers()[0].genre, "Rose_Tulip");
    EXPECT_TRUE((*r.flowerCollection.flowers)[0].imageAvailable);  // saved, not restored
    EXPECT_FALSE(s->_flowerCollection->AllFlowers()[0].imageAvailable);
    EXPECT_EQ(s->_userGem->Value(), 120);
    EXPECT_EQ(s->_dailyEnergyGemPurchaseCount->Value(), 3);  // the same day
    EXPECT_EQ(s->_tutorialRecord->Array(), std::vector<int32_t>{1});
    EXPECT_EQ(s->_startSessionTime->Value(), kLaterToday);
    ASSERT_EQ(s->_customer->CurrentCustomerCount(), 1);
    EXPECT_EQ(s->_customer->FullCustomerQueue()[0]->id, 41);
    EXPECT_EQ(s->_customer->FullCustomerQueue()[0]->orders,
              (std::vector<CustomerOrder>{{"Rose", 4, 2}}));
    EXPECT_EQ(imported, 1);
    EXPECT_TRUE(s->DataAvailable());

    // The cloud text is the Base64 of the same record.
    const auto text = engine::Base64::Decode(s->ExportUserDataString());
    ASSERT_TRUE(text);
    EXPECT_EQ(Record(*text).boardObjects, r.boardObjects);
}

TEST_F(MergeGameDataSerializerTest, ALocalFileOfTheSameOwnerWinsOverCloudData) {
    const struct {
        const char* cloudOwner;
        bool localFile;
        int32_t expectedGem;
        int expectedImported;
    } cases[] = {
        {"userA", true, 10, 0},   // local A + cloud A: local applied, no event
        {"userB", true, 99, 1},   // local A + cloud B: cloud applied, event once
        {"userA", false, 99, 1},  // no local file: cloud applied
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cloudOwner + std::string(c.localFile ? " with a local file" : ""));
        FileIO::DeleteFile(MergeGameDataSerializer::kLocalFile);
        FillState(10);
        s->FreshInitData();
        if (c.localFile) s->LocalSaveUserData();
        user = c.cloudOwner;
        FillState(99);
        const Bytes cloud = Export(false);
        user = "userA";
        s->_userGem->SetValue(0);
        imported = 0;
        ASSERT_TRUE(s->ImportUserDataString(engine::Base64::Encode(cloud), kToday, true));
        EXPECT_EQ(s->_userGem->Value(), c.expectedGem);
        EXPECT_EQ(imported, c.expectedImported);
    }
    // A local file of the same owner that could not be imported itself does not win.
    FillState(10);
    MpMergeUserData broken = Record(Export(true));
    broken.dirties = std::vector<bool>{};
    ASSERT_TRUE(FileIO::WriteByte(MergeGameDataSerializer::kLocalFile, Encode(broken)));
    FillState(99);
    const Bytes cloud = Export(false);
    s->_userGem->SetValue(0);
    ASSERT_TRUE(s->ImportUserData(cloud, kToday, true));
    EXPECT_EQ(s->_userGem->Value(), 99);
}

TEST_F(MergeGameDataSerializerTest, ARecordOfAnotherDayStartsANewDay) {
    FillState(5);
    clock = kYesterday;
    MpMergeUserData r = Record(Export(false));
    r.currentMissionDate = kYesterday;
    r.currency.gem = -4;
    r.currency.energy = -1;
    ASSERT_TRUE(s->ImportUserData(Encode(r), kToday, false));
    EXPECT_EQ(s->_dailyEnergyGemPurchaseCount->Value(), 0);
    EXPECT_EQ(s->_userGem->Value(), 0);
    EXPECT_EQ(s->_userEnergy->Value(), 0);
    // A new day without the tutorial goal: the saved customer is gone and no tutorial order.
    for (const auto& customer : s->_customer->FullCustomerQueue()) {
        EXPECT_NE(customer->id, 41);
        EXPECT_NE(customer->orders, (std::vector<CustomerOrder>{{"Base", 2, 1}}));
    }

    // An end time and a mission date that do not parse count as another day too; without
    // tutorial 1 the day starts with the tutorial order, dated by the import.
    r.endSessionTime = "not a time";
    r.currentMissionDate = "13/45/2026";
    r.tutorialRecord = std::vector<int32_t>{};
    ASSERT_TRUE(s->ImportUserData(Encode(r), kToday, false));
    EXPECT_EQ(s->_dailyEnergyGemPurchaseCount->Value(), 0);
    ASSERT_GE(s->_customer->CurrentCustomerCount(), 1);
    EXPECT_EQ(s->_customer->FullCustomerQueue()[0]->orders,
              (std::vector<CustomerOrder>{{"Base", 2, 1}}));
    EXPECT_EQ(s->_customer->CurrentMissionDate(), kToday);
}

TEST_F(MergeGameDataSerializerTest, ARefusedImportChangesNothing) {
    FillState(33);
    const MpMergeUserData good = Record(Export(false));
    s->_userGem->SetValue(7);
    auto without = [&](auto change) {
        MpMergeUserData r = good;
        r.currency.gem = 500;
        change(r);
        return r;
    };
    const struct {
        const char* what;
        MpMergeUserData record;
    } cases[] = {
        {"empty dirties", without([](MpMergeUserData& r) { r.dirties = std::vector<bool>{}; })},
        {"absent dirties", without([](MpMergeUserData& r) { r.dirties.reset(); })},
        {"absent board", without([](MpMergeUserData& r) { r.boardObjects.reset(); })},
        {"absent tutorial record", without([](MpMergeUserData& r) { r.tutorialRecord.reset(); })},
        {"absent album flowers",
         without([](MpMergeUserData& r) { r.flowerCollection.flowers.reset(); })},
        {"kept customers without orders",
         without([](MpMergeUserData& r) { (*r.customers)[0].orders.reset(); })},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(s->ImportUserData(Encode(c.record), kToday, true)) << c.what;
        EXPECT_EQ(s->_userGem->Value(), 7) << c.what;
        EXPECT_EQ(s->_boardObjects->BoardObjectCount(), 2) << c.what;
    }
    // The cloud text has no line breaks: a good record's text with one is refused too.
    for (const std::string& text : {std::string("not base64!"), std::string("AAAA"), std::string(),
                                    engine::Base64::Encode(Encode(good)) + "\n"})
        EXPECT_FALSE(s->ImportUserDataString(text, kToday, true)) << text;
    EXPECT_EQ(s->_userGem->Value(), 7);
    EXPECT_EQ(imported, 0);
}

TEST_F(MergeGameDataSerializerTest, LoadingGivesFreshDataForMissingForeignOrDamagedFiles) {
    const std::string bad = MergeGameDataSerializer::kBadLocalFile;
    // No file.
    s->LoadLocalData(kToday);
    EXPECT_TRUE(s->DataAvailable());
    EXPECT_EQ(s->_startSessionTime->Value(), kToday);

    // Another player's file: fresh data, the file stays.
    FillState(21);
    user = "userB";
    s->LocalSaveUserData();
    user = "userA";
    s->LoadLocalData(kToday);
    EXPECT_EQ(s->_boardObjects->BoardObjectCount(), 0);
    EXPECT_TRUE(FileIO::FileExists(MergeGameDataSerializer::kLocalFile));

    // The owner's file is applied.
    FillState(21);
    s->LocalSaveUserData();
    s->FreshInitData();
    s->LoadLocalData(kToday);
    EXPECT_EQ(s->_boardObjects->BoardObjectCount(), 2);

    // A file that does not decode is kept aside and fresh data starts.
    const Bytes damaged{0xc7, 0x10, 0x63, 0xd2, 0, 0, 1, 0};
    ASSERT_TRUE(FileIO::WriteByte(MergeGameDataSerializer::kLocalFile, damaged));
    s->LoadLocalData(kToday);
    EXPECT_EQ(s->_boardObjects->BoardObjectCount(), 0);
    EXPECT_FALSE(FileIO::FileExists(MergeGameDataSerializer::kLocalFile));
    EXPECT_EQ(FileIO::ReadByte(bad), damaged);
    EXPECT_EQ(imported, 0);
}

TEST_F(MergeGameDataSerializerTest, ResetDeletesTheFileAndEmptiesTheState) {
    FillState(44);
    s->FreshInitData();
    FillState(44);
    s->LocalSaveUserData();
    ASSERT_TRUE(FileIO::FileExists(MergeGameDataSerializer::kLocalFile));
    clock = kLaterToday;
    s->ResetUserData();
    EXPECT_FALSE(FileIO::FileExists(MergeGameDataSerializer::kLocalFile));
    EXPECT_EQ(s->_tutorialMainStep->Value(), 0);
    EXPECT_EQ(s->_tutorialSubStep->Value(), 0);
    EXPECT_EQ(s->_tutorialRecord->Count(), 0);
    EXPECT_EQ(s->_boardObjects->BoardObjectCount(), 0);
    EXPECT_EQ(container->FlowerCount(), 0);
    EXPECT_EQ(s->_flowerCollection->FlowerCount(), 0);
    EXPECT_EQ(s->_userGem->Value(), 50);  // its default
    EXPECT_EQ(s->_startSessionTime->Value(), kLaterToday);
    EXPECT_EQ(s->_endSessionTime->Value(), "");
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(s->DataAvailable());
}

TEST_F(MergeGameDataSerializerTest, NothingIsSavedOrPushedBeforeData) {
    FillState(1);
    EXPECT_EQ(s->ExportUserDataString(), "");
    auto* sync = engine::GameObject::Create("Sync")->AddComponent<BinUserDataSynchronizer>();
    sync->_serializer = s;
    sync->OnApplicationPause(true);
    EXPECT_FALSE(FileIO::FileExists(MergeGameDataSerializer::kLocalFile));
    s->FreshInitData();
    sync->OnApplicationPause(false);
    EXPECT_FALSE(FileIO::FileExists(MergeGameDataSerializer::kLocalFile));
    sync->OnApplicationPause(true);
    ASSERT_TRUE(FileIO::FileExists(MergeGameDataSerializer::kLocalFile));
    EXPECT_EQ(Record(*FileIO::ReadByte(MergeGameDataSerializer::kLocalFile)).version, 1);
    EXPECT_NE(s->ExportUserDataString(), "");
    EXPECT_EQ(MergeGameDataSerializer::Registered(), s);
}

// The tile game's cloud save carries the merge text: a pull imports it (the text form before the
// older bytes), a bad one is logged and changes nothing, deleting the device's data resets.
TEST_F(MergeGameDataSerializerTest, TheCloudSaveDictionaryCarriesTheMergeSave) {
    FillState(61);
    const Bytes bytes = Export(false);
    FillState(62);
    const Bytes other = Export(false);
    s->FreshInitData();
    s->_userGem->SetValue(0);

    const json both = {{"PalvineMergeStr", engine::Base64::Encode(bytes)},
                       {"PalvineMerge", json::binary(other)}};
    Yorp_SocialAccountData::PullPlayerDataFromServer(both);
    EXPECT_EQ(s->_userGem->Value(), 61);
    EXPECT_EQ(imported, 1);

    Yorp_SocialAccountData::PullPlayerDataFromServer({{"PalvineMerge", json::binary(other)}});
    EXPECT_EQ(s->_userGem->Value(), 62);

    ClearLog();
    Yorp_SocialAccountData::PullPlayerDataFromServer({{"PalvineMergeStr", "%%%"}});
    Yorp_SocialAccountData::PullPlayerDataFromServer({{"PalvineMergeStr", 5}});
    EXPECT_EQ(s->_userGem->Value(), 62);
    EXPECT_EQ(imported, 2);
    EXPECT_TRUE(Logged("the merge text is not Base64; the merge state stays"));
    EXPECT_TRUE(Logged("PalvineMergeStr is not a text; the merge state stays"));

    s->LocalSaveUserData();
    Yorp_SocialAccountData::DeleteDeviceData();
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(FileIO::FileExists(MergeGameDataSerializer::kLocalFile));
}

}  // namespace
