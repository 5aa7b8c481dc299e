#pragma once
// A booster button of the older booster panel (BoosterPanel): its count or plus sign, its lock
// below its level and the raised icon and glow while selected. It works on the same counts as
// the booster bar; the board controller refreshes only the bar. The kinds are also the save's:
// it keeps a count of the first six.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/pool/GPoolManager.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class BoosterPanel;

class GameBooster : public engine::Behaviour {
public:
    enum class BoosterType {
        Rocket = 0,
        Bomb = 1,
        Shuffle = 2,
        Hammer = 3,
        Broom = 4,
        Fan = 5,
        None = 6,
        UnlimitedTime = 7,
        Gold = 8
    };
    enum class UseType { Choose = 0, AfterUse = 1 };

    engine::Ref<engine::GameObject> iconAdd;
    engine::Ref<engine::ui::Button> _btn;
    engine::Ref<engine::ui::Image> icon;
    bool locked = false;
    int levelUnlock = 0;
    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::ui::Text> levelunlockTxt;
    engine::Ref<engine::ui::Text> textQuantity;
    UseType useType = UseType::AfterUse;
    BoosterType _boosterType = BoosterType::None;
    engine::Vec3 iconDefaultPos{};
    bool isSelected = false;
    engine::Ref<BoosterPanel> boosterPanel;
    engine::Ref<engine::GameObject> quatityPanell;
    engine::Ref<engine::GameObject> m_CanvasIcon;
    engine::Ref<engine::GameObject> m_ImagePlus;
    engine::Ref<engine::Transform> m_ParentEffect;
    GPoolManager::Template m_Effect;
    engine::Ref<engine::GameObject> m_EffectPref;

    static std::string getType(BoosterType type) {
        switch (type) {
            case BoosterType::Shuffle: return "shuffle";
            case BoosterType::Hammer: return "bomb";
            case BoosterType::Broom: return "broom";
            case BoosterType::Fan: return "fan";
            default: return "";
        }
    }

    void RemapCopiedReferences(const engine::CopyMap& copies) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    virtual void OnClick();
    virtual void OnClickTut();
    virtual void UseBooster();
    virtual void ChooseToUse() {}

    void checkAddIcon();
    void RefreshBooster();
    void Selected();
    void DeSelected();
    void Highlight();
    void Blur();
    void moreBoosterOnclick(int num);
    void refreshBooster();
    void addOneBooster();

private:
    void Click();
    void Tint(engine::Color color);
    int Count() const;
    engine::TweenHandle move_;
};
