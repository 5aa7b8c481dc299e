#pragma once
// Plays the home buttons' idle animations one after another, each shifted by its own delay,
// a pass every 7 s. Live-event buttons that appear after start-up are picked up 3 s after the
// manager starts; a button that has gone is dropped in the next pass.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class IconBtnAnim;

class IconBtnAnimManager : public engine::Behaviour {
public:
    static constexpr float kLoopWait = 7;
    static constexpr float kFirstWait = 3.5f;
    static constexpr float kCollectDelay = 3;

    std::vector<engine::Ref<IconBtnAnim>> iconBtnAnimList;
    std::vector<engine::Ref<engine::GameObject>> gameEventBtnList;

    bool isDoingAnim() const { return isDoingAnim_; }

    void Start() override;
    void DoAnim(bool forceRefresh);
    void StopAnim();

private:
    void CollectGameEventIcons();
    engine::Routine StartIconRoutine(engine::Ref<IconBtnAnim> icon, float delay);
    engine::Routine LoopRoutine(float wait);
    engine::Routine CollectLaterRoutine();

    bool isDoingAnim_ = false;
};
