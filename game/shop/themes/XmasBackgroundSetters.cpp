#include "game/shop/themes/XmasBackgroundSetters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/shop/themes/XmasTheme.h"

namespace {

void Show(engine::ui::Image* image, const engine::ui::Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->gameObject().SetActive(true);
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

engine::ui::Image* ImageAt(engine::GameObject& root, const char* path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? t->gameObject().GetComponent<engine::ui::Image>() : nullptr;
}

}  // namespace

void LaunchScreenBGSetter::Start() {
    if (!XmasEventManager::IsEnableXmasTheme()) return;
    if (launchScreenBg) launchScreenBg->sprite = xmasBgSprite;
    if (logoImg) logoImg->sprite = xmasLogoSprite;
    SetActive(normalTheme.get(), false);
    SetActive(eventTheme.get(), true);
    if (agreeTermBg) {
        agreeTermBg->sprite = xmasBgSprite;
        engine::RectTransform* rect = agreeTermBg->gameObject().rectTransform();
        rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
        rect->SetSizeDelta(kAgreeTermBgSize);
    }
}

LaunchScreenBGSetter* LaunchScreenBGSetter::AddTo(engine::GameObject& loaderCanvas) {
    auto* setter = loaderCanvas.AddComponent<LaunchScreenBGSetter>();
    setter->launchScreenBg = ImageAt(loaderCanvas, "Background");
    setter->agreeTermBg = ImageAt(loaderCanvas, "AgreeTermPanel/Background");
    return setter;
}

void AttBGSetter::Start() {
    if (!XmasEventManager::IsEnableXmasTheme()) return;
    Show(askShowNativeEventBg.get(), xmasBgSprite);
    Show(askShowSettingEventBg.get(), xmasBgSprite);
    if (askShowSettingBg) askShowSettingBg->SetEnabled(false);
    SetActive(normalLogo.get(), false);
    Show(eventLogo.get(), xmasLogoSprite);
}
