#pragma once
// One booster of the bar under the linking board: its picture, its count (or a plus sign at 0),
// its lock below the booster's unlock level and the glow while it is armed. A press arms the
// board controller, which plays the booster on the next dot tapped.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/pool/GPoolManager.h"
#include "game/minigames/linking/GameBooster.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class NewUIListBooster;

class NewItemBooster : public engine::Behaviour {
public:
    enum class TypeBooster { Hammer = 0, Broom = 1, Shuffle = 2, Fan = 3, None = 4 };

    engine::Ref<engine::GameObject> m_CanvasUI;
    engine::Ref<engine::ui::Image> m_ImageBooster;
    engine::Ref<engine::GameObject> m_ImagePlus;
    engine::Ref<engine::GameObject> m_ImageCount;
    engine::Ref<engine::Transform> m_ParentEffect;
    GPoolManager::Template m_Effect;
    engine::Ref<engine::GameObject> m_Lock;
    TypeBooster m_TypeBooster = TypeBooster::None;
    engine::Ref<NewUIListBooster> m_NewUIListBooster;
    engine::Ref<engine::ui::Text> m_TextCountBooster;
    float m_Distance = 40;
    // The picture's resting place (local to its parent), where a deselect brings it back.
    engine::Vec3 m_VectorPos{};
    bool isDeselect = false;
    engine::Ref<engine::GameObject> m_EffectPref;

    void RemapCopiedReferences(const engine::CopyMap& copies) override;
    void OnEnable() override;

    void checkLock();
    void updateUI();
    // Presses on the hammer, broom and fan items; the shuffle item plays at once.
    void onSelect();
    void onSelectUseShuffle();
    virtual void OnClickTut();
    void onDeselect();
    void enableEffect();
    void highlight();
    void blur();
    // Whether the item is locked at the save's current level.
    bool IsLocked() const;

    static GameBooster::BoosterType convert(TypeBooster type);
    static std::string getType(TypeBooster type);
    static int UnlockLevel(TypeBooster type);
    TypeBooster GetTypeBooster() const { return m_TypeBooster; }

private:
    void checkUILock(int unlockLevel);
    void disableUI();
    void enableUI();
    void Select(bool playShuffle);
    void Tint(engine::Color color);
    engine::ui::Button* ButtonOf() const;
    engine::TweenHandle move_;
};
