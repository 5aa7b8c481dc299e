#include "game/minigames/linking/GameCompliment.h"

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

using engine::TweenClock;
using engine::Tweens;

void GameCompliment::Open(bool, TypePopup) {
    m_durationIn = durationIn;
    m_durationOut = durationOut;
    auto* panel = moveablePanel.get();
    if (!panel) return;
    // Opened again while showing: the banner starts over, and the first showing's end never
    // closes the second.
    show_.Kill(false);
    Tweens::Kill(panel);
    panel->SetLocalScale({0, 0, 0});
    panel->SetLocalPosition({0, 0, 0});
    auto& both = Tweens::Sequence();
    both.Append(Tweens::ScaleTo(*panel, 0.5f, m_durationIn))
        .Join(Tweens::LocalMoveY(*panel, 200, 1.0f).Ease(engine::Ease::Linear));
    show_ = both.Clock(TweenClock::Real).OnComplete(engine::Bound(this, [this] { Close(true); }));
}

void GameCompliment::Close(bool) {
    auto* panel = moveablePanel.get();
    if (!panel) {
        gameObject().SetActive(false);
        return;
    }
    Tweens::ScaleTo(*panel, 0.0f, m_durationOut)
        .Clock(TweenClock::Real)
        .OnComplete(engine::Bound(this, [this] { gameObject().SetActive(false); }));
}
