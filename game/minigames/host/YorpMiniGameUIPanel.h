#pragma once
// The base of the mini-game shell's panels: entering scales the panel in from 0.9 and fades its
// nodes in one after another; leaving fades them out from the last, then scales it to 0.9 and
// switches it off. Every transition runs on real time. A panel that starts before it was ever
// entered or left hides itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class GameStateTitleDetail;
class GameStateBackground;
class GameStateNode;

class YorpMiniGameUIPanel : public engine::Behaviour {
public:
    float fadeInDuration = 0.4f;
    float fadeOutDuration = 0.2f;
    engine::Ref<GameStateTitleDetail> titleDetail;
    engine::Ref<GameStateBackground> background;
    std::vector<engine::Ref<GameStateNode>> AllStateNodes;
    bool waitingForSetup = true;
    bool IsPresenting = false;

    void Start() override;
    virtual void OnEnter(bool isAnim);
    virtual void OnExit(bool isAnim);

    // fadeInDuration plus half of every node's fade-in time.
    float FadeInDuration() const;
    // fadeOutDuration plus half of every node's fade-out time. Reading it also starts the
    // nodes' fade-outs, last node first, with delays that begin at fadeOutDuration.
    float FadeOutDuration();
};
