#pragma once
// A merge-screen button that opens a panel and is shown only while its source says so; while
// hidden it looks again every frame (the sources raise no event for it).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace MergeGame {

class PolledOpenButton : public engine::Behaviour {
public:
    // Set up with the scene.
    engine::Ref<engine::GameObject> _button;

    void UpdateAppearance();
    void OnEnable() override { UpdateAppearance(); }

protected:
    virtual bool Shown() const = 0;

private:
    engine::Routine CheckNextFrame();
    engine::RoutineHandle _check{};
};

}  // namespace MergeGame
