#pragma once
// Two small helpers of the social screens: a group of objects that takes the place of its
// parent group's while it shows, and a label that sits where its button's current picture
// wants it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

class YorpSocialServiceHideAndShow : public engine::Behaviour {
public:
    engine::Ref<YorpSocialServiceHideAndShow> _parentNode;
    std::vector<engine::Ref<engine::GameObject>> _nodes;

    void OnEnable() override;
    void OnDisable() override;
    void ManualShow();
    void ManualHide();
};

class YorpSocialServiceTextOnButton : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> targetImage;
    engine::ui::Sprite sprite1;
    engine::Vec3 Pos1;
    engine::ui::Sprite sprite2;
    engine::Vec3 Pos2;
    std::vector<engine::Ref<YorpSocialServiceTextOnButton>> friends;

    void OnEnable() override;
    // Places this label and its friends after duration seconds of game time (0 or less: the
    // next frame).
    void UpdatePosAfter(float duration);
    // Pos1 while the button shows sprite1, else Pos2.
    void Place();

private:
    bool _shown = false;
};
