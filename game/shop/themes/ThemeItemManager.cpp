#include "game/shop/themes/ThemeItemManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/ui/SafeAreaPanel.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/shop/themes/ThemeCollectionManager.h"
#include "game/shop/themes/ThemePieceViews.h"
#include "game/shop/themes/ThemePopUps.h"

namespace {

using L = UiLayout;
constexpr engine::Vec2 kCardSize{440, 700};
constexpr engine::Vec2 kCardPicture{340, 500};
const engine::Color kCardText{0.33f, 0.2f, 0.55f, 1};
const engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};

int DisplayedLevel() { return GameData::GetCurrentLevel() + 1; }

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

engine::GameObject* Instantiate(const char* path, engine::Transform* parent) {
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) {
        engine::Log::Error("ThemeItemManager - no template at ", path);
        return nullptr;
    }
    return engine::GameObject::Instantiate(*prefab, parent);
}

}  // namespace

// ---- one card ----

void ThemeItemUI::InitUI(ThemeItemManager* manager, int index, int levelUnlock,
                         const engine::ui::Sprite& titleSprite, const std::string& titleTextParam,
                         const engine::ui::Sprite& backgroundSprite, engine::Color frameColor) {
    themeIndex = index;
    _levelUnlock = levelUnlock;
    _themeItemManager = manager;
    if (titleImage) {
        titleImage->sprite = titleSprite;
        // Without a title picture the title text stands alone.
        titleImage->gameObject().SetActive(!titleSprite.empty());
    }
    if (titleText) titleText->text = titleTextParam;
    _backgroundSprite = backgroundSprite;
    if (backgroundImage) backgroundImage->sprite = backgroundSprite;
    if (frameLine) frameLine->color = frameColor;
    UpdateUI();
}

void ThemeItemUI::UpdateUI() {
    for (auto* go : {inUseStatus.get(), lockedStatus.get(), selectBtn.get(), openBtn.get(),
                     rewardProgress.get()})
        Show(go, false);
    if (frameLine) frameLine->gameObject().SetActive(false);
    if (backgroundMask) backgroundMask->SetEnabled(false);

    ThemeCollectionManager* themes = ThemeCollectionManager::I();
    Collection::ThemeItemData* theme = themes ? themes->Theme(themeIndex) : nullptr;
    if (!theme) return;
    _isInUse = _themeItemManager && themeIndex == _themeItemManager->CurrentThemeIndex();
    if (themePieceUI) themePieceUI->InitUI(theme->PieceMask);
    _isUnlock = true;
    _isClaimedReward = theme->IsClaimReward;
    if (backgroundImage) {
        backgroundImage->sprite = _backgroundSprite;
        backgroundImage->color = engine::Color{1, 1, 1, 1};
    }

    if (_isClaimedReward) {
        Show(_isInUse ? inUseStatus.get() : selectBtn.get(), true);
    } else if (DisplayedLevel() < _levelUnlock) {
        Show(lockedStatus.get(), true);
        if (lockedText) lockedText->text = "Unlock at lv." + std::to_string(_levelUnlock);
        if (backgroundImage) {
            backgroundImage->sprite = {};
            // A locked card shows a grey face instead of the picture.
            backgroundImage->flatColour = true;
            backgroundImage->color = kLockedTint;
        }
        if (themePieceUI) themePieceUI->TurnOffAllPieces();
        _isUnlock = false;
        return;
    } else if (const int pieces = theme->GetTotalCollectedPieces(); pieces < 9) {
        Show(rewardProgress.get(), true);
        ShowRewardPreview(rewardIcon.get(), rewardAmount.get(), theme->RewardData);
        if (progressImage) progressImage->SetFillAmount(static_cast<float>(pieces) / 9);
        if (progressText) progressText->text = std::to_string(pieces) + "/9";
        if (frameLine) frameLine->gameObject().SetActive(true);
        if (backgroundMask) backgroundMask->SetEnabled(true);
    } else {
        Show(openBtn.get(), true);
    }
    if (backgroundImage) backgroundImage->flatColour = false;

    if (!theme->IsTrackUnlock) {
        themes->TrackThemeUnlock(themeIndex);
        theme->IsTrackUnlock = true;
        themes->SaveThemeData();
    }
}

void ThemeItemUI::OnOpenBtnClick() {
    ThemeCollectionManager* themes = ThemeCollectionManager::I();
    Collection::ThemeItemData* theme = themes ? themes->Theme(themeIndex) : nullptr;
    if (!theme || theme->IsClaimReward) return;
    themes->ClaimRewards(themeIndex);
    std::vector<QVXGameEvent::DynamicReward::RewardData> lines;
    using EventTracking::BoosterTrackingHelper;
    for (const auto& reward : theme->RewardData) {
        lines.push_back(reward.GetCorrespondingGesRewardData());
        BoosterTrackingHelper::TrackClaim(EventTracking::ItemIDSource::ThemeCollection,
                                          reward.GetItemTypeTracking(), reward.Amount,
                                          DisplayedLevel(), reward.IsRewardTimeType());
    }
    using QVXGameEvent::DynamicReward::GameEventFloatingReward;
    if (GameEventFloatingReward* burst = GameEventFloatingReward::Instance()) {
        const engine::Vec3 from =
            openBtn ? openBtn->transform().position() : transform().position();
        burst->PlayAnimation(nullptr, lines, from, false, 1, false, true);
    } else {
        // Without the burst the rewards are still the player's.
        engine::Log::Error("ThemeItemUI - no floating reward burst: rewards granted without it");
        GameEventRewards granted;
        for (const auto& line : lines) granted.emplace_back(line.RewardName, line.Quantity);
        GameEventExtensions::OnGetRewards(granted);
    }
    _isClaimedReward = true;
    UpdateUI();
}

void ThemeItemUI::OnSelectBtnClick() {
    if (_themeItemManager) _themeItemManager->OnThemeBackgroundSelect(themeIndex);
}

void ThemeItemUI::OnThemeItemClick() {
    if (!_isUnlock) {
        PlayLockShake();
        AudioSystem::playEffect("ui_decline", 1.0f);
        return;
    }
    AudioSystem::playEffect("Button2", 1.0f);
    if (_themeItemManager) _themeItemManager->OpenThemeDetailPopUp(themeIndex);
}

void ThemeItemUI::PlayLockShake() {
    if (!iconLock) return;
    engine::Tweens::Kill(&iconLock->transform(), true);
    engine::Tweens::PunchRotation(iconLock->transform(), {0, 0, 30}, 0.3f, 4);
}

std::shared_ptr<engine::Prefab> ThemeItemUI::Template() {
    return std::make_shared<engine::Prefab>(
        "ThemeItem",
        [](engine::GameObject& root) {
            root.rectTransform()->SetSizeDelta(kCardSize);
            auto* card = root.AddComponent<ThemeItemUI>();
            engine::ui::Image* face = UiLayout::Picture(root, "Sprites/Theme/card", true);
            (void)face;
            auto* press = root.AddComponent<engine::ui::Button>();
            press->onClick.AddListener([card] { card->OnThemeItemClick(); });
            engine::Transform& t = root.transform();

            engine::GameObject* frame = UiLayout::Create("FrameLine", t, {0.5f, 0.5f}, {0, 20},
                                                         kCardPicture + engine::Vec2{16, 16});
            card->frameLine = UiLayout::Picture(*frame, "");
            card->frameLine->flatColour = true;
            engine::GameObject* picture =
                UiLayout::Create("Background", t, {0.5f, 0.5f}, {0, 20}, kCardPicture);
            card->backgroundImage = UiLayout::Picture(*picture, "");
            card->backgroundMask = picture->AddComponent<engine::ui::RectMask2D>();
            card->themePieceUI = ThemePieceUI::Build(*picture);

            card->titleImage = L::Picture(t, "TitleImage", "", {0, 310}, {380, 70});
            card->titleText = L::Label(t, "TitleText", "", {0, 310}, {400, 60}, 40);
            card->titleText->color = kCardText;

            engine::GameObject* progress = L::Panel(t, "RewardProgress", {0, -292}, {400, 90});
            engine::ui::Image* back = L::Picture(progress->transform(), "Back",
                                                 "Sprites/UI/progress_back", {-40, 0}, {300, 50});
            (void)back;
            card->progressImage = L::Bar(progress->transform(), "Fill", {-40, 0}, {290, 40});
            card->progressText =
                L::Label(progress->transform(), "Text", "", {-40, 0}, {300, 50}, 34);
            card->rewardIcon =
                L::Picture(progress->transform(), "RewardIcon", "", {150, 0}, {80, 80});
            card->rewardAmount =
                L::Label(progress->transform(), "RewardAmount", "", {150, -34}, {120, 40}, 28);
            card->rewardProgress = progress;

            engine::GameObject* locked = L::Panel(t, "LockedStatus", {0, 20}, {400, 300});
            engine::ui::Image* lock =
                L::Picture(locked->transform(), "IconLock", "Sprites/UI/lock", {0, 50}, {140, 140});
            card->iconLock = lock->gameObject().rectTransform();
            card->lockedText =
                L::Label(locked->transform(), "LockedText", "", {0, -70}, {400, 60}, 40);
            card->lockedStatus = locked;

            card->openBtn = &L::Button(t, "OpenBtn", "Open", {0, -292}, {300, 100}, [card] {
                                 card->OnOpenBtnClick();
                             })->gameObject();
            card->selectBtn = &L::Button(t, "SelectBtn", "Select", {0, -292}, {300, 100}, [card] {
                                   card->OnSelectBtnClick();
                               })->gameObject();
            engine::GameObject* inUse = L::Panel(t, "InUseStatus", {0, -292}, {300, 100});
            L::Label(inUse->transform(), "Text", "In use", {0, 0}, {300, 80}, 42)->color =
                kCardText;
            card->inUseStatus = inUse;
        },
        true);
}

// ---- the tab ----

void ThemeItemManager::Awake() {
    if (ThemeCollectionManager* themes = ThemeCollectionManager::I())
        themes->themeItemManager = this;
}

void ThemeItemManager::OnEnter() {
    ThemeCollectionManager* themes = ThemeCollectionManager::I();
    if (themes && themes->CheckAutoShowInfoPopup()) {
        OpenInfoPopUp();
        ThemeCollectionManager::SetAutoShowInfoPopup(true);
        themes->CheckAndUpdateNotificationDot();
    }
    cachedCurrentThemeIndex = ThemeCollectionManager::GetCurrentThemeIndex();
    if (spawnedThemeItem.empty())
        SpawnThemeItemUI();
    else
        UpdateThemeItemUI();
}

void ThemeItemManager::OpenInfoPopUp() {
    engine::GameObject* popup =
        Instantiate(kInfoPopUpPath, popupParent ? &popupParent->transform() : &transform());
    if (auto* info = popup ? popup->GetComponent<ThemeInfoPopUp>() : nullptr) info->OnEnter();
}

void ThemeItemManager::SpawnThemeItemUI() {
    ThemeCollectionManager* themes = ThemeCollectionManager::I();
    if (!themes || !themeItemTemplate) return;
    for (int i = 0; i < themes->ThemeCount(); ++i) {
        engine::GameObject* go = engine::GameObject::Instantiate(
            *themeItemTemplate, contentParent ? &contentParent->transform() : &transform());
        // Named by its theme, so each card can be found.
        go->SetName("ThemeItem" + std::to_string(i));
        auto* card = go->GetComponent<ThemeItemUI>();
        const Collection::ThemeItemUIData* ui = themeUIDataList.At(i);
        const Collection::ThemeItemUIData none;
        if (!ui) ui = &none;
        card->InitUI(this, i, themes->Theme(i)->LevelUnlock, ui->Label, ui->ThemeTitle,
                     ui->Background, ui->FrameColor);
        spawnedThemeItem.emplace_back(card);
    }
}

void ThemeItemManager::UpdateThemeItemUI() {
    for (auto& card : spawnedThemeItem)
        if (card) card->UpdateUI();
}

void ThemeItemManager::ClearThemeItems() {
    for (auto& card : spawnedThemeItem)
        if (card) engine::GameObject::Destroy(&card->gameObject());
    spawnedThemeItem.clear();
}

void ThemeItemManager::OpenThemeDetailPopUp(int themeIndex) {
    ThemeCollectionManager* themes = ThemeCollectionManager::I();
    if (!themes) return;
    engine::GameObject* popup =
        Instantiate(kDetailPopUpPath, popupParent ? &popupParent->transform() : &transform());
    if (auto* detail = popup ? popup->GetComponent<ThemeDetailPopUp>() : nullptr)
        detail->OnEnter(themes->GetSpriteBackground(themeIndex), themeIndex, true);
}

void ThemeItemManager::OnThemeBackgroundSelect(int themeIndex) {
    const int previous = cachedCurrentThemeIndex;
    cachedCurrentThemeIndex = themeIndex;
    for (int i : {themeIndex, previous})
        if (i >= 0 && i < static_cast<int>(spawnedThemeItem.size()) &&
            spawnedThemeItem[static_cast<size_t>(i)])
            spawnedThemeItem[static_cast<size_t>(i)]->UpdateUI();
    if (ThemeCollectionManager* themes = ThemeCollectionManager::I())
        themes->SelectTheme(themeIndex);
}

void ThemeItemManager::RegisterTemplates() {
    engine::Resources::RegisterPrefab(
        kDetailPopUpPath, engine::Prefab("ThemeDetailPopUp", ThemeDetailPopUp::Build, true));
    engine::Resources::RegisterPrefab(
        kInfoPopUpPath, engine::Prefab("ThemeTutorialPopUp", ThemeInfoPopUp::Build, true));
}

ThemeItemManager* ThemeItemManager::Build(engine::GameObject& page) {
    RegisterTemplates();
    engine::GameObject* root =
        UiLayout::Create("ThemeCollection", page.transform(), {0.5f, 0.5f}, {0, -10}, {1000, 1220});
    auto* manager = root->AddComponent<ThemeItemManager>();
    manager->themeItemTemplate = ThemeItemUI::Template();

    engine::GameObject* view =
        UiLayout::Create("Scroll", root->transform(), {0.5f, 0.5f}, {}, {1000, 1220});
    view->AddComponent<engine::ui::RectMask2D>();
    // The view takes touches itself, so a drag that starts between two cards, or beside the
    // last one, scrolls them too.
    UiLayout::HitArea(*view);
    auto* scroll = view->AddComponent<engine::ui::ScrollRect>();
    scroll->horizontal = false;
    engine::GameObject* content =
        UiLayout::Create("Content", view->transform(), {0.5f, 1}, {}, {2 * kCardSize.x + 40, 0});
    content->rectTransform()->pivot = {0.5f, 1};
    auto* grid = content->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = kCardSize;
    grid->spacing = {40, 40};
    grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    auto* fit = content->AddComponent<engine::ui::ContentSizeFitter>();
    fit->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content->rectTransform();
    manager->contentParent = content->rectTransform();

    // The popups darken and take the taps of the whole screen: on a canvas of their own just
    // above the home screen, over the page's info button and the home's settings and tab bar
    // drawn after the page, and below every popup of the game.
    engine::GameObject* popups =
        UiLayout::Create("Popups", page.transform(), {0.5f, 0.5f}, {}, {0, 0});
    SafeAreaPanel::CoverWholeScreen(*popups->rectTransform());
    auto* canvas = popups->AddComponent<engine::ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kPopupsCanvasOrder;
    popups->AddComponent<engine::ui::GraphicRaycaster>();
    manager->popupParent = popups->rectTransform();
    return manager;
}
