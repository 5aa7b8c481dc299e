#include "game/merge/shell/MergeSceneWiring.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/core/time/TimeServerManager.h"
#include "game/merge/shell/BinUserDataSynchronizer.h"
#include "game/merge/shell/GameTimer.h"
#include "game/merge/shell/MergeBoardTemplate.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "game/merge/shell/MergeModeState.h"
#include "game/merge/shell/MergeSharedAssets.h"
#include "game/merge/shell/cloud/FireStoreWrapper.h"
#include "game/merge/shell/cloud/FirebaseAuthWrapper.h"
#include "game/merge/shell/cloud/FirebaseStorageWrapper.h"
#include "game/merge/shell/tutorials/MergeBoardTutorials.h"
#include "game/merge/shell/tutorials/TutorialExecutor.h"
#include "game/merge/shell/tutorials/TutorialPhaseLists.h"
#include "game/screens/home/HomeView_HomePanel.h"
#include "game/screens/home/StateHome.h"

namespace MergeGame {

namespace {

using SoSystem::GameEvent;

std::shared_ptr<GameEvent> Event(const char* name) { return SharedAsset<GameEvent>(name); }

// A handler on an event that calls fn while the owner lives (the event outlives the scene).
template <class Owner>
void When(const std::shared_ptr<GameEvent>& event, Owner* owner, const char* key,
          void (*fn)(Owner&)) {
    if (!event || !owner) return;
    engine::Ref<Owner> held(owner);
    event->Subcribe(GameEvent::Action(owner, key, [held, fn](const auto&) {
        if (Owner* o = held.get()) fn(*o);
    }));
}

// The merge save, read once per run as the board first opens, with the network time's text (as
// the bridge reads it when a save is registered before its bridging ends).
void LoadMergeSave(BinUserDataSynchronizer& saver) {
    const auto serializer = MergeModeState::Register();
    saver._serializer = serializer;
    if (serializer->DataAvailable()) return;
    const TimeServer::TimeServerManager* time = TimeServer::TimeServerManager::I();
    const engine::DateTime now = time ? time->ServerDateTime() : engine::DateTime::MinValue();
    serializer->LoadLocalData(MergeDateTimeText::Format(now));
}

// The remote tuning's fetcher, writing into the merge state.
RemoteConfigsFetcher* AddFetcher(engine::GameObject& root, const MergeModeState& state,
                                 const std::shared_ptr<SoSystem::BoolVariable>& dependentMode,
                                 const std::shared_ptr<SoSystem::IntegerVariable>& unlockLevel) {
    auto* fetcher = root.AddComponent<RemoteConfigsFetcher>();
    fetcher->_dependentMode = dependentMode;
    fetcher->_localRemoteConfigs = SharedAsset<SoSystem::StringVariable>(kLocalRemoteConfigsAsset);
    fetcher->_unlockVeradEvezuLevel = unlockLevel;
    fetcher->_energyPerYorlanLevel = state.energyPerLevel;
    fetcher->_energyGemCost = state.energyGemCost;
    fetcher->_energyGemExtraCost = state.energyGemExtraCost;
    fetcher->_energyGemCostCap = state.energyGemCostCap;
    fetcher->_energyGemGain = state.energyGemGain;
    fetcher->_energyAdGain = state.energyAdGain;
    fetcher->_greenHeartGenCooldown = state.heartCooldown;
    fetcher->_boardDescriptionList = state.boards;
    fetcher->_rewardConfigs = state.rewards;
    fetcher->_flowerCollection = state.collection;
    fetcher->_flowerContainer = state.inventory;
    return fetcher;
}

// The merge cloud's start-up: inside the tile game it waits for the host's backend, and the
// sign-in is the host's (the bridge fills the user id).
Cloud::FirebaseInitializer* AddCloudStartUp(
    engine::GameObject& root, const std::shared_ptr<SoSystem::BoolVariable>& dependentMode,
    const Yorlan_MergeDataBridge& bridge) {
    auto* initializer = root.AddComponent<Cloud::FirebaseInitializer>();
    initializer->dependentMode = dependentMode;
    initializer->onFirebaseInitialized = Event(MergeSceneWiring::kOnFirebaseInitialized);
    Cloud::FirebaseAuthWrapper* auth = Cloud::FirebaseAuthWrapper::Instance();
    if (auth) {
        auth->userId = bridge._userId;
        auth->finishAuthen = Event(MergeSceneWiring::kFinishAuthen);
        auth->dependentMode = dependentMode;
    }
    When<Cloud::FirebaseAuthWrapper>(initializer->onFirebaseInitialized, auth, "Active",
                                     [](Cloud::FirebaseAuthWrapper& a) {
                                         Cloud::FireStoreWrapper::Instance().Active();
                                         Cloud::FirebaseStorageWrapper::Instance().Active();
                                         a.Active();
                                         a.SignInAsAnonymous();
                                     });
    return initializer;
}

// Tutorial 2, the unlock highlight, run by an executor so that it is recorded once done. It
// leads the player into the board, so it waits for a board to open; and it marks the moment of
// unlocking: a player already past the unlock level keeps an undimmed home.
TutorialExecutor* AddAccessTutorial(engine::GameObject& root, YorlanToMergeTutorial& tutorial,
                                    Yorlan_MergeDataBridge& bridge,
                                    const std::shared_ptr<SoSystem::IntegerVariable>& unlockLevel,
                                    const std::shared_ptr<GameEvent>& onStartOpen) {
    auto* access = root.AddComponent<TutorialExecutor>();
    access->_tutorialRecord = SharedAsset<IntegerListVariable>(kTutorialRecordAsset);
    access->_currentMainStep = SharedAsset<SoSystem::IntegerVariable>(kTutorialMainStepAsset);
    access->_currentSubStep = SharedAsset<SoSystem::IntegerVariable>(kTutorialSubStepAsset);
    access->_onStartTutorial = Event(kOnStartTutorialAsset);
    access->_onCompleteTutorial = Event(kOnCompleteTutorialAsset);
    auto freshUnlock = std::make_shared<GameEvent>();
    TutorialPhaseLists::AccessMergeGame(*access, tutorial, freshUnlock, onStartOpen);
    bridge._onUnlockedVeradEvezu->Subcribe(
        GameEvent::Action(access, "StartAccessMergeGame", [freshUnlock, unlockLevel](const auto&) {
            const int level =
                engine::PlayerPrefs::GetInt(Yorlan_MergeDataBridge::YORLANLEVEL_KEY, 0);
            if (static_cast<long long>(level) + 1 != unlockLevel->Value()) return;
            freshUnlock->Raise();
        }));
    return access;
}

// The board template with its lessons on it: the first tutorial starts as the board opens.
void RegisterBoardWithLessons(const std::string& resourceName,
                              const std::shared_ptr<GameEvent>& onOpened) {
    engine::Resources::RegisterPrefab(
        resourceName, engine::Prefab("MergeBoard", [onOpened](engine::GameObject& board) {
            MergeBoardTemplate::Build(board);
            MergeBoardTutorials::Build(board, onOpened, MergeSceneWiring::kOverlayOrder);
        }));
}

}  // namespace

MergeSceneWiring::Parts MergeSceneWiring::Build(const Scene& scene) {
    Parts parts;
    // Built switched off, so that each component starts with its fields set.
    engine::GameObject* root = engine::GameObject::Create("VeradEvezu");
    root->SetActive(false);
    parts.root = root;
    // The merge state lives with the scene; its save is registered and read when the board
    // first opens (MergeModeState::Register says why).
    MergeModeState::KeepInventory(*root);
    const MergeModeState state = MergeModeState::Shared();
    auto* saver = root->AddComponent<BinUserDataSynchronizer>();

    const auto unlockLevel = SharedAsset<SoSystem::IntegerVariable>(kUnlockLevelAsset);
    const auto onStartOpen = Event(kOnStartOpen);
    const auto onOpened = Event(kOnOpened);
    const auto onExited = Event(kOnExited);

    // Inside the tile game: its remote values bring "VeradEvezu".
    const auto dependentMode = SharedAsset<SoSystem::BoolVariable>(kDependentModeAsset);
    dependentMode->SetValue(true);
    RemoteConfigsFetcher* fetcher = AddFetcher(*root, state, dependentMode, unlockLevel);
    parts.fetcher = fetcher;

    auto* accessor = root->AddComponent<MergeGameAccessor>();
    accessor->OnStartOpen = onStartOpen;
    accessor->OnOpened = onOpened;
    accessor->OnStartExit = Event(kOnStartExit);
    accessor->OnExited = onExited;
    parts.accessor = accessor;
    RegisterBoardWithLessons(accessor->_templateName, onOpened);

    StateHome* home = scene.home;
    engine::ui::Button* mergeButton = home ? home->MergeButton() : nullptr;
    engine::Ref<MergeGameAccessor> heldAccessor(accessor);
    // One board at a time: a tap while the mode opens, shows or closes opens nothing.
    if (mergeButton)
        mergeButton->onClick.AddListener(root, [heldAccessor] {
            if (heldAccessor && !MergeGameAccessor::IsShowing()) heldAccessor->Open();
        });

    auto* bridge = root->AddComponent<Yorlan_MergeDataBridge>();
    bridge->_userCoin = SharedAsset<SoSystem::IntegerVariable>(kUserCoin);
    bridge->_userId = SharedAsset<SoSystem::StringVariable>(kUserId);
    bridge->_unlockVeradEvezuLevel = unlockLevel;
    bridge->_onRequestChangeCoin = Event(kOnRequestChangeCoin);
    bridge->_onFinishBridging = Event(kOnFinishBridging);
    bridge->_onUnlockedVeradEvezu = Event(kOnUnlockedVeradEvezu);
    bridge->_flowerMergeButton = mergeButton;
    bridge->_stateHome = home;
    bridge->_stateManager = scene.states;
    if (home) {
        bridge->_homePanel = home->Canvas();
        bridge->_homeTabView = home->gameObject().GetComponentInChildren<HomeView_HomePanel>(true);
    }
    if (StateHomeTransition* transition = StateHomeTransition::instance.get())
        bridge->_homeTransition = transition->_canvas;
    parts.bridge = bridge;

    auto* showHide = root->AddComponent<YorlanShowHideUI>();
    showHide->_transition = StateHomeTransition::instance;
    if (home && home->moveablePanel) showHide->_uiContainer = home->moveablePanel.get();
    showHide->mainGameCamera = scene.gameCamera;
    showHide->_onFinishOpenTransition = Event(kOnFinishOpenTransition);
    parts.showHide = showHide;

    parts.overlay = TutorialOverlay::Build("VeradEvezuTutorialCanvas", nullptr, kOverlayOrder);
    auto* tutorial = root->AddComponent<YorlanToMergeTutorial>();
    tutorial->_blocker = parts.overlay.blocker;
    tutorial->_handSpawner = parts.overlay.handSpawner;
    tutorial->_textBosSpawner = parts.overlay.textBoxSpawner;
    tutorial->_mergeButton = mergeButton;
    parts.unlockTutorial = tutorial;

    // The visit's analytics and the tutorials' announcements.
    auto* tracker = root->AddComponent<UserActivityTracker>();
    tracker->_userCoin = bridge->_userCoin;
    tracker->_userGreenHeart = SharedAsset<SoSystem::IntegerVariable>(kEnergyAsset);
    tracker->_onRequestedChangeGem = Event(kOnRequestedChangeGem);
    tracker->_onStartTutorial = Event(kOnStartTutorialAsset);
    tracker->_onCompleteTutorial = Event(kOnCompleteTutorialAsset);
    tracker->_onMergedObjectSpawned = Event(kOnMergedObjectSpawned);
    parts.tracker = tracker;
    When<UserActivityTracker>(onOpened, tracker, "TrackOpenVeradEvezu",
                              [](UserActivityTracker& t) { t.TrackOpenVeradEvezu(); });
    When<UserActivityTracker>(onExited, tracker, "TrackEndVeradEvezu",
                              [](UserActivityTracker& t) { t.TrackEndVeradEvezu(kEndByExit); });

    parts.cloudInitializer = AddCloudStartUp(*root, dependentMode, *bridge);

    When<YorlanShowHideUI>(onStartOpen, showHide, "PlayTransition",
                           [](YorlanShowHideUI& s) { s.PlayTransition(); });
    When<YorlanShowHideUI>(onOpened, showHide, "HideYorlanUi",
                           [](YorlanShowHideUI& s) { s.ActiveYorlanUi(false); });
    When<YorlanShowHideUI>(onExited, showHide, "ShowYorlanUi",
                           [](YorlanShowHideUI& s) { s.ActiveYorlanUi(true); });
    When<BinUserDataSynchronizer>(onStartOpen, saver, "LoadMergeSave",
                                  [](BinUserDataSynchronizer& s) { LoadMergeSave(s); });
    // The board's coin counter starts from the tile game's coins of the moment.
    When<Yorlan_MergeDataBridge>(onStartOpen, bridge, "FetchUserCurrency",
                                 [](Yorlan_MergeDataBridge& b) { b.FetchUserCurrency(); });
    When<Yorlan_MergeDataBridge>(onExited, bridge, "RefreshHomeCoinUI",
                                 [](Yorlan_MergeDataBridge& b) { b.RefreshHomeCoinUI(); });
    When<Yorlan_MergeDataBridge>(
        bridge->_onFinishBridging, bridge, "CheckYorlanLevelAndNotifyUnlockMergeEvent",
        [](Yorlan_MergeDataBridge& b) { b.CheckYorlanLevelAndNotifyUnlockMergeEvent(); });
    // And on every return home: a level won in this session may reach the unlock level.
    When<Yorlan_MergeDataBridge>(
        SharedAsset<GameEvent>(StateHome::kOnBeforeCheckingAutoUiElementsAsset), bridge,
        "CheckYorlanLevelAndNotifyUnlockMergeEvent",
        [](Yorlan_MergeDataBridge& b) { b.CheckYorlanLevelAndNotifyUnlockMergeEvent(); });
    parts.accessTutorial = AddAccessTutorial(*root, *tutorial, *bridge, unlockLevel, onStartOpen);

    root->SetActive(true);
    // The merge clock counts from the session start that the save's loader writes, also when it
    // is read before the board first opens (it anchors once: a running clock keeps its anchor).
    // It lives on this object, added once the object is active: a clock's copy that wakes
    // beside another destroys its own object.
    GameTimer* clock = GameTimer::I();
    if (!clock) clock = root->AddComponent<GameTimer>();
    if (!clock->IsStarted()) clock->_startSessionTime = state.startSession;
    fetcher->Active();
    fetcher->FetchRemoteConfigs();
    bridge->FetchUserData();
    return parts;
}

}  // namespace MergeGame
