#pragma once
// The loader scene's controller. Before the game scene exists it silences the engine log, loads
// the ad scene beside itself, shows a loading quote and reads every built-in table; on the first
// launch it shows the terms panel and waits for Accept. It then loads the game scene (build
// index 2) with its activation held, and lets it activate once, in this order: 1 s has passed
// and the load reached 0.9; consent is no longer pending; remote configuration was read or 4 s
// passed since the first condition held; 3.5 s have passed since the loader's first frame.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/loader/LoadingBarHandler.h"
#include "game/core/loader/QuoteData.h"

class SceneLoader : public engine::Behaviour {
public:
    static constexpr const char* kAdSceneName = "AdSDKScene";
    static constexpr int kGameSceneIndex = 2;

    // The terms panel is shown only while this is on (reset with every engine).
    static bool& IsShowAgreeTerm;  // per engine

    // Set in the scene; the panel may be absent.
    engine::Ref<engine::GameObject> AgreeTermPanel;
    engine::Ref<engine::ui::Text> quoteText;
    std::shared_ptr<QuoteData> quoteData;
    engine::Ref<LoadingBarHandler> loadingBar;

    // The pending load of the game scene.
    std::shared_ptr<engine::SceneLoadOperation> asyncLoad;
    // Real seconds since the app started, taken at the loader's first frame.
    float _timeFromStartUp = 0;

    void AcceptClicked();
    void OnPrivacyPolicyButtonClicked();
    // Whether the iOS version is 14.5 or later (false off iOS or for an unreadable version).
    static bool ConditionToShowAskingATT();

    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowAgreeTerm();
    engine::Routine LoadNextScene();
    engine::Routine LoadAsync();

    bool _nextSceneStarted = false;
};
