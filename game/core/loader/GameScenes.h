#pragma once
// The build list of the app, registered in one place:
//   0 "Loader"      the loader: kept services, the loading bar, the quote, the terms panel with
//                   Accept and the privacy link, and the privacy-policy viewer
//   1 "AdSDKScene"  the ad scene: the consent manager (kept across scene loads)
//   2 "GameScene"   the game scene: the connectivity gate, the iOS delegate, the screen state
//                   machine, its parts as listed in game/GameSceneParts.cpp (the screens, the
//                   level's rig, the popups), then every builder added with AddGameSceneBuilder
// Register() once per engine, then load index 0 to start the app.
#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "game/core/base/Hook.h"

class StateManager;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class GameScenes {
public:
    static constexpr const char* kLoaderScene = "Loader";
    static constexpr const char* kAdScene = "AdSDKScene";
    static constexpr const char* kGameScene = "GameScene";

    using Builder = std::function<void(engine::Scene&)>;

    // What a screen builder adds to: the scene, its screen state machine, and the root canvas
    // the screens hang under.
    struct ScreenRig {
        engine::Scene& scene;
        StateManager& states;
        engine::Transform& screens;
    };

    // What the game's folders above core give the scenes, each a hook that the parts list
    // (game/GameSceneParts.cpp) connects, so core never includes the screens it hosts.
    // The game scene's parts in order.
    static inline Hook<void(ScreenRig&)> BuildGameSceneParts;
    // Installs, for the current engine, what tells automated runs what the game shows (from the
    // first scene on, so a script can wait for the game scene's screens).
    static inline Hook<void()> InstallAutomationProbe;
    // Reads the game's built-in tables (tiles, levels, collections), which the loader does while
    // its bar fills. Throws when a table cannot be read.
    static inline Hook<void()> ReadBuiltInTables;
    // Connects the app-wide services above core to core's notices (the install campaign record
    // to the attribution's conversion data), before any scene starts.
    static inline Hook<void()> ConnectAppServices;
    // What the game's other folders add to the loader's canvas once it is built (its seasonal
    // look).
    static inline Hook<void(engine::GameObject&)> DressLoaderScene;

    // Adds the three scenes to the engine's build list (once per engine).
    static void Register();
    // Registers and loads the loader scene.
    static void StartApp();
    // Runs after the game scene's own objects, in the order added; kept until the engine resets.
    static void AddGameSceneBuilder(Builder builder);

    static void BuildLoaderScene(engine::Scene& scene);
    static void BuildAdScene(engine::Scene& scene);
    static void BuildGameScene(engine::Scene& scene);
};
