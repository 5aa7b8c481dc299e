// The game scene's parts, in the order they are built, after the screen state machine exists
// (GameScenes::BuildGameScene). This file sits above the game's folders so that core need not
// know the screens: it connects GameScenes' hooks (see Connect at the end); a new screen or popup
// is one line here. Sorting orders decide drawing; the order of popups here is the order the
// machine lists them in.
#include "game/GameSceneParts.h"

#include "engine/automation/StateProbe.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/analytics/TrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/connectivity/ForceInternetChecker.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/CrashlyticsInit.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/GameStateBackgroundDetail.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/SafeAreaPanel.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/GameEventManager.h"
#include "game/events/framework/host/CustomGameEventDelegate.h"
#include "game/events/framework/host/GESocial_SocialServiceAdapter.h"
#include "game/events/framework/host/QorvexLibsAdapters.h"
#include "game/events/framework/host/Yorp_WC_Tracking.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/events/framework/ui/GameEventPopupManager.h"
#include "game/events/framework/ui/GameEventToolTip.h"
#include "game/events/mission_pass/ui/MissionPassMessage.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/events/tournament/SpecialWeekTemplates.h"
#include "game/events/tournament/TournamentWindow.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/MahjongMapSpawnObjectManager.h"
#include "game/level/content/MainGameModeController.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/SpecialWeekGameModeController.h"
#include "game/level/play/boosters/BoosterButton.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/runner/AutomationProbe.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelScene.h"
#include "game/level/play/tiles/ClockController.h"
#include "game/merge/shell/MergeSceneWiring.h"
#include "game/merge/shell/Startup.h"
#include "game/merge/shell/Yorlan_MergeLostResourceInjecter.h"
#include "game/minigames/host/CampaignHandler.h"
#include "game/minigames/host/FakeAdMGHomeManager.h"
#include "game/minigames/host/LinkingLevelItemGenerator.h"
#include "game/minigames/host/MiniGameManager.h"
#include "game/minigames/host/StateSelectFakeAdMGLevel.h"
#include "game/minigames/host/YorpMiniGameUI.h"
#include "game/postbid/offlineads/OfflineAdsButton.h"
#include "game/postbid/offlineads/StateOfflineAds.h"
#include "game/screens/boosters/StateBoosterSelection.h"
#include "game/screens/boosters/StateUnlockBooster.h"
#include "game/screens/home/LiveEventPlaces.h"
#include "game/screens/home/StateGuildAutoShow.h"
#include "game/screens/home/StateHome.h"
#include "game/screens/home/StateHomeAnimation.h"
#include "game/screens/level/StateGame.h"
#include "game/screens/level/StateGameEventSystem.h"
#include "game/screens/level/StatePause.h"
#include "game/screens/level/StateRestartConfirm.h"
#include "game/screens/level/StateVideoTutorial.h"
#include "game/screens/level_end/StateClear.h"
#include "game/screens/level_end/StateClearHelperSW.h"
#include "game/screens/level_end/StateFail.h"
#include "game/screens/level_end/StateNewPack.h"
#include "game/screens/level_end/StateNewPackProgress.h"
#include "game/screens/level_end/StatePiggyBankAnimation.h"
#include "game/screens/level_end/StateStarMultiple.h"
#include "game/screens/level_end/StateTimeUp.h"
#include "game/screens/modes/StateMiniGame.h"
#include "game/screens/modes/StateSpecialWeek.h"
#include "game/screens/prompts/ForceUpdateChecker.h"
#include "game/screens/prompts/RatingCotroller.h"
#include "game/screens/prompts/StateFakeRating.h"
#include "game/screens/prompts/StateForceInternet.h"
#include "game/screens/prompts/StateForceUpdate.h"
#include "game/screens/prompts/StateRating.h"
#include "game/screens/settings/StateSetting.h"
#include "game/screens/social/StateGuild.h"
#include "game/screens/social/StateLeaderboard.h"
#include "game/screens/social/StateMailBox.h"
#include "game/shop/CustomRewardItem.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/StateDailyReward.h"
#include "game/shop/StateEventOffer.h"
#include "game/shop/StateLevelChest.h"
#include "game/shop/StateOpenChest.h"
#include "game/shop/StatePiggyBank.h"
#include "game/shop/StateRewardAnim.h"
#include "game/shop/StateShop.h"
#include "game/shop/StateShopBooster.h"
#include "game/shop/StateSpecialOffer.h"
#include "game/shop/StateStarChest.h"
#include "game/shop/Yorp_GameEventClaimAllReward.h"
#include "game/shop/themes/SeasonalSkinUI.h"
#include "game/shop/themes/ThemeBackgrounds.h"
#include "game/shop/themes/ThemeCollectionSync.h"
#include "game/shop/themes/XmasBackgroundSetters.h"
#include "game/shop/themes/XmasTheme.h"
#include "game/social/screens/SocialLeaderboardManager.h"
#include "game/social/screens/SocialLoginButtons.h"
#include "game/social/screens/SocialPopUpManager.h"
#include "game/social/screens/Yorp_SocialAccountData.h"
#include "game/social/services/CloudFunctionManager.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/FirebaseStorageManager.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/ProviderLogins.h"
#include "game/social/services/UserManager.h"

namespace {

// Popups draw above the screens (0); the pause and its confirmation below the others.
constexpr int kPopupOrder = 30;
// The home transition's cover sits above every screen and popup.
constexpr int kCoverOrder = 900;

// A screen's content keeps out of the notch and the gesture bar: its panel is fitted to the
// safe area now, before the machine's Init keeps the panel's anchors as the ones to return to.
template <class Screen>
Screen* FitToSafeArea(Screen* screen) {
    if (screen && screen->moveablePanel) {
        auto* fit = screen->moveablePanel->gameObject().template AddComponent<SafeAreaPanel>();
        fit->m_panel = screen->moveablePanel;
        fit->safeArea = engine::Screen::SafeArea();
        fit->calculate();
    }
    return screen;
}

// What a popup shows of the screens behind it. A modal popup darkens them and takes their taps;
// the others keep their own look: a picture or shade of their own over the whole screen, a
// fly-in that lets the screen show through, a holder of other screens, a stand-in that closes
// at once.
enum class Behind { Dimmed, OwnLook };

template <class Screen>
Screen* WithBehind(Screen* popup, Behind behind) {
    if (popup && behind == Behind::Dimmed) popup->AddDarkLayer();
    return popup;
}

template <class Popup>
Popup* AddPopup(GameScenes::ScreenRig& rig, int order = kPopupOrder,
                Behind behind = Behind::Dimmed) {
    Popup* popup = WithBehind(FitToSafeArea(Popup::Create(&rig.screens, order)), behind);
    rig.states.popups.emplace_back(popup);
    return popup;
}

template <class Popup>
Popup* AddPopup(GameScenes::ScreenRig& rig, Behind behind) {
    return AddPopup<Popup>(rig, kPopupOrder, behind);
}

void InstallAutomationProbe() {
    engine::automation::StateProbe::Install(std::make_shared<AutomationProbe>());
}

// What the lower parts ask of the higher ones, each through a hook the asker owns.
void ConnectHooks() {
    StateOfflineAds::UpdateHomeProgressChest.Connect([] {
        if (StateManager* states = StateManager::I(); states && states->StateHome)
            states->StateHome->UpdateProgressChest();
    });
    YorpMiniGameUI::RewardCoin.Connect(StateMiniGame::RewardCoin);
    TrackingHelper::ConnectMiniGameLevel(
        [] { return MiniGames::MiniGameManager::GetLevelOfMiniGame(0); });
    FirebaseRemoteConfigMgr::FetchDownloadedLevelTable.Connect(
        [] { FirebaseStorageManager::instance()->FetchCsv(); });
    NewPackController::RunnerLevel.Connect([]() -> std::optional<int> {
        if (GameManager* runner = GameManager::Existing()) return runner->CurrentLevel();
        return std::nullopt;
    });
    MainGameModeController::RatingFirstShowLevel.Connect(RatingCotroller::FirstShowLevel);
    MainGameModeController::RatingLoopShowLevel.Connect(RatingCotroller::LoopShowLevel);
    MainGameModeController::RatingIsRated.Connect(RatingCotroller::isRated);
    MainGameModeController::ClearOpenings.Connect([] { return StateClear::Count(); });
    MainGameModeController::CountWinForHomeAnimation.Connect([] {
        StateHomeAnimation::NumberOfWinsForAnimation(
            StateHomeAnimation::NumberOfWinsForAnimation() + 1);
    });
    MainGameModeController::ClearScreenEntered.Connect([](StateClear* stateClear) {
        if (stateClear) stateClear->OnEnterWithMainGameController();
    });
    SpecialWeekGameModeController::ClearScreenEntered.Connect(
        [](StateClear* stateClear, SpecialWeekType type) {
            if (stateClear) stateClear->OnEnterWithSpecialWeekGameController(type);
        });
    GameData::DeleteBoosterKeys.Connect([] { BoosterTypeExtensions::DeletePrefKey(); });
    ClockController::RefreshBoosterButtons.Connect([] {
        if (StateGame* game = StateGame::Current()) game->UpdateBoosterUI();
    });
    Yorp_SocialAccountData::RefreshHome.Connect([] {
        if (auto* home = engine::FindObjectOfType<StateHome>()) {
            home->RefreshHome();
            home->RefreshGameEvents();
        }
    });
}

void ConnectAppServices() {
    MergeGame::Startup::Run();
    TrackingManager::ConnectCampaignHandler(CampaignHandler::UpdateWithCampaignID);
    ConnectHooks();
}

void ReadBuiltInTables() { DataTable::LocalModelManager::Instance().Init(); }

// The special week: its host table, manager and game mode, its themes' templates, and the popup
// its screens are placed in.
// The booster shops under the coin shop, which opens over them when coins are short.
void AddBoosterShops(GameScenes::ScreenRig& rig) {
    AddPopup<StateShopHint>(rig);
    AddPopup<StateShopFreeze>(rig);
    AddPopup<StateShopExtraBox>(rig);
    AddPopup<StateShopTileReturn>(rig);
    AddPopup<StateShopThunder>(rig);
    AddPopup<StateShopTime>(rig);
    AddPopup<StateShopMagnet>(rig);
}

// The social services' scene object (the backend start-up and the managers on it), then the
// social screens' popups over the game's, and what follows a sign-in.
void AddSocialServices(GameScenes::ScreenRig& rig) {
    auto* social = engine::GameObject::Create("SocialServices");
    auto* firebase = social->AddComponent<FirebaseManager>();
    social->AddComponent<FirestoreManager>();
    social->AddComponent<CloudFunctionManager>();
    social->AddComponent<UserManager>();
    social->AddComponent<LoginManager>();
    social->AddComponent<FacebookManager>();
    social->AddComponent<AppleManager>();
    social->AddComponent<GameCenterManager>();
    firebase->OnAddLeaderboardManager();
    firebase->OnAddFriendManager();
    firebase->OnAddGuildManager();
    firebase->OnAddMailManager();
    SocialLeaderboardManager::ProvideLocalBoards();
    auto* socialPopups = SocialPopUpManager::Create(&rig.screens, kPopupOrder + 5);
    socialPopups->gameObject().AddComponent<SocialLoginButtonManager>();
}

void AddSpecialWeek(GameScenes::ScreenRig& rig) {
    SpecialWeekTemplates::Register();
    // Its screens bring their own backs.
    auto* popup = AddPopup<StateSpecialWeek>(rig, Behind::OwnLook);
    engine::GameObject* root = engine::GameObject::Create("SpecialWeekManager");
    root->AddComponent<SpecialWeekActionsInit>();
    auto* modeObject = engine::GameObject::Create("SpecialWeekGameModeController");
    auto* mode = modeObject->AddComponent<SpecialWeekGameModeController>();
    mode->SpawnObjectManager = engine::GameObject::Create("MahjongMapSpawnObjectManager")
                                   ->AddComponent<MahjongMapSpawnObjectManager>();
    auto* manager = root->AddComponent<SpecialWeekManager>();
    manager->SetGameModeController(mode);
    manager->SetPlace(popup->Canvas(), popup->moveablePanel ? &popup->moveablePanel->transform()
                                                            : &popup->transform());
}

void DressLoaderScene(engine::GameObject& loaderCanvas) {
    LaunchScreenBGSetter::AddTo(loaderCanvas);
}

// The campaign mini-game hub lives on the home screen and puts its button beside Play; the
// machine asks it at start-up whether it opens. While the mini-game shows, home's own panels go.
void AddMiniGameHub(StateHome& home, StateManager& states) {
    auto* miniGameHub = home.gameObject().AddComponent<FakeAdMGHomeManager>();
    if (engine::GameObject* play = home.PlayButtonObject()) miniGameHub->mainGameButton = play;
    if (home.moveablePanel)
        miniGameHub->disableObjects.emplace_back(&home.moveablePanel->gameObject());
    engine::Ref<StateHome> heldHome(&home);
    miniGameHub->reenterHome = [heldHome] {
        if (!heldHome) return;
        heldHome->SetForceShowFakeAdMiniGamePopup(true);
        heldHome->OnEnter(true);
    };
    engine::Ref<FakeAdMGHomeManager> heldHub(miniGameHub);
    states.miniGameHubInit = [heldHub] {
        if (heldHub) heldHub->Init();
    };
    states.miniGameHubIsEnable = [heldHub] { return heldHub && heldHub->IsEnable(); };
}

void BuildGameSceneParts(GameScenes::ScreenRig& rig) {
    // The events' reward items carry the game's own class.
    CustomRewardItem::UseOnRewardItemTemplate();
    // The live-event hub first: a list read while the loader ran is read again at its creation.
    // The game's side of the events' bridges sits on the hub's object.
    engine::GameObject& hub = GameEventManager::I()->gameObject();
    hub.AddComponent<CustomGameEventDelegate>();
    hub.AddComponent<QVXGameEvent::GEVibrate_QorvexLibsAdapter>();
    hub.AddComponent<QVXGameEvent::GEAudio_QorvexLibsAdapter>();
    hub.AddComponent<QVXGameEvent::GESocial_SocialServiceAdapter>();
    hub.AddComponent<Yorp_WC_Tracking>();
    // The services take the adapters just placed.
    GameEventManager::I()->InitAdapters(true);
    // The special offer's launch check, before the home screen reads its window.
    SpecialOfferController::I();
    ThemeCollectionSync::AddToScene();

    // The two screens the machine starts on, home first.
    StateHome* home = FitToSafeArea(StateHome::Create(&rig.screens, 0));
    StateGame* game = FitToSafeArea(StateGame::Create(&rig.screens, 0));
    rig.states.StateHome = home;
    rig.states.StateGame = game;
    if (game->moveablePanel)
        game->SetSafeAreaPanel(game->moveablePanel->gameObject().GetComponent<SafeAreaPanel>());
    rig.states.states.emplace_back(home);
    rig.states.states.emplace_back(game);
    AddMiniGameHub(*home, rig.states);

    // The level's 3D rig before the popups, so they can find the runner and its holders.
    LevelScene::BuildForGameScene({game->ButtonOf(BoosterType::Hint),
                                   game->ButtonOf(BoosterType::TileReturn),
                                   game->ButtonOf(BoosterType::Freeze),
                                   game->ButtonOf(BoosterType::ExtraBox), game->ClockImage()});
    // The level's background lies behind its board.
    GameStateBackgroundDetail* levelBackground = nullptr;
    if (GameManager* runner = GameManager::Existing(); runner && runner->GetCameraMain())
        levelBackground = ThemeBackgrounds::AddSlotBehindBoard(*game, *runner->GetCameraMain());
    // The hub switches the tile game's camera off while its mini-game shows.
    if (GameManager* runner = GameManager::Existing(); runner && runner->GetCameraMain())
        if (FakeAdMGHomeManager* miniGameHub =
                home->gameObject().GetComponent<FakeAdMGHomeManager>())
            miniGameHub->mainGameCamera = runner->GetCameraMain();
    StateHomeTransition::Create(&rig.screens, kCoverOrder);
    // The butterfly challenge needs both screens: its home part and its level counter.
    if (GameEventNode* counter = LiveEventPlaces::PlaceButterflyChallenge(
            home->transform(), home->ButterflyChallengeButton(),
            game->moveablePanel ? &game->moveablePanel->transform() : nullptr))
        game->AddGameEventNode(counter);
    // The Christmas theme dresses the screens and the board made above.
    XmasEventManager* xmas = XmasEventManager::AddToScene();
    SeasonEventManager::AddToScene();

    AddPopup<StatePause>(rig, 25);
    AddPopup<StateRestartConfirm>(rig, 26);
    AddPopup<StateDragTutorial>(rig);
    AddPopup<StateHiddenObjectTutorial>(rig);
    AddPopup<StateLinkedObjectTutorial>(rig);
    AddPopup<StateBoosterSelection>(rig);
    // The merge mode's hearts on the first loss panel.
    Yorlan_MergeLostResourceInjecter::AttachTo(*AddPopup<StateTimeUp>(rig));
    AddPopup<StateFail>(rig);
    AddBoosterShops(rig);
    // The coin shop lies on the theme's picture over the whole screen.
    StateShop* shop = AddPopup<StateShop>(rig, Behind::OwnLook);
    // In its season the Christmas theme brings the level's and the shop's backgrounds.
    if (xmas->xmasThemeManager) xmas->xmasThemeManager->gameBG = levelBackground;
    if (shop && xmas->xmasThemeManager)
        xmas->xmasThemeManager->shopBG =
            dynamic_cast<GameStateBackgroundDetail*>(shop->background.get());
    // Its own shade is the tap-to-skip control.
    AddPopup<StatePiggyBankAnimation>(rig, Behind::OwnLook);
    AddPopup<StateStarMultiple>(rig);
    AddPopup<StateNewPackProgress>(rig);
    AddPopup<StateNewPack>(rig);
    StateClearHelperSW::RegisterTemplates();
    AddPopup<StateClear>(rig);
    AddPopup<StateOpenChest>(rig);
    AddPopup<StateLevelChest>(rig);
    AddPopup<StateStarChest>(rig);
    AddPopup<StateSpecialOffer>(rig);
    AddPopup<StatePiggyBank>(rig);
    AddPopup<StateDailyReward>(rig);
    AddPopup<StateEventOffer>(rig);
    // The live events' panels lie on the event screen's own dim.
    AddPopup<StateGameEventSystem>(rig, Behind::OwnLook);
    LinkingLevelItemGenerator::RegisterTemplates();
    AddPopup<StateSelectFakeAdMGLevel>(rig);
    // The mini-game's shell shows and hides the dim with its panels.
    AddPopup<StateMiniGame>(rig);
    AddPopup<StateSetting>(rig);
    AddPopup<StateLeaderboard>(rig);
    AddPopup<StateMailBox>(rig);
    AddPopup<StateGuild>(rig);
    AddPopup<StateGuildAutoShow>(rig);
    AddPopup<StateRating>(rig);
    AddPopup<StateFakeRating>(rig);
    AddPopup<StateUnlockBooster>(rig);
    AddPopup<StateForceUpdate>(rig);
    AddPopup<StateOfflineAds>(rig);
    // Offline ads' rewards wait behind a button of the home screen's own.
    OfflineAdsButton::Create(home->transform());
    // The tournament's window scales in over a shade of its own.
    AddPopup<StateTournament>(rig, Behind::OwnLook)
        ->ConnectHomeButton(home->TournamentButtonObject());
    // The seasons' tile choice popups, one per season.
    for (const SeasonalTiles::Season& season : SeasonalTiles::Seasons())
        rig.states.popups.emplace_back(WithBehind(
            FitToSafeArea(StateChooseSeasonTile::Create(season.id, &rig.screens, kPopupOrder)),
            Behind::Dimmed));
    AddSpecialWeek(rig);
    // The reward fly-in over the popup that granted, which fades out below it.
    AddPopup<StateRewardAnim>(rig, kPopupOrder + 5, Behind::OwnLook);
    // The live events' screens over the popups: their popups, the claim-all panel, the reward
    // burst that leaves it, then the tool tip.
    GameEventPopupManager::Create(&rig.screens, kPopupOrder + 4);
    Yorp_GameEventClaimAllReward::Create(&rig.screens, kPopupOrder + 6);
    QVXGameEvent::DynamicReward::GameEventFloatingReward::Create(&rig.screens, kPopupOrder + 7);
    QVXGameEvent::ToolTip::GameEventToolTipLoader::Create(&rig.screens, kPopupOrder + 8);
    // The pass's and the daily reward's message bubble, over the popups it points into.
    MissionPassMessage::Create(&rig.screens, kPopupOrder + 9);
    // The connectivity popup over everything; the gate watches its canvas.
    auto* offline =
        WithBehind(StateForceInternet::Create(&rig.screens, kPopupOrder + 10), Behind::Dimmed);
    rig.states.popups.emplace_back(offline);
    if (auto* gate = engine::FindObjectOfType<ForceInternetChecker>())
        gate->forceInternetCanvas = offline->Canvas();
    engine::GameObject::Create("ForceUpdateChecker")->AddComponent<ForceUpdateChecker>();
    engine::GameObject::Create("CrashlyticsInit")->AddComponent<CrashlyticsInit>();
    AddSocialServices(rig);
    // The merge mode's bridge to home, after the screens, the cover and the social popups it
    // watches.
    GameManager* runner = GameManager::Existing();
    MergeGame::MergeSceneWiring::Build(
        {home, &rig.states, runner ? runner->GetCameraMain() : nullptr});
}

}  // namespace

void GameSceneParts::Connect() {
    GameScenes::InstallAutomationProbe.Connect(InstallAutomationProbe);
    GameScenes::ReadBuiltInTables.Connect(ReadBuiltInTables);
    GameScenes::ConnectAppServices.Connect(ConnectAppServices);
    GameScenes::DressLoaderScene.Connect(DressLoaderScene);
    GameScenes::BuildGameSceneParts.Connect(BuildGameSceneParts);
}

namespace {
// Wherever the game's shared library is loaded (tests, benchmarks), before any scene is built.
const bool kConnectsTheScenes = [] {
    GameSceneParts::Connect();
    return true;
}();
}  // namespace
