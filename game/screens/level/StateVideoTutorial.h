#pragma once
// The tutorial popups that explain a mechanic with a short looping clip: dragging tiles
// ("DragTutorial"), hidden tiles ("HiddenObjectTutorial") and linked tiles
// ("LinkedObjectTutorial"). Each records on opening that it was shown, so a player sees it once;
// only its close button closes it, and the level plays on 0.8 s later. The engine plays no
// video: the clip's place shows a still picture.
#include <string>

#include "engine/core/Object.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Image;
}

class StateVideoTutorial : public GameState {
public:
    engine::Ref<engine::ui::Image> rawImage;

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void GoBack() override { GameState::GoBack(); }
    // The back key cannot close a video tutorial.
    void OnKeyBack() override {}
    virtual void OnCloseClicked();

protected:
    // The popup with its clip's picture and close button.
    template <class Popup>
    static Popup* Build(const std::string& objectName, const std::string& picture,
                        engine::Transform* parent, int sortingOrder);
};

// The three tutorials: on entering each marks its clip shown (the settings key "DidShow" + name +
// "Tutorial"), plays "Correct" and, for hidden and linked tiles, sends its analytics event; on
// leaving, 0.5 s later the level runner leaves its tutorial mode and resumes with the combo bar.
class StateTileVideoTutorial : public StateVideoTutorial {
public:
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;

protected:
    virtual std::string ShownName() const = 0;
    virtual std::string StartEvent() const = 0;
};

class StateDragTutorial : public StateTileVideoTutorial {
public:
    static StateDragTutorial* Create(engine::Transform* parent = nullptr, int sortingOrder = 20);

protected:
    std::string ShownName() const override { return "Drag"; }
    std::string StartEvent() const override { return {}; }
};

class StateHiddenObjectTutorial : public StateTileVideoTutorial {
public:
    static StateHiddenObjectTutorial* Create(engine::Transform* parent = nullptr,
                                             int sortingOrder = 20);

protected:
    std::string ShownName() const override { return "HiddenObject"; }
    std::string StartEvent() const override { return "StartHiddenObjectTutorial"; }
};

class StateLinkedObjectTutorial : public StateTileVideoTutorial {
public:
    static StateLinkedObjectTutorial* Create(engine::Transform* parent = nullptr,
                                             int sortingOrder = 20);

protected:
    std::string ShownName() const override { return "LinkedObject"; }
    std::string StartEvent() const override { return "StartLinkedObjectTutorial"; }
};
