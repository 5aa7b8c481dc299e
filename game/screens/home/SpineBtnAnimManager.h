#pragma once
// Plays the action clip of each skeletal home button in turn, 0.2 s apart, then waits 7 s:
// with n buttons a cycle takes 7 + 0.2 n s. Stopping freezes every button.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class IconBtnSpine;

class SpineBtnAnimManager : public engine::Behaviour {
public:
    static constexpr float kLoopWait = 7;
    static constexpr float kBetweenIcons = 0.2f;

    std::vector<engine::Ref<IconBtnSpine>> iconBtnSpines;
    std::vector<engine::Ref<engine::GameObject>> gameEventBtnList;

    bool IsLooping() const { return static_cast<bool>(_loopRoutine); }

    void Start() override;
    void PlayAnim();
    void PlayAnimLoop();
    void StopAnim();

private:
    engine::Routine ActionLoopRoutine();
    engine::Routine CollectLaterRoutine();

    engine::RoutineHandle _loopRoutine;
};
