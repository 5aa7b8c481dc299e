#pragma once
// The base of every screen and popup. A screen is a component on its own canvas with a content
// panel that scales in and out, an optional title slot and background, and a list of nodes
// that fade in one after another on entry and out in reverse order on exit. The state machine
// drives screens only through the virtual operations and properties below; it turns the canvas
// on before OnEnter, and OnExit turns the main canvas off at the end of its own exit.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {
class GraphicRaycaster;
}  // namespace engine::ui

class GameStateNode;
class GameStateTitleDetail;
class GameStateBackground;

class GameState : public engine::Behaviour {
public:
    engine::Ref<GameStateTitleDetail> titleDetail;
    engine::Ref<GameStateBackground> background;
    engine::Ref<engine::RectTransform> moveablePanel;
    // The screen's own fade-in and fade-out times.
    static constexpr float durationIn = 0.2f;
    static constexpr float durationOut = 0.1f;
    std::vector<engine::Ref<engine::ui::Canvas>> _subCanvas;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<GameStateNode>> AllStateNodes;

    // InitWithCanvas with the canvas on the screen's own object.
    virtual void Init();
    // Keeps the canvas and saves the panel's anchors.
    virtual void InitWithCanvas(engine::ui::Canvas* canvas);
    virtual void OnEnter(bool isAnim);
    virtual void OnExit(bool isAnim);
    virtual void OnAppearAfterDismissHigherState() {}
    // Slides the panel back to its saved anchors.
    virtual void GoBack();
    // The device's back key; ignored unless a screen overrides it.
    virtual void OnKeyBack() {}

    // The machine tells every screen and popup of these; each screen reacts to those it cares
    // about, so the machine needs to know no screen.
    // A popup is about to open.
    virtual void OnPopupShown() {}
    // The top popup is closing (ExitPopUp), or, with all, every popup at once (ExitPopUpAll).
    virtual void OnPopupHidden(bool all) { (void)all; }
    // A new player is sent straight into level 1 instead of the home screen.
    virtual void OnGameplayStartsAtLevel1() {}

    // 0.2 s plus half of every node's durationIn.
    float FadeInDuration() const;
    // 0.1 s plus the nodes' staggered fade-out delays. Reading it also starts the nodes'
    // fade-outs, each offset by 0.1 s.
    float FadeOutDuration();

    engine::ui::Canvas* Canvas() const { return _canvas.get(); }
    bool CanvasEnabled() const;
    // Sets the main canvas and every sub-canvas.
    void SetCanvasEnabled(bool on);
    // On the main canvas's object when there is one, else on the screen's own object.
    engine::ui::GraphicRaycaster* Raycaster() const;
    engine::ui::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }
    engine::Vec2 savedAnchorMin() const { return _anchorMin; }
    engine::Vec2 savedAnchorMax() const { return _anchorMax; }

    // Darkens the screens behind a modal popup and takes the taps meant for them: a black layer
    // over the whole screen, behind the panel so that the panel's scale-in leaves it alone,
    // fading with the popup's canvas group, black at `alpha`. It becomes the popup's background.
    static constexpr float kDarkLayerAlpha = 0.6f;
    GameStateBackground* AddDarkLayer(float alpha = kDarkLayerAlpha);

    // Builds the object of a screen: a canvas sorting on its own at sortingOrder, with a canvas
    // group and a raycaster, and a full-size content panel "Panel"; adds T and wires it.
    template <class T>
    static T* CreateScreen(const std::string& name, engine::Transform* parent = nullptr,
                           int sortingOrder = 0) {
        engine::GameObject* go = CreateScreenObject(name, parent, sortingOrder);
        T* screen = go->AddComponent<T>();
        WireScreen(*screen);
        return screen;
    }

protected:
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Vec2 _anchorMin{};
    engine::Vec2 _anchorMax{};

private:
    static engine::GameObject* CreateScreenObject(const std::string& name,
                                                  engine::Transform* parent, int sortingOrder);
    static void WireScreen(GameState& screen);
    void RestoreAnchors();
    void FinishAnimatedExit();

    engine::TweenHandle _exitCall;
};
