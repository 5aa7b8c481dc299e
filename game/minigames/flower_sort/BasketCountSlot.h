#pragma once
// The HUD's basket counter, "filled/goal"; it punches on each new full basket outside the
// tutorial. The goal and the value shown are shared by every copy (the tutorial shows one).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}

namespace MiniGames::M02FS {

class BasketCountSlot : public engine::Behaviour {
public:
    void SetParts(engine::GameObject* tabGlow, engine::ui::Text* basketCount) {
        _tabGlow = tabGlow;
        _basketCountTMP = basketCount;
    }
    void Init(int maxBasketToWin);
    void SetData(int count);
    void SetActiveGlow();
    static int& MaxBasketToWin();
    static int& CurrentBasketCount();
    engine::ui::Text* CountText() const { return _basketCountTMP; }

private:
    engine::GameObject* _tabGlow = nullptr;
    engine::ui::Text* _basketCountTMP = nullptr;
};

}  // namespace MiniGames::M02FS
