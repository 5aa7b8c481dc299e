#pragma once
// The base of the linking game's popups: an animated open (fade in, panel from 0.9 to full size,
// its nodes one after another) and close (nodes out last first, then the background, then the
// panel). Opening an open popup does nothing. UI transitions run on real time.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/state/GameStateNode.h"

class GamePopup : public engine::Behaviour {
public:
    enum class TypePopup { Only = 0, Override = 1 };

    engine::Ref<GameStateNode> background;
    engine::Ref<GameStateNode> titleDetail;
    engine::Ref<engine::Transform> moveablePanel;
    float durationIn = 0.2f;
    float durationOut = 0.1f;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<GameStateNode>> AllStateNodes;
    std::function<void()> ActionAfterClose;

    // The popup's fading group and the panel that scales in, as its builder made them.
    void SetFrame(engine::ui::CanvasGroup* canvasGroup, engine::Transform* panel);

    virtual void CallBackAfterClose() {
        if (ActionAfterClose) ActionAfterClose();
    }
    virtual void SetCallBackAfterClose(std::function<void()> action) {
        ActionAfterClose = std::move(action);
    }
    void Start() override {}
    virtual void Open(bool isAnim, TypePopup typePopup);
    virtual void OpenDone();
    virtual void Close(bool isAnim);

    float DurationIn() const { return durationIn; }
    float DurationOut() const { return durationOut; }
};
