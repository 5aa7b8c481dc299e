#pragma once
// The build list of the app, registered in one place:
//   0 "Loader"      the loader: kept services, the loading bar, the quote, the terms panel with
//                   Accept and the privacy link, and the privacy-policy viewer
//   1 "AdSDKScene"  the ad scene: the consent manager (kept across scene loads)
//   2 "GameScene"   the game scene: the connectivity gate, the iOS delegate, the screen state
//                   machine with its screens, then every builder added with AddGameSceneBuilder
// Register() once per engine, then load index 0 to start the app.
#include <functional>

#include "engine/core/Scene.h"

class GameScenes {
public:
    static constexpr const char* kLoaderScene = "Loader";
    static constexpr const char* kAdScene = "AdSDKScene";
    static constexpr const char* kGameScene = "GameScene";

    using Builder = std::function<void(engine::Scene&)>;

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
