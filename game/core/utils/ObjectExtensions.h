#pragma once
namespace engine {
class GameObject;
}

class ObjectExtensions {
public:
    // The flourish of a claimed reward: a pooled copy of the object rises a little, grows into
    // place, then fades while it rises further, and is destroyed. Graphics are gathered down
    // recursiveTimes levels of children.
    static void PlayClaimAnimation(engine::GameObject& object, float offSet, float duration,
                                   int recursiveTimes);
};
