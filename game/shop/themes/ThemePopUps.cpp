#include "game/shop/themes/ThemePopUps.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/ui/UiLayout.h"
#include "game/shop/YorpRewardData.h"
#include "game/shop/themes/ThemeCollectionManager.h"
#include "game/shop/themes/ThemePieceViews.h"

namespace {

using L = UiLayout;
constexpr engine::Vec2 kDetailPicture{540, 960};

// The screens' icon of a reward name, where the game has one.
std::string IconOf(const std::string& name) {
    if (name == "C") return "Sprites/UI/coin";
    if (name == "H") return "Sprites/UI/BoosterHint";
    if (name == "F") return "Sprites/UI/BoosterFreeze";
    if (name == "R") return "Sprites/UI/BoosterTileReturn";
    if (name == "B") return "Sprites/UI/BoosterExtraBox";
    if (name == "E" || name == "ETime") return "Sprites/UI/booster_extra_time";
    if (name == "T" || name == "TTime") return "Sprites/UI/booster_thunder";
    if (name == "Star") return "Sprites/UI/star";
    return "";
}

engine::GameObject* FullScreen(engine::GameObject& root, const std::string& name) {
    engine::GameObject* go = UiLayout::Create(name, root.transform(), {0.5f, 0.5f}, {}, {0, 0});
    UiLayout::Stretch(*go);
    return go;
}

}  // namespace

void ShowRewardPreview(engine::ui::Image* icon, engine::ui::Text* amount,
                       const std::vector<YorpRewardData::YorpRewardData>& rewards) {
    if (icon) icon->gameObject().SetActive(!rewards.empty());
    if (amount) amount->gameObject().SetActive(rewards.size() == 1);
    if (rewards.empty()) return;
    if (rewards.size() > 1) {
        if (icon) icon->sprite = {"Sprites/Tournament/gift_box", {}};
        return;
    }
    const YorpRewardData::YorpRewardData& reward = rewards.front();
    if (icon) icon->sprite = {IconOf(reward.GetRewardNameInGES()), {}};
    if (amount)
        amount->text = reward.IsRewardTimeType() ? std::to_string(reward.Amount) + "m"
                                                 : "x" + std::to_string(reward.Amount);
}

// ---- detail ----

void ThemeDetailPopUp::OnEnter(const engine::ui::Sprite& sprite, int themeIndex, bool animate) {
    if (themeBackground) themeBackground->sprite = sprite;
    InitUI(themeIndex);
    if (const ThemeCollectionManager* themes = ThemeCollectionManager::I(); themes && title)
        if (const Collection::ThemeItemUIData* ui = themes->UIData(themeIndex))
            title->UpdateTitle(ui->ThemeTitle);
    if (title) title->FadeInAnimation(0, true);
    if (!panelRectTransform) return;
    engine::Transform& panel = panelRectTransform->transform();
    if (animate) {
        panel.SetLocalScale({0.9f, 0.9f, 0.9f});
        engine::Tweens::ScaleTo(panel, 1.0f, durationIn).Clock(engine::TweenClock::Real);
    } else {
        panel.SetLocalScale({1, 1, 1});
    }
}

void ThemeDetailPopUp::InitUI(int themeIndex) {
    ThemeCollectionManager* themes = ThemeCollectionManager::I();
    const Collection::ThemeItemData* theme = themes ? themes->Theme(themeIndex) : nullptr;
    if (!theme) return;
    if (themePieceUI) themePieceUI->InitUI(theme->PieceMask);
    const int pieces = theme->GetTotalCollectedPieces();
    const bool complete = pieces >= 9;
    if (progressPart) progressPart->SetActive(!complete);
    if (completePart) completePart->SetActive(complete);
    if (themeFrame) themeFrame->SetActive(complete);
    if (backgroundMask) backgroundMask->SetEnabled(!complete);
    if (complete) return;
    if (progressImage) progressImage->SetFillAmount(static_cast<float>(pieces) / 9);
    if (progressText) progressText->text = std::to_string(pieces) + "/9";
    ShowRewardPreview(rewardIcon.get(), rewardAmount.get(), theme->RewardData);
}

void ThemeDetailPopUp::OnExit(bool animate) {
    if (!animate || !panelRectTransform) {
        gameObject().SetActive(false);
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    if (title) title->FadeOutAnimation(0);
    engine::Tweens::DelayedCall(this, 0.4f, [this] {
        if (!panelRectTransform) return;
        engine::Tweens::ScaleTo(panelRectTransform->transform(), 0.9f, durationOut)
            .Clock(engine::TweenClock::Real)
            .OnComplete([this] {
                gameObject().SetActive(false);
                engine::GameObject::Destroy(&gameObject());
            });
    }).Clock(engine::TweenClock::Real);
}

void ThemeDetailPopUp::Build(engine::GameObject& root) {
    UiLayout::Stretch(root);
    auto* popup = root.AddComponent<ThemeDetailPopUp>();
    engine::GameObject* dim = FullScreen(root, "Overlay");
    UiLayout::Shade(*dim, 0.8f);

    engine::GameObject* panel = UiLayout::Create("Panel", root.transform(), {0.5f, 0.5f}, {0, -40},
                                                 {kDetailPicture.x + 60, kDetailPicture.y + 360});
    popup->panelRectTransform = panel->rectTransform();
    engine::Transform& p = panel->transform();
    popup->title =
        L::Title(p, {0, kDetailPicture.y / 2 + 120}, "Theme", [popup] { popup->OnCloseClick(); });

    engine::GameObject* frame =
        L::Panel(p, "ThemeFrame", {0, 40}, kDetailPicture + engine::Vec2{24, 24});
    UiLayout::Picture(*frame, "")->flatColour = true;
    popup->themeFrame = frame;
    engine::GameObject* picture =
        UiLayout::Create("ThemeBackground", p, {0.5f, 0.5f}, {0, 40}, kDetailPicture);
    popup->themeBackground = UiLayout::Picture(*picture, "");
    popup->backgroundMask = picture->AddComponent<engine::ui::RectMask2D>();
    popup->themePieceUI = ThemePieceUI::Build(*picture);

    engine::GameObject* progress =
        L::Panel(p, "ProgressPart", {0, -kDetailPicture.y / 2 - 60}, {560, 110});
    L::Picture(progress->transform(), "Back", "Sprites/UI/progress_back", {-50, 0}, {420, 60});
    popup->progressImage = L::Bar(progress->transform(), "Fill", {-50, 0}, {410, 48});
    popup->progressText = L::Label(progress->transform(), "Text", "", {-50, 0}, {420, 60}, 40);
    popup->rewardIcon = L::Picture(progress->transform(), "RewardIcon", "", {220, 0}, {100, 100});
    popup->rewardAmount =
        L::Label(progress->transform(), "RewardAmount", "", {220, -44}, {140, 44}, 32);
    popup->progressPart = progress;
    engine::GameObject* complete =
        L::Panel(p, "CompletePart", {0, -kDetailPicture.y / 2 - 60}, {560, 110});
    L::Label(complete->transform(), "Text", "Completed!", {0, 0}, {560, 80}, 52);
    popup->completePart = complete;
}

// ---- info ----

void ThemeInfoPopUp::PlayAnimation() {
    if (imageOverlay) {
        imageOverlay->color.a = 0;
        engine::ui::Fade(*imageOverlay, 0.95f, AnimationDuration).Clock(engine::TweenClock::Real);
    }
    for (size_t k = 0; k < images.size(); ++k) {
        if (!images[k]) continue;
        engine::Transform& t = images[k]->transform();
        t.SetLocalScale({0, 0, 0});
        const float delay =
            AnimationDuration * static_cast<float>(k + 1) / AnimationDurationDiff * 1.5f;
        engine::Tweens::ScaleTo(t, 1.0f, 2 * AnimationDuration)
            .Ease(engine::Ease::OutBack)
            .Delay(delay)
            .Clock(engine::TweenClock::Real);
    }
}

void ThemeInfoPopUp::StopAnimation() {
    for (auto& image : images)
        if (image) engine::Tweens::Kill(&image->transform());
}

void ThemeInfoPopUp::OnExit() {
    StopAnimation();
    if (imageOverlay)
        engine::ui::Fade(*imageOverlay, 0, AnimationDuration).Clock(engine::TweenClock::Real);
    gameObject().SetActive(false);
    engine::GameObject::Destroy(&gameObject());
}

void ThemeInfoPopUp::Build(engine::GameObject& root) {
    UiLayout::Stretch(root);
    auto* popup = root.AddComponent<ThemeInfoPopUp>();
    engine::GameObject* dim = FullScreen(root, "Overlay");
    popup->imageOverlay = UiLayout::Shade(*dim, 0.95f);
    // A tap anywhere closes it.
    auto* close = dim->AddComponent<engine::ui::Button>();
    close->onClick.AddListener([popup] { popup->OnExit(); });
    struct Step {
        const char* picture;
        const char* text;
        float y;
    };
    const Step steps[] = {
        {"Sprites/UI/chest", "Open chests to find theme pieces", 500},
        {"", "Collect all 9 pieces of a theme", 80},
        {"Sprites/Tournament/gift_box", "Complete it to win rewards and use it as your background",
         -340},
    };
    int k = 0;
    for (const Step& step : steps) {
        engine::GameObject* row = UiLayout::Create("Step" + std::to_string(k++), root.transform(),
                                                   {0.5f, 0.5f}, {0, step.y}, {900, 400});
        if (*step.picture) {
            L::Picture(row->transform(), "Picture", step.picture, {0, 60}, {220, 220});
        } else {
            // A piece of the first theme over its part of the picture.
            ThemePieceRewardUI* piece =
                ThemePieceRewardUI::Build(row->transform(), "Piece", {0, 40});
            piece->InitUI(0, 4, 0.8f);
        }
        L::Label(row->transform(), "Text", step.text, {0, -130}, {900, 110}, 44);
        // The row's own clear image is what pops in, with its picture and text.
        engine::ui::Image* pop = UiLayout::Picture(*row, "");
        pop->flatColour = true;
        pop->color = engine::Color::Clear();
        popup->images.emplace_back(pop);
    }
}
