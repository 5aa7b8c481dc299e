#include "game/minigames/linking/AnimationUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

void AnimationUIController::saveVector() {
    if (m_IsFirstShow) return;
    for (const auto& t : m_TopUI) m_DefaultVector3Top.push_back(t ? t->position() : engine::Vec3{});
    for (const auto& t : m_BotUI) m_DefaultVector3Bot.push_back(t ? t->position() : engine::Vec3{});
    m_IsFirstShow = true;
    engine::Log::Info("In save vector function: ", gameObject().name(), "-", saveVectorFuncVar);
    ++saveVectorFuncVar;
}

void AnimationUIController::OnEnable() {
    if (m_IsFirstShow) action();
}

void AnimationUIController::action() {
    engine::Log::Info("AnimationUIController - top ", m_TopUI.size(), " bottom ", m_BotUI.size());
    auto slide = [this](std::vector<engine::Ref<engine::Transform>>& bars,
                        const std::vector<engine::Vec3>& saved, float from) {
        for (size_t i = 0; i < bars.size() && i < saved.size(); ++i) {
            engine::Transform* t = bars[i].get();
            if (!t) continue;
            const engine::Vec3 home = saved[i];
            t->SetPosition({t->position().x, home.y + from, home.z});
            engine::Tweens::MoveTo(*t, {t->position().x, home.y - from * 0.05f, home.z},
                                   m_MoveSpeed);
            engine::Tweens::MoveTo(*t, {t->position().x, home.y, home.z}, m_MoveSpeed / 2)
                .Delay(m_MoveSpeed);
        }
    };
    slide(m_TopUI, m_DefaultVector3Top, 2);
    slide(m_BotUI, m_DefaultVector3Bot, -2);
}
