#include "game/screens/level_end/StateNewPackProgress.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/content/NewPackController.h"
#include "game/level/content/ObjectLoader.h"
#include "game/screens/level_end/LevelEndLayout.h"
#include "game/screens/level_end/StateNewPack.h"

std::string StateNewPackProgress::PercentText(double fraction) {
    std::string text = "%";
    text += std::to_string(LevelEndLayout::NearestPercent(fraction));
    return text;
}

void StateNewPackProgress::Start() {
    if (ProgressParent) ProgressParent->SetSizeDelta({0, 10});
}

void StateNewPackProgress::OnEnter(bool isAnim) {
    const int p = NewPackController::GetLevelProgressUnlockPack();
    const int n = NewPackController::LevelsToUnlockNewObject();
    if (MysteryTileImage && MysteryTilePos == kUnreadPos)
        MysteryTilePos = MysteryTileImage->gameObject().rectTransform()->anchoredPosition.x;
    GameState::OnEnter(isAnim);
    const double from = static_cast<double>(p - 1) / n;
    if (ProgressText) ProgressText->text = PercentText(from);
    if (ProgressImage) ProgressImage->SetFillAmount(static_cast<float>(from));
    IncreaseProgressAnimation(p, n);
}

void StateNewPackProgress::UpdateLoaderTemplates(int o, int q) {
    ObjectLoader* loader = ObjectLoader::instance();
    if (!loader) {
        engine::Log::Warning("StateNewPackProgress - no object loader; tile templates not updated");
        return;
    }
    const auto& packs = NewPackController::PackDetails();
    const int g = NewPackController::GetTotalPackUnlocked();
    const int f = NewPackController::GetTotalObjectUnlocked();
    if (g == q) {
        if (g > 0 && o == 0 && g - 1 < static_cast<int>(packs.size()))
            loader->RemoveLastTempTemplates(packs[static_cast<size_t>(g - 1)].second);
        if (g < static_cast<int>(packs.size()))
            for (int i = o; i < f; ++i)
                loader->AddTempTemplates(packs[static_cast<size_t>(g)].first, i);
        return;
    }
    loader->RemoveLastTempTemplates(o);
    if (g > 0 && g - 1 < static_cast<int>(packs.size()))
        loader->UpDateTempTemplates(packs[static_cast<size_t>(g - 1)].first,
                                    packs[static_cast<size_t>(g - 1)].second);
}

void StateNewPackProgress::IncreaseProgressAnimation(int p, int n) {
    if (engine::RectTransform* band = ProgressParent.get()) {
        band->SetSizeDelta({0, 0});
        engine::Tweens::To(
            band, [band] { return band->sizeDelta; },
            [band](engine::Vec2 s) { band->SetSizeDelta(s); }, engine::Vec2{0, 150}, 0.3f)
            .Clock(engine::TweenClock::Real);
    }
    if (engine::ui::CanvasGroup* group = ProgressCvg.get()) {
        group->alpha = 0;
        engine::ui::Fade(*group, 1.0f, 0.3f).Delay(0.3f).Clock(engine::TweenClock::Real);
    }
    if (MysteryTileImage) {
        engine::RectTransform* tile = MysteryTileImage->gameObject().rectTransform();
        tile->SetAnchoredPosition({tile->anchoredPosition.x + 800, tile->anchoredPosition.y});
        engine::Tweens::To(
            tile, [tile] { return tile->anchoredPosition.x; },
            [tile](float x) {
                tile->SetAnchoredPosition({x, tile->anchoredPosition.y});
            },
            MysteryTilePos, 0.3f)
            .Delay(0.3f)
            .Ease(engine::Ease::OutQuad)
            .Clock(engine::TweenClock::Real);
    }

    const int o = NewPackController::GetTotalObjectUnlocked();
    const int q = NewPackController::GetTotalPackUnlocked();
    if (n > 0 && p >= n) {
        NewPackController::IncreaseTotalObjectUnlocked();
        UpdateLoaderTemplates(o, q);
    }

    auto value = std::make_shared<float>(static_cast<float>(p - 1) / static_cast<float>(n));
    engine::Tweens::To(
        this, [value] { return *value; },
        [this, value](float v) {
            *value = v;
            if (ProgressImage) ProgressImage->SetFillAmount(v);
            if (ProgressText) ProgressText->text = PercentText(v);
        },
        static_cast<float>(p) / static_cast<float>(n), 1.0f)
        .Delay(1.0f)
        .Clock(engine::TweenClock::Real);

    engine::Tweens::DelayedCall(2.2f, [o] {
        StateNewPack::fromIndex(o);
        if (StateManager* states = StateManager::I()) {
            states->ExitPopUp();
            states->LoadPopup("NewPack");
        }
    }).Clock(engine::TweenClock::Real);
}

StateNewPackProgress* StateNewPackProgress::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateNewPackProgress>("NewPackProgress", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Label(panel, "Message", "New tile unlocked soon!", {0, 260}, {900, 100}, 56);
    engine::GameObject* band =
        L::Panel(panel, "ProgressParent", {0, 0}, {0, 150}, "Sprites/UI/progress_band");
    auto* r = band->rectTransform();
    r->anchorMin = {0, 0.5f};
    r->anchorMax = {1, 0.5f};
    popup->ProgressParent = r;
    popup->ProgressCvg = band->AddComponent<engine::ui::CanvasGroup>();
    popup->ProgressImage = L::Bar(band->transform(), "ProgressImage", {-60, 0}, {640, 60});
    popup->ProgressText =
        L::Label(band->transform(), "ProgressText", "%0", {-60, 0}, {200, 60}, 40);
    popup->MysteryTileImage = L::Picture(band->transform(), "MysteryTileImage",
                                         "Sprites/UI/mystery_tile", {360, 0}, {120, 120});
    return popup;
}
