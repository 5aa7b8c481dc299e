#include "game/social/screens/PopUpSaveProgress.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/social/screens/SocialLoginButtons.h"
#include "game/social/screens/SocialPopUpManager.h"
#include "game/social/services/SocialCommon.h"

namespace {
engine::ui::Button* MakeButton(engine::Transform& parent, const std::string& name,
                               const std::string& sprite, const std::string& caption,
                               engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* go = UiLayout::Create(name, parent, {0.5f, 0.5f}, position, size);
    UiLayout::Picture(*go, sprite, true);
    auto* button = go->AddComponent<engine::ui::Button>();
    if (!caption.empty()) {
        auto* label = UiLayout::Label(go->transform(), "Text", caption, 44);
        auto* r = label->gameObject().rectTransform();
        UiLayout::Stretch(*r);
    }
    return button;
}
}  // namespace

PopUpSaveProgress* PopUpSaveProgress::Create(engine::Transform& parent) {
    engine::GameObject* root = engine::GameObject::CreateUI("PopUpSaveProgress", &parent);
    UiLayout::Stretch(*root);
    auto* popup = root->AddComponent<PopUpSaveProgress>();
    // Over the whole screen, taking the taps meant for the screens below.
    UiLayout::Shade(*root, 0.6f);
    engine::GameObject* board =
        UiLayout::Create("Board", root->transform(), {0.5f, 0.5f}, {0, 0}, {860, 760});
    UiLayout::Picture(*board, "Sprites/UI/popup_back");
    popup->panel = &board->transform();
    auto* title = UiLayout::Label(board->transform(), "Title", "Save progress", 64);
    UiLayout::Place(title->gameObject(), {0.5f, 0.5f}, {0, 290}, {760, 100});
    auto* message =
        UiLayout::Label(board->transform(), "Message",
                        "Sign in with Facebook to keep\nyour progress on every device", 44);
    UiLayout::Place(message->gameObject(), {0.5f, 0.5f}, {0, 90}, {760, 200});
    MakeButton(board->transform(), "ButtonFacebook", "Sprites/UI/ButtonGreen", "Facebook",
               {0, -180}, {480, 140})
        ->onClick.AddListener([popup] { popup->OnClickFacebook(); });
    MakeButton(board->transform(), "ButtonClose", "Sprites/UI/close_button", "", {380, 330},
               {110, 110})
        ->onClick.AddListener([popup] { popup->OnExit(); });
    root->SetActive(false);
    return popup;
}

void PopUpSaveProgress::SubscribeLoginButton() {
    if (subscription_ != 0) return;
    subscription_ = SocialListener::OnLoggedIn().AddListener(this, [this](bool success) {
        if (success) OnExit();
    });
    linkSubscription_ = SocialListener::OnLinked().AddListener(this, [this](bool success) {
        if (success) OnExit();
    });
}

void PopUpSaveProgress::UnsubscribeLoginButton() {
    if (subscription_ == 0) return;
    SocialListener::OnLoggedIn().RemoveListener(subscription_);
    SocialListener::OnLinked().RemoveListener(linkSubscription_);
    subscription_ = linkSubscription_ = 0;
}

void PopUpSaveProgress::OnEnter(bool animate) {
    if (auto* manager = SocialPopUpManager::instance())
        manager->ShowPopup(gameObject());
    else
        gameObject().SetActive(true);
    if (!panel) return;
    engine::Tweens::Kill(panel.get());
    if (animate) {
        panel->SetLocalScale({0.8f, 0.8f, 1});
        engine::Tweens::ScaleTo(*panel, 1.0f, 0.2f);
    } else {
        panel->SetLocalScale({1, 1, 1});
    }
}

void PopUpSaveProgress::OnExit() {
    if (auto* manager = SocialPopUpManager::instance())
        manager->HidePopup(gameObject());
    else
        gameObject().SetActive(false);
}

void PopUpSaveProgress::OnClickFacebook() {
    SocialLoginButtonManager::SignInWithProvider(SignInType::Facebook);
}
