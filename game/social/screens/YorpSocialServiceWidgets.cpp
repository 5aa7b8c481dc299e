#include "game/social/screens/YorpSocialServiceWidgets.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void YorpSocialServiceHideAndShow::OnEnable() {
    ManualShow();
    if (_parentNode) _parentNode->ManualHide();
}

void YorpSocialServiceHideAndShow::OnDisable() {
    ManualHide();
    if (_parentNode) _parentNode->ManualShow();
}

void YorpSocialServiceHideAndShow::ManualShow() {
    for (auto& node : _nodes)
        if (node) node->SetActive(true);
}

void YorpSocialServiceHideAndShow::ManualHide() {
    for (auto& node : _nodes)
        if (node) node->SetActive(false);
}

void YorpSocialServiceTextOnButton::OnEnable() {
    if (_shown) return;
    _shown = true;
    UpdatePosAfter(0.2f);
}

void YorpSocialServiceTextOnButton::UpdatePosAfter(float duration) {
    engine::Tweens::DelayedCall(this, duration > 0 ? duration : 0, [this] { Place(); });
}

void YorpSocialServiceTextOnButton::Place() {
    auto placeOne = [](YorpSocialServiceTextOnButton& label) {
        const bool first = label.targetImage && label.targetImage->sprite == label.sprite1;
        label.transform().SetLocalPosition(first ? label.Pos1 : label.Pos2);
    };
    placeOne(*this);
    for (auto& f : friends)
        if (f) placeOne(*f);
}
