#pragma once
// A number that counts up (or down) frame by frame, the label swelling while it counts.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class IncreasingTextAnim : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> m_AnimText;

    void Play(float from, float to, float seconds);
    void SetTextAmount(float total);

private:
    engine::Routine Count(float from, float to, float seconds);
    engine::RoutineHandle counting_;
};
