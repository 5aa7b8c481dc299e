#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/web/Network.h"
#include "game/analytics/TrackingHelper.h"
#include "game/core/data/GameData.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/time/TimeServerManager.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/merge/shell/RemoteConfigsFetcher.h"
#include "game/merge/shell/Startup.h"
#include "game/merge/shell/YorlanShowHideUI.h"
#include "game/merge/shell/YorlanToMergeTutorial.h"
#include "game/merge/shell/Yorlan_MergeDataBridge.h"
#include "game/merge/shell/tutorials/TutorialOverlay.h"
#include "game/screens/home/HomeView_HomePanel.h"
#include "game/social/screens/SocialPopUpManager.h"
#include "game/social/services/UserManager.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// The merge configuration as the remote value gives it, with an unlock level of 10.
constexpr const char* kConfig =
    R"({"boardsize":[7,9],"capacity_cost":[10,5],"crossbreed_cost":[10,5,50],)"
    R"("gem_convert":[10,5,50],"mission":[[10,20]],"bonus":[100,10,50],)"
    R"("level_unlock":10,"energy_per_level":20})";

int Count(const std::vector<std::string>& log, const std::string& what) {
    return static_cast<int>(std::count(log.begin(), log.end(), what));
}

class TileGameBridgeTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MergeGame::Startup::Run();
        users = GameObject::Create("Users")->AddComponent<UserManager>();
        fetcher = GameObject::Create("Fetcher")->AddComponent<MergeGame::RemoteConfigsFetcher>();
        unlock = std::make_shared<SoSystem::IntegerVariable>();
        fetcher->_unlockVeradEvezuLevel = unlock;

        // Built off, so that the bridge starts with its fields set, as the scene has it.
        GameObject* root = GameObject::Create("Bridge");
        root->SetActive(false);
        bridge = root->AddComponent<Yorlan_MergeDataBridge>();
        bridge->_userCoin = std::make_shared<SoSystem::IntegerVariable>();
        bridge->_userId = std::make_shared<SoSystem::StringVariable>();
        bridge->_unlockVeradEvezuLevel = unlock;
        bridge->_onRequestChangeCoin = std::make_shared<SoSystem::GameEvent>();
        bridge->_onFinishBridging = std::make_shared<SoSystem::GameEvent>();
        bridge->_onUnlockedVeradEvezu = std::make_shared<SoSystem::GameEvent>();
        bridge->_onFinishBridging->Subcribe(
            {this, "finished", [this](const auto&) { events.push_back("finished"); }});
        bridge->_onUnlockedVeradEvezu->Subcribe(
            {this, "unlocked", [this](const auto&) { events.push_back("unlocked"); }});
        GameObject* buttonObject = GameObject::CreateUI("ButtonVeradEvezu");
        button = buttonObject->AddComponent<engine::ui::Button>();
        button->SetInteractable(false);
        buttonObject->SetActive(false);
        bridge->_flowerMergeButton = button;
        homePanel = GameObject::CreateUI("HomePanel")->AddComponent<engine::ui::Canvas>();
        transition = GameObject::CreateUI("Transition")->AddComponent<engine::ui::Canvas>();
        transition->SetEnabled(false);
        homeTab = GameObject::CreateUI("HomeTab")->AddComponent<HomeView_HomePanel>();
        homeTab->WillPresent(0);
        bridge->_homePanel = homePanel;
        bridge->_homeTransition = transition;
        bridge->_homeTabView = homeTab;
    }
    void TearDown() override {
        sdk::LocalCloudAuth::Shared().SignOut();
        EngineFixture::TearDown();
    }

    void Enable() { bridge->gameObject().SetActive(true); }
    void SignIn(const std::string& id) {
        users->SetCurrentUser(nlohmann::json{{"firebaseUserId", id}});
        sdk::LocalCloudAuth::Shared().SetSignedInUser(id);
    }
    // Bridged, configured and signed in: what the unlock check waits for.
    void Bridged() {
        Enable();
        SignIn("p1");
        ASSERT_TRUE(fetcher->ParseJsonConfig(kConfig));
        bridge->FetchUserData();
        Step(10);
        ASSERT_TRUE(bridge->FinishBridging());
    }

    UserManager* users = nullptr;
    MergeGame::RemoteConfigsFetcher* fetcher = nullptr;
    std::shared_ptr<SoSystem::IntegerVariable> unlock;
    Yorlan_MergeDataBridge* bridge = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Canvas* homePanel = nullptr;
    engine::ui::Canvas* transition = nullptr;
    HomeView_HomePanel* homeTab = nullptr;
    std::vector<std::string> events;
};

TEST_F(TileGameBridgeTest, CoinsComeFromTheTileGameAndEveryRequestGoesBackToIt) {
    GameData::SetGem(500);
    int told = 0;
    bridge->_userCoin->OnValueChange.Subscribe({this, "told", [&told](int) { ++told; }});
    Enable();
    EXPECT_EQ(bridge->_userCoin->Value(), 500);
    EXPECT_EQ(told, 0) << "filled without telling its listeners";

    struct Case {
        std::optional<SoSystem::EventArgs> args;
        int diamond;
    };
    for (const Case& c : {Case{SoSystem::EventArgs{-30}, 470}, Case{SoSystem::EventArgs{}, 470},
                          Case{std::nullopt, 470}, Case{SoSystem::EventArgs{std::string("5")}, 470},
                          Case{SoSystem::EventArgs{12, 99}, 482}}) {
        bridge->_onRequestChangeCoin->Raise(c.args);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("diamond", 0), c.diamond);
    }
    bridge->gameObject().SetActive(false);
    bridge->_onRequestChangeCoin->Raise(SoSystem::EventArgs{-1});
    EXPECT_EQ(GameData::GetGem(), 482) << "no longer subscribed once disabled";
}

TEST_F(TileGameBridgeTest, BridgingWaitsForTheUserIdAndTheConfigurationThenLoadsTheSaveOnce) {
    const engine::CannedAnswer dated{200, {{"Date", "Fri, 01 Jan 2027 10:00:00 GMT"}}, ""};
    engine::Network::SetCannedAnswers(
        engine::Network::CannedAnswers{{"https://a.example/", dated},
                                       {"https://b.example/", dated},
                                       {"https://c.example/", dated}});
    engine::PlayerPrefs::SetString(
        TimeServer::TimeServerManager::kUrlsSetting,
        R"(["https://a.example/","https://b.example/","https://c.example/"])");
    auto* time =
        GameObject::Create("TimeServerManager")->AddComponent<TimeServer::TimeServerManager>();
    for (int i = 0; i < 600 && !time->Initialized(); ++i) Step();
    ASSERT_TRUE(time->Initialized());

    auto save = SoSystem::AssetLibrary::Create<MergeGame::MergeGameDataSerializer>(
        MergeGame::MergeGameDataSerializer::kAssetName);
    save->_startSessionTime = std::make_shared<SoSystem::StringVariable>();
    save->SetUserIdSource([] { return std::string("p1"); });
    Enable();
    bridge->FetchUserData();
    users->SetCurrentUser(nlohmann::json{{"name", "no id yet"}});
    Step(5);
    EXPECT_TRUE(bridge->_userId->Value().empty());
    users->SetCurrentUser(nlohmann::json{{"firebaseUserId", "p1"}});
    Step(2);
    EXPECT_EQ(bridge->_userId->Value(), "p1");
    EXPECT_FALSE(bridge->FinishBridging()) << "the configuration is not applied yet";
    EXPECT_FALSE(save->DataAvailable());
    ASSERT_TRUE(fetcher->ParseJsonConfig(kConfig));
    Step(2);
    EXPECT_TRUE(bridge->FinishBridging());
    EXPECT_TRUE(button->interactable());
    EXPECT_TRUE(save->DataAvailable());
    EXPECT_EQ(save->_startSessionTime->Value(),
              MergeGame::MergeDateTimeText::Format(time->ServerDateTime()))
        << "the load time is the network time's text";
    EXPECT_EQ(MergeGame::MergeDateTimeText::Parse(save->_startSessionTime->Value())->Year(), 2027);
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"finished"}));
    engine::Network::SetCannedAnswers(std::nullopt);
}

TEST_F(TileGameBridgeTest, TheButtonShowsFromTheUnlockLevelOnAfterTheChecksWait) {
    struct Case {
        int level;
        bool shown;
    };
    for (const Case& c : {Case{9, true}, Case{8, false}}) {
        events.clear();
        engine::PlayerPrefs::SetInt("level", c.level);
        Bridged();
        EXPECT_EQ(unlock->Value(), 10) << "from the configuration";
        bridge->CheckYorlanLevelAndNotifyUnlockMergeEvent();
        Step(6);
        EXPECT_EQ(button->gameObject().activeSelf(), c.shown) << c.level;
        Step(3);
        EXPECT_EQ(Count(events, "unlocked"), c.shown ? 1 : 0) << c.level;
        EXPECT_FALSE(bridge->Waiting());
        button->gameObject().SetActive(false);
        sdk::LocalCloudAuth::Shared().SignOut();
    }
}

TEST_F(TileGameBridgeTest, TheUnlockWaitsForTheSignInAndACalmHomeAndFiresOnce) {
    engine::PlayerPrefs::SetInt("level", 11);
    Bridged();
    sdk::LocalCloudAuth::Shared().SignOut();
    SocialPopUpManager* social = SocialPopUpManager::Create(nullptr, 35);
    ASSERT_NE(social->canvas(), nullptr);
    // Each line keeps the announcement waiting until it is put right.
    struct Blocker {
        const char* what;
        std::function<void(bool)> set;  // true: blocking
    };
    const std::vector<Blocker> blockers = {
        {"signed out",
         [](bool on) {
             if (on)
                 sdk::LocalCloudAuth::Shared().SignOut();
             else
                 sdk::LocalCloudAuth::Shared().SetSignedInUser("p1");
         }},
        {"home panel off", [this](bool on) { homePanel->SetEnabled(!on); }},
        {"transition on", [this](bool on) { transition->SetEnabled(on); }},
        {"a social popup up",
         [social](bool on) {
             if (social->canvas()) social->canvas()->SetEnabled(on);
         }},
        {"home tab away",
         [this](bool on) { on ? homeTab->WillDismiss(0) : homeTab->WillPresent(0); }},
    };
    for (const auto& b : blockers) b.set(false);
    for (const auto& b : blockers) {
        events.clear();
        b.set(true);
        bridge->CheckYorlanLevelAndNotifyUnlockMergeEvent();
        Step(8);
        EXPECT_TRUE(events.empty()) << "waits while " << b.what;
        // A server import while the check waits starts no second one.
        bridge->CheckYorlanLevelAndNotifyUnlockMergeEvent();
        b.set(false);
        Step(8);
        EXPECT_EQ(Count(events, "unlocked"), 1) << b.what;
        EXPECT_FALSE(bridge->Waiting());
    }
    EXPECT_TRUE(button->gameObject().activeSelf());
    bridge->DeactiveMergeButton();
    EXPECT_FALSE(button->gameObject().activeSelf());
}

TEST_F(TileGameBridgeTest, HidingTheHomeKeepsTheKeptChildrenAndSetsTheAnalyticsContext) {
    GameObject* container = GameObject::CreateUI("Panel");
    std::vector<GameObject*> children;
    for (const char* name : {"Play", "Kept", "Coins"})
        children.push_back(GameObject::CreateUI(name, &container->transform()));
    children[2]->SetActive(false);  // already hidden: shown with the others on the way back
    GameObject* cameraObject = GameObject::Create("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    GameObject* root = GameObject::Create("ShowHide");
    root->SetActive(false);
    auto* showHide = root->AddComponent<YorlanShowHideUI>();
    showHide->_uiContainer = &container->transform();
    showHide->_keepUis = {children[1]};
    showHide->mainGameCamera = camera;
    root->SetActive(true);
    GameObject* late = GameObject::CreateUI("AddedLater", &container->transform());

    showHide->ActiveYorlanUi(false);
    EXPECT_FALSE(children[0]->activeSelf());
    EXPECT_TRUE(children[1]->activeSelf());
    EXPECT_TRUE(late->activeSelf()) << "not captured, not managed";
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(TrackingHelper::GetGameScreenIDValue(), "main_gameplay");
    EXPECT_EQ(TrackingHelper::GetGameModeValue(), "bloom_merge");

    children[1]->SetActive(false);
    showHide->ActiveYorlanUi(true);
    EXPECT_TRUE(children[0]->activeSelf());
    EXPECT_TRUE(children[2]->activeSelf());
    EXPECT_FALSE(children[1]->activeSelf()) << "a kept object is left as it is";
    EXPECT_TRUE(camera->enabled());
    EXPECT_EQ(TrackingHelper::GetGameScreenIDValue(), "main_gameplay")
        << "no state machine on \"Home\": the screen stays";
    EXPECT_EQ(TrackingHelper::GetGameModeValue(), "bloom_merge") << "the mode is not changed";
}

TEST_F(TileGameBridgeTest, TheTransitionAnnouncesItsEndAfterItsThreeDurationsAndAFifth) {
    StateHomeTransition* cover = StateHomeTransition::Create();
    cover->FadeInDuration = 0.2f;
    cover->WaittingDuration = 0.3f;
    cover->FadeOutDuration = 0.1f;
    GameObject* root = GameObject::Create("ShowHide");
    auto* showHide = root->AddComponent<YorlanShowHideUI>();
    showHide->_transition = cover;
    showHide->_onFinishOpenTransition = std::make_shared<SoSystem::GameEvent>();
    int finished = 0;
    showHide->_onFinishOpenTransition->Subcribe(
        {this, "f", [&finished](const auto&) { ++finished; }});
    showHide->PlayTransition();
    EXPECT_TRUE(cover->IsPlayingShowAnimation);
    StepSeconds(0.75);
    EXPECT_EQ(finished, 0);
    StepSeconds(0.1);
    EXPECT_EQ(finished, 1);
}

class UnlockHighlightTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        overlay = MergeGame::TutorialOverlay::Build("Overlay");
        GameObject* home = GameObject::CreateUI("Home");
        home->AddComponent<engine::ui::Canvas>();
        GameObject* buttonObject = GameObject::CreateUI("ButtonVeradEvezu", &home->transform());
        buttonObject->rectTransform()->anchorMin =
            buttonObject->rectTransform()->anchorMax = {0, 0};
        buttonObject->rectTransform()->SetAnchoredPosition({900, 1000});
        buttonObject->rectTransform()->SetSizeDelta({160, 160});
        buttonObject->AddComponent<engine::ui::Image>()->flatColour = true;
        button = buttonObject->AddComponent<engine::ui::Button>();
        GameObject* glow = GameObject::CreateUI("TutorialHighlight", &buttonObject->transform());
        glow->SetActive(false);
        tutorial = GameObject::Create("Tutorial")->AddComponent<YorlanToMergeTutorial>();
        tutorial->_blocker = overlay.blocker;
        tutorial->_handSpawner = overlay.handSpawner;
        tutorial->_textBosSpawner = overlay.textBoxSpawner;
        tutorial->_mergeButton = button;
        Step();
    }
    MergeGame::TutorialOverlay::Parts overlay;
    engine::ui::Button* button = nullptr;
    YorlanToMergeTutorial* tutorial = nullptr;
};

TEST_F(UnlockHighlightTest, TheHighlightAppearsAfterItsDelayAndCleanUpLeavesNothing) {
    tutorial->HighlightButton();
    EXPECT_TRUE(overlay.blocker->IsOn());
    StepSeconds(0.65);
    EXPECT_TRUE(tutorial->InteractionAreas().empty()) << "0.7 s after the blocker opens";
    StepSeconds(0.1);
    ASSERT_EQ(tutorial->InteractionAreas().size(), 1u);
    ASSERT_EQ(tutorial->Hands().size(), 1u);
    ASSERT_EQ(tutorial->TextBoxes().size(), 1u);

    const engine::Vec3 at = button->transform().position();
    MergeGame::TutorialInteractionArea& area = *tutorial->InteractionAreas()[0];
    EXPECT_EQ(area.Shape(), MergeGame::HighlighterShape::Circle);
    EXPECT_NEAR(area.transform().position().y, at.y - 23.87f, 1e-3f);
    EXPECT_NEAR(area.transform().position().x, at.x, 1e-3f);
    EXPECT_NEAR(area.gameObject().rectTransform()->sizeDelta.x, 160 * 1.06f, 1e-3f);
    EXPECT_EQ(area._maskImage->color.a, 0.0f);

    MergeGame::TutorialHand& hand = *tutorial->Hands()[0];
    EXPECT_EQ(hand.AnimationMoveType(), MergeGame::TutorialHand::MoveType::PingPong);
    EXPECT_NEAR(hand.Point1().x, at.x + 20, 1e-3f);
    EXPECT_NEAR(hand.Point2().x, at.x + 50, 1e-3f);
    EXPECT_FLOAT_EQ(hand.Point1().y, at.y);
    EXPECT_NEAR(hand._handSpriteTransform->localEulerAngles().z, 80, 1e-3f);
    EXPECT_FLOAT_EQ(hand._moveDuration, 0.3f);
    EXPECT_TRUE(hand.IsMoving());

    MergeGame::TutorialTextBox& box = *tutorial->TextBoxes()[0];
    EXPECT_TRUE(box.gameObject().activeSelf());
    EXPECT_EQ(box.gameObject().rectTransform()->anchoredPosition, (engine::Vec2{0, -547}));
    EXPECT_EQ(box.gameObject().rectTransform()->sizeDelta, (engine::Vec2{762, 256}));
    EXPECT_EQ(box._continuousDisplayText->_text->text,
              "<color=\"yellow\">Verad Evezu Unlocked!</color>\nTap to start merging and\n "
              "collecting flowers.");

    GameObject* copy = tutorial->FakeFlowerMergeButton();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().parent(), &overlay.blocker->transform()) << "over the dim";
    EXPECT_FALSE(copy->GetComponent<engine::ui::Image>()->raycastTarget);
    EXPECT_TRUE(copy->transform().Find("TutorialHighlight")->gameObject().activeSelf());
    // A tap on the button through the dim reaches the real one.
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    Tap({button->transform().position().x, button->transform().position().y});
    EXPECT_EQ(clicks, 1);
    button->gameObject().rectTransform()->SetAnchoredPosition({800, 1000});
    Step(2);
    EXPECT_NEAR(copy->transform().position().x, button->transform().position().x, 1e-3f)
        << "the copy follows the real button";

    engine::Ref<GameObject> copyRef(copy);
    tutorial->CleanUp();
    Step();
    EXPECT_FALSE(copyRef);
    EXPECT_TRUE(tutorial->InteractionAreas().empty());
    EXPECT_TRUE(tutorial->Hands().empty());
    EXPECT_TRUE(tutorial->TextBoxes().empty());
    EXPECT_FALSE(area.gameObject().activeSelf());
    EXPECT_FALSE(hand.gameObject().activeSelf());
    EXPECT_FALSE(box.gameObject().activeSelf());
    EXPECT_EQ(overlay.blocker->AreaCount(), 0);
    StepSeconds(0.4);
    EXPECT_FALSE(overlay.blocker->IsOn());
}

// The opening can follow the unlock within the highlight's delay.
TEST_F(UnlockHighlightTest, ACleanUpBeforeTheDelayLeavesNothingToAppearLater) {
    tutorial->HighlightButton();
    StepSeconds(0.3);
    tutorial->CleanUp();
    StepSeconds(1.5);
    EXPECT_TRUE(tutorial->InteractionAreas().empty());
    EXPECT_TRUE(tutorial->Hands().empty());
    EXPECT_TRUE(tutorial->TextBoxes().empty());
    EXPECT_EQ(tutorial->FakeFlowerMergeButton(), nullptr);
    EXPECT_EQ(overlay.blocker->AreaCount(), 0);
    EXPECT_FALSE(overlay.blocker->IsOn());
}

}  // namespace
