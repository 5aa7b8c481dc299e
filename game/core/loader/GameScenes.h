#pragma once
// The build list of the app, registered in one place:
//   0 "Loader"      the loader: kept services, the loading bar, the quote, the terms panel with
//                   Accept and the privacy link, and the privacy-policy viewer
//   1 "AdSDKScene"  the ad scene: the consent manager (kept across scene loads)
//   2 "GameScene"   the game scene: the connectivity gate, the iOS delegate, the screen state
//                   machine with its screens, every registered screen builder (in order), then
//                   every builder added with AddGameSceneBuilder
// Register() once per engine, then load index 0 to start the app.
#include <functional>
#include <string>

#include "engine/core/Scene.h"

class StateManager;
namespace engine {
class Transform;
}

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
    using ScreenBuilder = std::function<void(ScreenRig&)>;

    // Registers a part of the game scene (a screen, a popup, the level's 3D rig) from its own
    // source file, typically at static initialisation. Kept for the whole process: every game
    // scene runs the builders by ascending order, ties by name. The builder puts its screens
    // into states.states / states.popups itself. Returns true so it can initialise a static.
    static bool RegisterScreen(int order, std::string name, ScreenBuilder build);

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
