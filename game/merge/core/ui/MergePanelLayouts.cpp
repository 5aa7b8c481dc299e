#include "game/merge/core/ui/MergePanelLayouts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/merge/core/ui/DailyMissionPanel.h"
#include "game/merge/core/ui/OutOfAlbumSlotPanel.h"
#include "game/merge/core/ui/TopPanel.h"
#include "game/merge/core/ui/UIElement.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/core/ui/UITransition.h"

namespace MergeGame {
namespace {
using engine::GameObject;
using engine::Vec2;

GameObject* Rect(const std::string& name, engine::Transform& parent, Vec2 position, Vec2 size) {
    GameObject* go = GameObject::CreateUI(name, &parent);
    auto* rect = static_cast<engine::RectTransform*>(&go->transform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}

engine::ui::Image* Box(GameObject* go, engine::Color colour) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->color = colour;
    image->flatColour = true;
    return image;
}

constexpr engine::Color kInk{0.27f, 0.2f, 0.13f, 1};  // on the light window
constexpr engine::Color kLight{1, 1, 1, 1};           // on the dark bar and detail

engine::ui::Text* Label(const std::string& name, engine::Transform& parent, Vec2 position,
                        Vec2 size, int fontSize, engine::Color colour = kInk) {
    auto* text = Rect(name, parent, position, size)->AddComponent<engine::ui::Text>();
    text->fontSize = fontSize;
    text->alignment = engine::ui::TextAnchor::MiddleCenter;
    text->color = colour;
    return text;
}

engine::ui::Button* Press(const std::string& name, engine::Transform& parent, Vec2 position,
                          Vec2 size, engine::Color colour) {
    GameObject* go = Rect(name, parent, position, size);
    Box(go, colour);
    return go->AddComponent<engine::ui::Button>();
}

// A popup of the panel stack: a full-screen dimmer (its click blocker) and a window that zooms
// in and out on real time.
struct Popup {
    UIPanel* panel;
    GameObject* window;
};
Popup MakePopup(const std::string& name, engine::Transform& parent, Vec2 windowSize) {
    GameObject* go = GameObject::CreateUI(name, &parent);
    auto* rect = static_cast<engine::RectTransform*>(&go->transform());
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->SetSizeDelta({0, 0});
    go->AddComponent<engine::ui::Canvas>()->overrideSorting = true;
    go->AddComponent<engine::ui::CanvasGroup>();
    go->AddComponent<engine::ui::GraphicRaycaster>();
    auto* panel = go->AddComponent<UIPanel>();
    panel->_adaptSafeArea = true;

    GameObject* dimmer = GameObject::CreateUI("Dimmer", &go->transform());
    auto* dimRect = static_cast<engine::RectTransform*>(&dimmer->transform());
    dimRect->anchorMin = {0, 0};
    dimRect->anchorMax = {1, 1};
    dimRect->SetSizeDelta({0, 0});
    panel->_clickBlocker = Box(dimmer, {0, 0, 0, 0.6f});
    auto* dimElement = dimmer->AddComponent<UIElement>();

    GameObject* window = Rect("Window", go->transform(), {0, 0}, windowSize);
    Box(window, {0.98f, 0.93f, 0.84f, 1});
    auto* zoom = window->AddComponent<UITransition>();
    zoom->_transitionType = TransitionType::Zoom;
    zoom->_showFrom = {0, 0, 0};
    zoom->_showTo = {1, 1, 1};
    zoom->_showTransitionTime = 0.25f;
    zoom->_showEaseType = engine::Ease::OutBack;
    zoom->_hideTo = {0, 0, 0};
    zoom->_hideTransitionTime = 0.2f;
    zoom->_hideEaseType = engine::Ease::InBack;
    panel->_elements = {dimElement, window->AddComponent<UIElement>()};
    return {panel, window};
}
}  // namespace

TopPanel* MergePanelLayouts::BuildTopPanel(engine::Transform& parent) {
    GameObject* bar = Rect("TopPanel", parent, {0, 860}, {1000, 140});
    Box(Rect("GreenHeartIcon", bar->transform(), {-420, 0}, {96, 96}), {0.3f, 0.8f, 0.35f, 1});
    Label("GreenHeartCount", bar->transform(), {-300, 0}, {140, 80}, 44, kLight);
    GameObject* group = Rect("CountDownGroup", bar->transform(), {-120, 0}, {220, 80});
    Box(Rect("CountDownIcon", group->transform(), {-80, 0}, {48, 48}), {1, 1, 1, 0.9f});
    Label("CountDownText", group->transform(), {30, 0}, {160, 60}, 32, kLight);
    auto* top = bar->AddComponent<TopPanel>();
    top->_greenHeartCountGroup = {group};
    return top;
}

DailyMissionPanel* MergePanelLayouts::BuildDailyMissionPanel(engine::Transform& parent) {
    Popup popup = MakePopup("DailyMissionPanel", parent, {860, 900});
    engine::Transform& window = popup.window->transform();
    auto* daily = popup.panel->gameObject().AddComponent<DailyMissionPanel>();
    daily->_instructionText = Label("InstructionText", window, {0, 300}, {760, 100}, 40);
    daily->_progressText = Label("ProgressText", window, {0, 160}, {400, 80}, 56);
    GameObject* slider = Rect("ProgressSlider", window, {0, 60}, {700, 40});
    Box(slider, {0.85f, 0.8f, 0.7f, 1});
    // The slider sizes its fill by its anchors.
    GameObject* fill = Rect("Fill", slider->transform(), {0, 0}, {0, 0});
    Box(fill, {0.35f, 0.75f, 0.3f, 1});
    auto* bar = slider->AddComponent<engine::ui::Slider>();
    bar->fillRect = static_cast<engine::RectTransform*>(&fill->transform());
    bar->SetInteractable(false);
    daily->_progressSlider = bar;
    daily->_openRewardDetailButton =
        Press("OpenRewardDetailButton", window, {0, -120}, {220, 220}, {0.95f, 0.7f, 0.2f, 1});
    GameObject* detail = Rect("RewardDetailGroup", window, {0, -320}, {700, 140});
    Box(detail, {0.2f, 0.2f, 0.3f, 0.95f});
    detail->transform().SetLocalScale({0, 0, 0});
    daily->_rewardDetailGroup = detail;
    daily->_coinText = Label("CoinText", detail->transform(), {-220, 0}, {200, 80}, 40, kLight);
    daily->_gemText = Label("GemText", detail->transform(), {0, 0}, {200, 80}, 40, kLight);
    daily->_energyText = Label("EnergyText", detail->transform(), {220, 0}, {200, 80}, 40, kLight);
    auto* close = Press("CloseButton", window, {380, 400}, {90, 90}, {0.85f, 0.3f, 0.3f, 1});
    close->onClick.AddListener(popup.panel, [panel = popup.panel] { panel->Close(); });
    daily->_openRewardDetailButton->onClick.AddListener(daily,
                                                        [daily] { daily->ShowRewardDetail(); });
    popup.panel->_onStartShow.AddListener([daily] { daily->SetUp(); });
    popup.panel->_onStartHide.AddListener([daily] { daily->ResetState(); });
    return daily;
}

OutOfAlbumSlotPanel* MergePanelLayouts::BuildOutOfAlbumSlotPanel(engine::Transform& parent) {
    Popup popup = MakePopup("OutOfAlbumSlotPanel", parent, {760, 560});
    engine::Transform& window = popup.window->transform();
    auto* offer = popup.panel->gameObject().AddComponent<OutOfAlbumSlotPanel>();
    auto* buy = Press("BuyButton", window, {0, -140}, {360, 130}, {0.35f, 0.75f, 0.3f, 1});
    buy->onClick.AddListener(offer, [offer] { offer->PurschaseAlbumSlot(); });
    auto* close = Press("CloseButton", window, {330, 230}, {90, 90}, {0.85f, 0.3f, 0.3f, 1});
    close->onClick.AddListener(popup.panel, [panel = popup.panel] { panel->Close(); });
    return offer;
}

}  // namespace MergeGame
