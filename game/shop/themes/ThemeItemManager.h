#pragma once
// The theme collection tab: one card per background theme (locked with its unlock level,
// collecting with its pieces and reward preview, complete with an open button, owned with a
// select button or an in-use badge), the detail popup a card opens and the info popup that
// explains the collection. The collection's data lives in ThemeCollectionManager.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/shop/themes/ThemeItemUIData.h"

namespace engine::ui {
class Text;
}
class ThemePieceUI;
class ThemeItemManager;

class ThemeItemUI : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> titleImage, backgroundImage, progressImage, frameLine;
    engine::Ref<engine::ui::Text> titleText, progressText, lockedText;
    engine::Ref<ThemePieceUI> themePieceUI;
    // Clips the picture while pieces are missing.
    engine::Ref<engine::Behaviour> backgroundMask;
    engine::Ref<engine::GameObject> rewardProgress, lockedStatus, openBtn, selectBtn, inUseStatus;
    engine::Ref<engine::RectTransform> iconLock;
    // The completion rewards' preview: one reward's icon and amount, a gift box for several.
    engine::Ref<engine::ui::Image> rewardIcon;
    engine::Ref<engine::ui::Text> rewardAmount;

    int themeIndex = -1;

    void InitUI(ThemeItemManager* manager, int index, int levelUnlock,
                const engine::ui::Sprite& titleSprite, const std::string& titleTextParam,
                const engine::ui::Sprite& backgroundSprite, engine::Color frameColor);
    void UpdateUI();
    void OnOpenBtnClick();
    void OnSelectBtnClick();
    void OnThemeItemClick();
    void PlayLockShake();

    bool IsUnlocked() const { return _isUnlock; }
    bool IsInUse() const { return _isInUse; }

    // The card's template.
    static std::shared_ptr<engine::Prefab> Template();

private:
    bool _isClaimedReward = false;
    int _levelUnlock = 0;
    bool _isInUse = false;
    bool _isUnlock = false;
    engine::ui::Sprite _backgroundSprite;
    engine::Ref<ThemeItemManager> _themeItemManager;
};

class ThemeItemManager : public engine::Behaviour {
public:
    static constexpr const char* kInfoPopUpPath = "Theme/ThemeTutorialPopUp";
    // The sorting order of the popups' canvas: above the home screen (0), below the game's popups.
    static constexpr int kPopupsCanvasOrder = 1;
    static constexpr const char* kDetailPopUpPath = "Theme/ThemeDetailPopUp";

    Collection::ListThemeUIData themeUIDataList = Collection::ListThemeUIData::BuiltIn();
    std::shared_ptr<engine::Prefab> themeItemTemplate;
    engine::Ref<engine::RectTransform> contentParent, popupParent;
    std::vector<engine::Ref<ThemeItemUI>> spawnedThemeItem;
    int cachedCurrentThemeIndex = 0;

    int CurrentThemeIndex() const { return cachedCurrentThemeIndex; }
    const Collection::ListThemeUIData& ThemeUIDataList() const { return themeUIDataList; }

    void Awake() override;

    void OnEnter();
    void OpenInfoPopUp();
    void SpawnThemeItemUI();
    void UpdateThemeItemUI();
    void ClearThemeItems();
    void OpenThemeDetailPopUp(int themeIndex);
    void OnThemeBackgroundSelect(int themeIndex);

    // The tab's list (a scroll of cards) and its popup layer, built into `page`.
    static ThemeItemManager* Build(engine::GameObject& page);
    // Registers the two popup templates under their resource paths.
    static void RegisterTemplates();
};
