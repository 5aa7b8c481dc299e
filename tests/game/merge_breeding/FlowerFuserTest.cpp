#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ImageCodec.h"
#include "engine/web/Network.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/shell/FlowerFuser.h"
#include "game/merge/shell/cloud/FireStoreWrapper.h"
#include "game/merge/shell/cloud/FirebaseStorageWrapper.h"
#include "game/social/services/CloudFunctionManager.h"
#include "game/social/services/FirebaseManager.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloud/LocalCloudFunctions.h"
#include "sdk/cloud/MergeFlowersFunction.h"
#include "sdk/cloudstore/DocumentTransaction.h"
#include "sdk/cloudstore/LocalCloudFileStore.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "sdk/cloudstore/TotalFlowerBreedingRules.h"
#include "support/EngineFixture.h"

using namespace MergeGame;
using Cloud::FireStoreFusionFlower;
using nlohmann::json;

namespace {

constexpr const char* kPlayer = "player-1";

// One breeder in a merge scene with the cloud stand-ins up: the backend's breeding rules and
// "mergeFlowers" in place, every event recorded in the order raised.
class FlowerFuserTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sdk::LocalCloudAuth::Shared().SetSignedInUser(kPlayer);
        auto& store = sdk::LocalDocumentStore::Shared();
        store.SetRule(sdk::backend::kTotalFlowerCollection,
                      sdk::backend::TotalFlowerBreedingRule());
        const auto [name, handler] = sdk::backend::MergeFlowersFunction();
        sdk::LocalCloudFunctions::Shared().Register(
            name, [this, handler = handler](const std::string& caller, const auto& data) {
                calls.push_back(data);
                return handler(caller, data);
            });
        // Every committed write of a transaction, in order.
        sdk::DocumentTransactions::SetCommitRule(
            sdk::backend::kTotalFlowerCollection, [this](const sdk::TransactionWrite& w) {
                auto no = sdk::backend::TotalFlowerCommitRule()(w);
                if (!no) commits.push_back(w.collection + "/" + w.id + " " + w.fields->dump());
                return no;
            });
        Cloud::FireStoreWrapper::Instance().Active();
        Cloud::FirebaseStorageWrapper::Instance().Active();
        auto* services = engine::GameObject::Create("SocialServices");
        services->AddComponent<FirebaseManager>();
        services->AddComponent<CloudFunctionManager>();
        Step(3);
        ASSERT_TRUE(FirebaseManager::IsInitialized());

        album->SetInitialSlot(10);
        album->FirstTimeInit();
        album->SetFusionCost(10, 5, 100);
        fuser = engine::GameObject::Create("Fuser")->AddComponent<FlowerFuser>();
        fuser->_dependentMode = std::make_shared<SoSystem::BoolVariable>();
        fuser->_dependentMode->SetValue(true);
        fuser->_userId = std::make_shared<SoSystem::StringVariable>();
        fuser->_userId->SetValue(kPlayer);
        fuser->_collection = album;
        fuser->_userGem = gems;
        gems->SetValue(30);
        for (auto* index : {&fuser->_leftMaterialIndex, &fuser->_rightMaterialIndex}) {
            *index = std::make_shared<SoSystem::IntegerVariable>();
            (*index)->SetValue(2);
        }
        fuser->_fusedFlowerTexture = std::make_shared<TextureVariable>();
        fuser->_fusedFlowerSprite = std::make_shared<SpriteVariable>();
        fuser->_onStartedFlowerFusion = start;
        const struct {
            std::shared_ptr<SoSystem::GameEvent>* slot;
            const char* name;
        } events[] = {{&fuser->_onFailedToFuseFlowers, "failed"},
                      {&fuser->_onFinishedFusion, "finished"},
                      {&fuser->_onRequestedChangeGem, "gem"},
                      {&fuser->_onInsufficientGem, "insufficient"}};
        for (const auto& e : events) {
            *e.slot = std::make_shared<SoSystem::GameEvent>();
            (*e.slot)->Subcribe(SoSystem::GameEvent::Action(
                this, e.name, [this, name = std::string(e.name)](const auto& args) {
                    raised.push_back({name, args.value_or(SoSystem::EventArgs{})});
                }));
        }
        fuser->SetEnabled(false);  // subscribes on enable, now that the event is set
        fuser->SetEnabled(true);
    }

    void Breed(const std::string& a, const std::string& b, double seconds = 2) {
        start->Raise(SoSystem::EventArgs{FlowerFusionInfo{a, b}});
        StepSeconds(seconds);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, args] : raised) names.push_back(name);
        return names;
    }
    FireStoreFusionFlower FinishedFlower() const {
        for (const auto& [name, args] : raised)
            if (name == "finished" && args.size() == 2)
                return std::any_cast<FireStoreFusionFlower>(args[1]);
        ADD_FAILURE() << "no finished event";
        return {};
    }
    std::pair<int, std::string> GemChange() const {
        for (const auto& [name, args] : raised)
            if (name == "gem" && args.size() == 2)
                return {std::any_cast<int32_t>(args[0]), std::any_cast<std::string>(args[1])};
        ADD_FAILURE() << "no gem change";
        return {};
    }
    // A genre whose first `count` orders exist with their pictures stored.
    static void SeedGenre(const std::string& genre, int count, bool available = true) {
        auto& store = sdk::LocalDocumentStore::Shared();
        auto& files = sdk::LocalCloudFileStore::Shared();
        for (int order = 1; order <= count; ++order) {
            ASSERT_TRUE(
                store.Write(FlowerFuser::FlowersPath(genre), std::to_string(order),
                            {{"Genre", genre}, {"Order", order}, {"ImageAvailable", available}}));
            if (available) {
                ASSERT_TRUE(files.PutFile(
                    {files.DefaultBucket(),
                     "/MergedFlowers/" + genre + "_" + std::to_string(order) + ".jpg"},
                    Picture()));
            }
        }
        ASSERT_TRUE(store.Write("TotalFlower", genre, {{"Genre", genre}, {"Count", count}}));
    }
    static std::string Picture() {
        auto image = engine::Image::Create(4, 4);
        const auto jpeg = engine::ImageCodec::EncodeJpeg(*image);
        return std::string(jpeg->begin(), jpeg->end());
    }
    static std::optional<json> Flower(const std::string& genre, int order) {
        return sdk::LocalDocumentStore::Shared().Read(FlowerFuser::FlowersPath(genre),
                                                      std::to_string(order));
    }

    std::shared_ptr<FlowerCollection> album = std::make_shared<FlowerCollection>();
    std::shared_ptr<SoSystem::IntegerVariable> gems = std::make_shared<SoSystem::IntegerVariable>();
    std::shared_ptr<SoSystem::GameEvent> start = std::make_shared<SoSystem::GameEvent>();
    FlowerFuser* fuser = nullptr;
    std::vector<std::pair<std::string, SoSystem::EventArgs>> raised;
    std::vector<nlohmann::ordered_json> calls;
    std::vector<std::string> commits;
};

TEST(FlowerGenreTest, APairHasOneGenreInEitherOrder) {
    const struct {
        const char* a;
        const char* b;
        const char* genre;
    } cases[] = {{"Rose", "Tulip", "Rose_Tulip"},
                 {"Tulip", "Rose", "Rose_Tulip"},
                 {"rose", "Tulip", "rose_Tulip"},
                 {"Tulip", "rose", "rose_Tulip"},
                 {"a", "A", "A_a"},
                 {"A", "a", "A_a"},
                 {"Lily", "Lily", "Lily_Lily"},
                 {"Rose", "Ros", "Ros_Rose"}};
    for (const auto& c : cases)
        EXPECT_EQ(FlowerFuser::BranchsToGenre(c.a, c.b), c.genre) << c.a << " " << c.b;
}

TEST_F(FlowerFuserTest, TheFirstBreedingOfAGenreCreatesOrderOneAndIsFree) {
    Breed("B", "A");
    EXPECT_EQ(Names(), (std::vector<std::string>{"finished", "gem"}));
    // The flower first, then the genre's count.
    EXPECT_EQ(commits,
              (std::vector<std::string>{
                  R"(TotalFlower/A_B/Flowers/1 {"Genre":"A_B","ImageAvailable":false,"Order":1})",
                  R"(TotalFlower/A_B {"Count":1,"Genre":"A_B"})"}));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0]["filePath"], "MergedFlowers/A_B_1");
    EXPECT_EQ(calls[0]["prompt"], fuser->Prompt("B", "A"));  // the selection's order
    const auto& finished = raised[0].second;
    const auto info = std::any_cast<FlowerFusionInfo>(finished[0]);
    EXPECT_EQ(info.branch1, "B");
    EXPECT_EQ(info.branch2, "A");
    EXPECT_EQ(FinishedFlower().Order, 1);
    EXPECT_EQ(GemChange(), (std::pair<int, std::string>{0, "breed"}));
    EXPECT_EQ(fuser->_leftMaterialIndex->Value(), -1);
    EXPECT_EQ(fuser->_rightMaterialIndex->Value(), -1);
    ASSERT_TRUE(fuser->_fusedFlowerTexture->Value());
    EXPECT_EQ(fuser->_fusedFlowerTexture->Value()->width(), 16);
    ASSERT_TRUE(fuser->_fusedFlowerSprite->Value());
    EXPECT_EQ(fuser->_fusedFlowerSprite->Value()->texture, fuser->_fusedFlowerTexture->Value());
    EXPECT_EQ(fuser->_fusedFlowerSprite->Value()->pivot.x, 0.5f);
    EXPECT_EQ(fuser->_fusedFlowerSprite->Value()->pivot.y, 0.5f);
    // The image is marked available for every later breeder.
    ASSERT_TRUE(Flower("A_B", 1));
    EXPECT_EQ(Flower("A_B", 1)->value("ImageAvailable", false), true);
}

TEST_F(FlowerFuserTest, AStartEndsInOneOutcomeAndChargesOnlyForAnImage) {
    album->AddFlower({"C_D", 1, "", true});  // cost now 10 + 1 x 5 = 15
    const struct {
        const char* what;
        int32_t gems;
        int withoutSuccess;
        std::vector<std::string> events;
        int calls;
    } cases[] = {
        {"gems below the cost", 14, 0, {"insufficient"}, 0},
        {"gems equal to the cost", 15, 0, {"finished", "gem"}, 1},
        {"an answer without success", 30, 1, {"failed"}, 1},
    };
    int genre = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        raised.clear();
        calls.clear();
        gems->SetValue(c.gems);
        fuser->_leftMaterialIndex->SetValue(4);
        sdk::backend::SetAnswerWithoutSuccess(c.withoutSuccess);
        const std::string branch = "E" + std::to_string(genre++);
        Breed("F", branch);
        EXPECT_EQ(Names(), c.events);
        EXPECT_EQ(static_cast<int>(calls.size()), c.calls);
        if (c.events[0] == "finished") {
            EXPECT_EQ(GemChange(), (std::pair<int, std::string>{-15, "breed"}));
            EXPECT_EQ(fuser->_leftMaterialIndex->Value(), -1);
        } else {
            EXPECT_EQ(fuser->_leftMaterialIndex->Value(), 4);  // the selection is kept
        }
    }
}

TEST_F(FlowerFuserTest, DependentBreedersGetTheNextOrderOfTheirAlbum) {
    SeedGenre("A_B", 3);
    const struct {
        int albumFlowers;
        int expectedOrder;
        int expectedCount;
        size_t calls;
    } cases[] = {
        {0, 1, 3, 0},  // order 1 exists: no transaction, its image downloaded
        {2, 3, 3, 0},  // Count 3 > 2: order 3, existing
        {3, 4, 4, 1},  // Count = 3: a new order 4, generated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.albumFlowers);
        album->FirstTimeInit();
        for (int i = 1; i <= c.albumFlowers; ++i) album->AddFlower({"A_B", i, "", true});
        raised.clear();
        calls.clear();
        gems->SetValue(100);
        Breed("A", "B");
        ASSERT_EQ(Names(), (std::vector<std::string>{"finished", "gem"}));
        EXPECT_EQ(FinishedFlower().Order, c.expectedOrder);
        EXPECT_EQ(sdk::LocalDocumentStore::Shared().Read("TotalFlower", "A_B")->value("Count", 0),
                  c.expectedCount);
        EXPECT_EQ(calls.size(), c.calls);
    }
}

// Another player takes order 3 between this body and its commit: the body runs again on the
// new count. A breeder at the genre's end then gets that order (its image once the rival's is
// there); one whose album is ahead of the shared count gets the order after it.
TEST_F(FlowerFuserTest, ARivalBreedingAtTheGenresEndPushesTheOrderOn) {
    const struct {
        int albumFlowers;
        int expectedOrder;
        size_t calls;
    } cases[] = {{2, 3, 0}, {3, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.albumFlowers);
        SeedGenre("A_B", 2);
        sdk::LocalDocumentStore::Shared().Remove(FlowerFuser::FlowersPath("A_B"), "4");
        album->FirstTimeInit();
        for (int i = 1; i <= c.albumFlowers; ++i) album->AddFlower({"A_B", i, "", true});
        gems->SetValue(100);
        raised.clear();
        calls.clear();
        bool rivalDone = false;
        sdk::DocumentTransactions::SetBeforeCommit([&] {
            if (rivalDone) return;
            rivalDone = true;
            auto& store = sdk::LocalDocumentStore::Shared();
            store.Write(FlowerFuser::FlowersPath("A_B"), "3",
                        {{"Genre", "A_B"}, {"Order", 3}, {"ImageAvailable", false}});
            store.Write("TotalFlower", "A_B", {{"Genre", "A_B"}, {"Count", 3}});
        });
        const int runs = sdk::DocumentTransactions::BodyRuns();
        Breed("B", "A");
        sdk::DocumentTransactions::SetBeforeCommit(nullptr);
        EXPECT_EQ(sdk::DocumentTransactions::BodyRuns() - runs, 2);  // the body ran again
        // The rival's picture arrives while the breeder at the end waits for it.
        auto& files = sdk::LocalCloudFileStore::Shared();
        ASSERT_TRUE(files.PutFile({files.DefaultBucket(), "/MergedFlowers/A_B_3.jpg"}, Picture()));
        sdk::LocalDocumentStore::Shared().MergeFields(FlowerFuser::FlowersPath("A_B"), "3",
                                                      {{"ImageAvailable", true}});
        StepSeconds(FlowerFuser::kImagePollSeconds + 1);
        ASSERT_EQ(Names(), (std::vector<std::string>{"finished", "gem"}));
        EXPECT_EQ(FinishedFlower().Order, c.expectedOrder);
        EXPECT_EQ(sdk::LocalDocumentStore::Shared().Read("TotalFlower", "A_B")->value("Count", 0),
                  std::max(3, c.expectedOrder));
        EXPECT_EQ(calls.size(), c.calls);
    }
}

TEST_F(FlowerFuserTest, AnImageThatNeverCameIsAskedForByTheNextBreeder) {
    const struct {
        const char* what;
        int faults;
        std::vector<std::string> events;
    } cases[] = {{"the function makes it", 0, {"finished", "gem"}},
                 {"the function fails too", 1, {"failed"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SeedGenre("A_B", 1, false);  // order 1 made, its image never delivered
        raised.clear();
        calls.clear();
        sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::Function, c.faults);
        Breed("A", "B", 1);
        EXPECT_TRUE(raised.empty());  // still polling
        StepSeconds(FlowerFuser::kImagePolls * FlowerFuser::kImagePollSeconds + 2);
        EXPECT_EQ(Names(), c.events);
        ASSERT_EQ(calls.size(), c.faults ? 0u : 1u);
        if (!c.faults) {
            EXPECT_EQ(calls[0]["filePath"], "MergedFlowers/A_B_1");
        }
        EXPECT_EQ(Flower("A_B", 1)->value("ImageAvailable", false), c.faults == 0);
    }
}

TEST_F(FlowerFuserTest, AStartDuringABreedingIsIgnored) {
    sdk::CloudControl::Shared().SetDelay(sdk::CloudCall::Function, 1.0);
    start->Raise(SoSystem::EventArgs{FlowerFusionInfo{"A", "B"}});
    Step(2);
    ASSERT_TRUE(fuser->IsFusing());
    start->Raise(SoSystem::EventArgs{FlowerFusionInfo{"A", "C"}});
    StepSeconds(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"finished", "gem"}));
    EXPECT_FALSE(sdk::LocalDocumentStore::Shared().Read("TotalFlower", "A_C"));
}

}  // namespace

namespace {

TEST_F(FlowerFuserTest, StandaloneBreedersHoldWhatTheirFlowerListSays) {
    SeedGenre("A_B", 3);
    fuser->_dependentMode->SetValue(false);
    auto& store = sdk::LocalDocumentStore::Shared();
    const struct {
        const char* what;
        std::optional<json> userFlower;
        int expectedOrder;
        int bodyRuns;
    } cases[] = {
        {"no list: order 1 without a transaction", std::nullopt, 1, 0},
        {"a list without the genre", json{{"UserId", kPlayer}, {"Flowers", json::array()}}, 1, 1},
        {"a list holding order 2",
         json{{"UserId", kPlayer}, {"Flowers", {{{"Genre", "A_B"}, {"Order", 2}}}}}, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.userFlower) {
            ASSERT_TRUE(store.Write("UserFlower", kPlayer, *c.userFlower));
        }
        raised.clear();
        gems->SetValue(100);
        const int runs = sdk::DocumentTransactions::BodyRuns();
        Breed("A", "B");
        ASSERT_EQ(Names(), (std::vector<std::string>{"finished", "gem"}));
        EXPECT_EQ(FinishedFlower().Order, c.expectedOrder);
        EXPECT_EQ(sdk::DocumentTransactions::BodyRuns() - runs, c.bodyRuns);
    }
}

TEST_F(FlowerFuserTest, TheChargeNeverTakesTheGemsBelowZero) {
    album->AddFlower({"C_D", 1, "", true});  // cost 15
    gems->SetValue(15);
    sdk::CloudControl::Shared().SetDelay(sdk::CloudCall::Function, 0.5);
    start->Raise(SoSystem::EventArgs{FlowerFusionInfo{"A", "B"}});
    Step(2);
    gems->SetValue(5);  // spent elsewhere while the image was made
    StepSeconds(2);
    ASSERT_EQ(Names(), (std::vector<std::string>{"finished", "gem"}));
    EXPECT_EQ(GemChange(), (std::pair<int, std::string>{-5, "breed"}));
}

TEST_F(FlowerFuserTest, TheHttpImageRequestPostsThePromptWithTheToken) {
    const std::string url = "https://images.example.test/mergeFlower";
    const std::string image = engine::Base64::Encode(std::vector<uint8_t>{1, 2, 3});
    fuser->_apiList = std::make_shared<ApiList>();
    EXPECT_FALSE(fuser->_apiList->SetMergeFlower("http://images.example.test/mergeFlower"));
    EXPECT_EQ(fuser->_apiList->MergeFlower(), "");
    ASSERT_TRUE(fuser->_apiList->SetMergeFlower(url));
    fuser->_token = std::make_shared<SoSystem::StringVariable>();
    fuser->_token->SetValue("Bearer t");
    const struct {
        long status;
        std::string body;
        std::optional<std::vector<uint8_t>> expected;
    } cases[] = {
        {200, R"({"status":1,"data":{"success":false,"b64_json":")" + image + R"("}})",
         std::vector<uint8_t>{1, 2, 3}},
        {500, "", std::nullopt},
        {200, "not json", std::nullopt},
    };
    for (const auto& c : cases) {
        engine::Network::SetCannedAnswers(
            engine::Network::CannedAnswers{{url, {c.status, {}, c.body}}});
        std::optional<ImageBytes> got;
        fuser->RequestNewFusionFlowerImageByHttp("Rose", "Lily",
                                                 [&](ImageBytes bytes) { got = bytes; });
        Step(3);
        ASSERT_TRUE(got) << c.status;
        EXPECT_EQ(*got, c.expected) << c.body;
        ASSERT_EQ(engine::Network::CannedRequests().size(), 1u);
        const auto& sent = engine::Network::CannedRequests()[0];
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.headers,
                  (std::vector<std::pair<std::string, std::string>>{
                      {"Authorization", "Bearer t"}, {"Content-Type", "application/json"}}));
        EXPECT_EQ(sent.body, nlohmann::ordered_json({{"data",
                                                      {{"prompt", fuser->Prompt("Rose", "Lily")},
                                                       {"storePath", "MergedFlowers"}}}})
                                 .dump());
    }
    engine::Network::SetCannedAnswers(std::nullopt);
    EXPECT_FALSE(Logged("Bearer"));
}

TEST_F(FlowerFuserTest, AnImageWithoutAStoragePathIsUploadedThenMarkedAvailable) {
    SeedGenre("A_B", 1, false);
    const std::string picture = Picture();
    const std::vector<uint8_t> bytes(picture.begin(), picture.end());
    std::optional<bool> ok;
    fuser->UploadImageThenUpdateDatabase({1, 2, 3}, {"A_B", 1, "", false},
                                         [&](bool done) { ok = done; });
    Step(3);
    EXPECT_EQ(ok, false);  // no picture
    fuser->UploadImageThenUpdateDatabase(bytes, {"A_B", 1, "", false},
                                         [&](bool done) { ok = done; });
    for (int i = 0; i < 10 && ok != true; ++i) Step();
    EXPECT_EQ(ok, true);
    auto& files = sdk::LocalCloudFileStore::Shared();
    std::filesystem::path stored;
    ASSERT_TRUE(sdk::LocalCloudFileStore::Resolve(
        {files.DefaultBucket(), "/MergedFlowers/A_B_1.jpg"}, stored));
    EXPECT_TRUE(std::filesystem::exists(stored));
    EXPECT_EQ(Flower("A_B", 1)->value("ImageAvailable", false), true);
}

}  // namespace
