#pragma once
// The one page object of a slidable page container (BaseSlidablePageContainer): it knows the
// world positions of the three places (left, centre, right) and slides between them on real
// time; derived pages supply the look of one page's data.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace MergeGame {

template <class T>
class BaseSlidablePage : public engine::Behaviour {
public:
    // Set up with the screen.
    float _moveDuration = 0.2f;  // seconds per movement
    engine::Ease _ease = engine::Ease::OutQuad;

    void SetUpPosition(engine::Vec3 left, engine::Vec3 center, engine::Vec3 right) {
        _left = left;
        _center = center;
        _right = right;
    }
    virtual void SetUpDisplay(const T& /*pageData*/) {}

    // Each ends when its movement has.
    engine::Routine MoveLeft() { return MoveTo(_left); }
    engine::Routine MoveRight() { return MoveTo(_right); }
    engine::Routine MoveToCenter(bool fromLeft) {
        transform().SetPosition(fromLeft ? _left : _right);
        return MoveTo(_center);
    }

    engine::Vec3 Left() const { return _left; }
    engine::Vec3 Center() const { return _center; }
    engine::Vec3 Right() const { return _right; }

private:
    engine::Routine MoveTo(engine::Vec3 world) {
        engine::Transform& t = transform();
        engine::Tweens::Kill(t);
        auto finished = std::make_shared<bool>(false);
        engine::Tweens::MoveTo(t, world, _moveDuration)
            .Ease(_ease)
            .Clock(engine::TweenClock::Real)
            .OnComplete([finished] { *finished = true; })
            .OnKill([finished] { *finished = true; });
        return WaitFor(finished);
    }
    static engine::Routine WaitFor(std::shared_ptr<bool> finished) {
        auto done = [finished] { return *finished; };
        co_await engine::Wait::Until(done);
    }

    engine::Vec3 _left{}, _center{}, _right{};
};

}  // namespace MergeGame
