#pragma once
// The bindings the merge shell leaves to the scenes, made in one place for the game scene: the
// merge mode's shared variables and events by name, the bridge on the home screen with its
// button, the home interface switch, the unlock highlight over its own overlay, the remote
// configuration fetcher, and which event calls which operation:
//
//   the merge-mode button's click        opens the merge mode (unless it is showing)
//   OnStartOpen                          PlayTransition; ends tutorial 2 (its CleanUp)
//   OnOpened                             the home interface and camera hidden, the visit's start;
//                                        tutorial 1 (the board's first lesson), unless recorded
//   OnExited                             the home interface and camera shown, RefreshHomeCoinUI,
//                                        the visit's end ("exit")
//   _onFinishBridging                    the unlock check
//   _onUnlockedVeradEvezu                tutorial 2 (the unlock highlight), unless recorded, when
//                                        "level" + 1 is the unlock level
//
// The board template (MergeBoardTemplate) is registered under the accessor's template name, with
// the board's lessons (MergeBoardTutorials) built on each board it makes.
//
//   onFirebaseInitialized                the cloud wrappers' Active, then the merge sign-in
//                                        (inside the tile game it only announces finishAuthen)
//
// FetchUserData starts once the scene is built; it waits for the user and the configuration.
// The merge clock (GameTimer) is given the save's session start as the scene is built.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "game/merge/shell/RemoteConfigsFetcher.h"
#include "game/merge/shell/UserActivityTracker.h"
#include "game/merge/shell/YorlanShowHideUI.h"
#include "game/merge/shell/YorlanToMergeTutorial.h"
#include "game/merge/shell/Yorlan_MergeDataBridge.h"
#include "game/merge/shell/cloud/FirebaseInitializer.h"
#include "game/merge/shell/tutorials/TutorialExecutor.h"
#include "game/merge/shell/tutorials/TutorialOverlay.h"

class StateHome;
class StateManager;

namespace MergeGame {

class MergeSceneWiring {
public:
    // The access events' and the bridge's shared names.
    static constexpr const char* kOnStartOpen = "VeradEvezu/OnStartOpen";
    static constexpr const char* kOnOpened = "VeradEvezu/OnOpened";
    static constexpr const char* kOnStartExit = "VeradEvezu/OnStartExit";
    static constexpr const char* kOnExited = "VeradEvezu/OnExited";
    static constexpr const char* kUserCoin = "VeradEvezu/UserCoin";
    static constexpr const char* kUserId = "VeradEvezu/UserId";
    static constexpr const char* kOnRequestChangeCoin = "VeradEvezu/OnRequestChangeCoin";
    static constexpr const char* kOnFinishBridging = "VeradEvezu/OnFinishBridging";
    static constexpr const char* kOnUnlockedVeradEvezu = "VeradEvezu/OnUnlockedVeradEvezu";
    static constexpr const char* kOnFinishOpenTransition = "VeradEvezu/OnFinishOpenTransition";
    static constexpr const char* kOnFirebaseInitialized = "VeradEvezu/OnFirebaseInitialized";
    static constexpr const char* kFinishAuthen = "VeradEvezu/FinishAuthen";
    static constexpr const char* kOnRequestedChangeGem = "VeradEvezu/OnRequestedChangeGem";
    static constexpr const char* kOnMergedObjectSpawned = "VeradEvezu/OnMergedObjectSpawned";
    // What the visit's end reports when the player leaves the board.
    static constexpr const char* kEndByExit = "exit";
    // The unlock highlight and the board's lessons: over the home screen's popups and the
    // board's panels, under the transition cover.
    static constexpr int kOverlayOrder = 800;

    struct Scene {
        StateHome* home = nullptr;
        StateManager* states = nullptr;
        engine::Camera* gameCamera = nullptr;  // the tile game's main camera
    };
    struct Parts {
        engine::GameObject* root = nullptr;
        Yorlan_MergeDataBridge* bridge = nullptr;
        YorlanShowHideUI* showHide = nullptr;
        YorlanToMergeTutorial* unlockTutorial = nullptr;
        RemoteConfigsFetcher* fetcher = nullptr;
        MergeGameAccessor* accessor = nullptr;
        UserActivityTracker* tracker = nullptr;
        TutorialExecutor* accessTutorial = nullptr;
        Cloud::FirebaseInitializer* cloudInitializer = nullptr;
        TutorialOverlay::Parts overlay;
    };

    static Parts Build(const Scene& scene);
};

}  // namespace MergeGame
