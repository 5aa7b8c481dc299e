#include "game/minigames/linking/PausePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/minigames/linking/EventDispatcher.h"
#include "game/minigames/linking/LinkingPopup.h"

void PausePopup::Wire(const Parts& parts) {
    _infiniteHeart = parts.infiniteHeart;
    _brokenHeart = parts.brokenHeart;
    _heartIcon = parts.heartIcon;
    _warningText = parts.warningText;
    _quitBtn = parts.quitBtn;
    _closeBtn = parts.closeBtn;
    _warningPanel = parts.warningPanel;
    _wcAnimTransform = parts.warningPanel ? &parts.warningPanel->transform() : nullptr;
    _wcWarningText = parts.wcWarningText;
}

void PausePopup::Open(bool isAnim, TypePopup typePopup) {
    if (_warningText) _warningText->text = kWarning;
    if (_heartIcon) _heartIcon->sprite = _infiniteHeart;
    GamePopup::Open(isAnim, typePopup);
}

void PausePopup::OnClickClose() {
    Close(true);
    if (_warningPanel && _warningPanel->activeSelf()) ResetWCPanel();
}

void PausePopup::OnClickQuit() {
    Close(false);
    EventDispatcher::Instance()->PostEvent(EventDispatcher::EventID::OpenGamePopup,
                                           LinkingPopup::Lose);
}

void PausePopup::CloseWarningWCPanel() {
    OnClickQuit();
    ResetWCPanel();
}

void PausePopup::ResetWCPanel() {
    if (_warningPanel) _warningPanel->SetActive(false);
}

void PausePopup::AnimateWCPanel() {
    engine::Transform* panel = _wcAnimTransform.get();
    if (!panel) return;
    panel->SetLocalScale({0, 0, 0});
    engine::Tweens::Sequence()
        .Append(engine::Tweens::ScaleTo(*panel, 1.2f, 0.2f))
        .Append(engine::Tweens::ScaleTo(*panel, 1.0f, 0.2f))
        .Clock(engine::TweenClock::Real);
}
