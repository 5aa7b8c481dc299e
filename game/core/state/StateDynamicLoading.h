#pragma once
// The light placeholder of a screen or popup too large to sit in the scene from the start. The
// state machine treats it like any screen; on its first entry (or a preload) it loads the real
// screen from its template at _templatePath, places it under itself, lends it its canvas and
// canvas group, and forwards every screen operation to it. With _autoDestroyAfterUse the loaded
// screen is destroyed after each exit and unused assets are released.
//
// Placeholders register by the last segment of their template path when they start; the
// registry lives for the process (a newer placeholder of the same key replaces the older).
#include <map>
#include <string>

#include "engine/core/Object.h"
#include "game/core/state/GameState.h"

class StateDynamicLoadingHelper;

class StateDynamicLoading : public GameState {
public:
    static std::map<std::string, engine::Ref<StateDynamicLoading>>& AllDynamicStates();

    engine::Ref<StateDynamicLoadingHelper> _helper;
    std::string _templatePath;
    bool _autoDestroyAfterUse = false;

    GameState* MainState() const { return _mainState.get(); }

    // Loads the named placeholder's screen now, so it is ready before it is first shown.
    static void PreloadDynamicState(const std::string& name);

    void Start() override;
    void Init() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnAppearAfterDismissHigherState() override;
    void GoBack() override;
    void OnKeyBack() override;
    // Loads the screen when it is not loaded.
    virtual void ReloadState();
    // Prepares a freshly loaded screen.
    virtual void InitTemplate();

    // The registry key of a template path: its last "/" segment.
    static std::string KeyOf(const std::string& templatePath);

protected:
    engine::Ref<GameState> _mainState;
};
