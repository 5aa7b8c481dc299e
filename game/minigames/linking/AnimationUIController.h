#pragma once
// Slides the top bars down and the bottom bars up into place each time the screen is enabled,
// once their resting places were saved (saveVector). Nothing saves them yet, so the slide stays
// off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class AnimationUIController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> m_TopUI;
    std::vector<engine::Ref<engine::Transform>> m_BotUI;
    std::vector<engine::Vec3> m_DefaultVector3Top;
    std::vector<engine::Vec3> m_DefaultVector3Bot;
    float m_MoveSpeed = 0.5f;
    bool m_IsFirstShow = false;
    int saveVectorFuncVar = 1;

    // Once: records where every bar rests.
    void saveVector();
    void OnEnable() override;

private:
    void action();
};
