#pragma once
// The HUD's basket counter, "filled/goal"; it punches on each new full basket outside the
// tutorial. The goal and the value shown are shared by every copy (the tutorial shows one).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

namespace MiniGames::M02FS {

class BasketCountSlot : public engine::Behaviour {
public:
    void SetParts(engine::GameObject* tabGlow, engine::ui::Text* basketCount);
    void Init(int maxBasketToWin);
    void SetData(int count);
    void SetActiveGlow();
    static int& MaxBasketToWin();
    static int& CurrentBasketCount();
    engine::ui::Text* CountText() const;
    void RemapCopiedReferences(const engine::CopyMap& copies) override;

private:
    // Refs: a copy (the tutorial's) lights and writes its own glow and text.
    engine::Ref<engine::GameObject> _tabGlow;
    engine::Ref<engine::ui::Text> _basketCountTMP;
};

}  // namespace MiniGames::M02FS
