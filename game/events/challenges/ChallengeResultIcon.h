#pragma once
// The count icon of a challenge's level-end result: a prefix and the number collected; showing
// and hiding toggles its children, the icon's own object keeps its state.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace QVXGameEvent {

template <int Variant>
class ChallengeResultIcon : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> quantity;
    std::string prefix;

    engine::RectTransform* RectTransform() { return gameObject().rectTransform(); }
    void UpdateQuantity(int32_t amount) {
        _amount = amount;
        if (quantity) quantity->text = prefix + std::to_string(amount);
    }
    int32_t GetQuantity() const { return _amount; }
    void Show() { SetChildren(true); }
    void Hide() { SetChildren(false); }

private:
    void SetChildren(bool active) {
        engine::Transform& t = transform();
        for (int i = 0; i < t.childCount(); ++i) t.GetChild(i)->gameObject().SetActive(active);
    }
    int32_t _amount = 0;
};

namespace WeeklyChallenge {
using ResultIcon = ChallengeResultIcon<0>;
}
namespace ButterflyChallenge {
using ResultIcon = ChallengeResultIcon<1>;
}

}  // namespace QVXGameEvent
