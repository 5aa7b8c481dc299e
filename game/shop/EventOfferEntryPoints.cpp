#include "game/shop/EventOfferEntryPoints.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/screens/components/LightEffect.h"
#include "game/shop/EventOfferRecord.h"

namespace {

struct Holders {
    engine::Ref<ButtonEventOffer> home;
};
Holders& H() { return engine::PerEngine<Holders>(); }

engine::TimeSpan TimeLeft() {
    const auto end = EventOfferRecord::EndDate();
    return end ? *end - engine::DateTime::Now() : engine::TimeSpan::Zero();
}

// The season's picture on its button and card: the Christmas tile skin's tree.
constexpr const char* kIcon = "Sprites/SeasonTiles/Cube.000_Xmas";

// The Christmas button: the tree on the home buttons' disc, its countdown below and a twinkle over it.
void BuildButton(engine::GameObject& root) {
    auto* rt = root.rectTransform();
    rt->SetSizeDelta({160, 160});
    root.AddComponent<engine::ui::Image>()->sprite.path = "Sprites/UI/round_back";
    auto* tmpl = root.AddComponent<ButtonEventOfferTemplate>();
    tmpl->_button = root.AddComponent<engine::ui::Button>();
    tmpl->_button->onClick.AddListener([tmpl] { tmpl->OnClicked(); });
    engine::GameObject* icon =
        UiLayout::Create("Icon", root.transform(), {0.5f, 0.5f}, {0, 4}, {120, 120});
    UiLayout::Picture(*icon, kIcon);
    tmpl->_textTimer = UiLayout::Label(root.transform(), "TextTimer", "", {0, -70}, {200, 44}, 28);
    engine::GameObject* light =
        UiLayout::Create("Light", root.transform(), {0.5f, 0.5f}, {30, 40}, {50, 50});
    UiLayout::Picture(*light, "Sprites/UI/star");
    tmpl->_allLightEffects.emplace_back(light->AddComponent<LightEffect>());
}

// The Christmas shop card: title, countdown and the details button.
void BuildCard(engine::GameObject& root) {
    root.rectTransform()->SetSizeDelta({880, 200});
    UiLayout::Picture(root, "Sprites/UI/Panel");
    auto* tmpl = root.AddComponent<EventOfferInShopTemplate>();
    engine::Transform& t = root.transform();
    UiLayout::Picture(t, "Icon", kIcon, {-340, 0}, {130, 130});
    // Dark ink, as on the shop's other light cards.
    const engine::Color ink{0.23f, 0.18f, 0.42f, 1};
    UiLayout::Label(t, "Title", "CHRISTMAS OFFER", {-60, 40}, {420, 64}, 44)->color = ink;
    tmpl->TimeLeft = UiLayout::Label(t, "TimeLeft", "", {-60, -40}, {420, 54}, 36);
    tmpl->TimeLeft->color = ink;
    UiLayout::Button(t, "ButtonDetail", "Details", {290, 0}, {220, 100},
                     [tmpl] { tmpl->OnDetailButtonClicked(); });
}

}  // namespace

void EventOfferEntryPoints::RegisterTemplates() {
    engine::Resources::RegisterPrefab("EventOffer/Christmas/ButtonEventOffer",
                                      engine::Prefab("ButtonEventOffer", BuildButton, true));
    engine::Resources::RegisterPrefab("EventOffer/Christmas/PackEventOfferInShop",
                                      engine::Prefab("PackEventOfferInShop", BuildCard, true));
}

// ---- the button template ----

void ButtonEventOfferTemplate::SetCanvas(engine::ui::Canvas* canvas) {
    if (!canvas) return;
    for (auto& light : _allLightEffects)
        if (light) light->SetCanvas(canvas);
}

void ButtonEventOfferTemplate::OnClicked() {
    if (OnClickAction) OnClickAction();
}

// ---- the home holder ----

ButtonEventOffer* ButtonEventOffer::instance() { return H().home.get(); }

void ButtonEventOffer::Awake() { H().home = this; }

void ButtonEventOffer::OnDestroy() {
    if (H().home.get() == this) H().home = nullptr;
}

void ButtonEventOffer::SetCanvas(engine::ui::Canvas* canvas) { _canvas = canvas; }

void ButtonEventOffer::Start() {
    LoadButtonIfNeeded();
    CheckConfig();
}

void ButtonEventOffer::LoadButtonIfNeeded() {
    if (_button || !EventOfferRecord::IsSessionNameAvailable()) return;
    EventOfferEntryPoints::RegisterTemplates();
    const std::string path = EventOfferRecord::GetResourcePath() + "/ButtonEventOffer";
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    engine::Log::Info("ButtonEventOffer LoadButtonIfNeeded: ", path, " =>",
                      prefab ? prefab->name() : std::string("null"));
    if (!prefab) return;
    engine::GameObject* go = engine::GameObject::Instantiate(*prefab, &transform());
    auto* tmpl = go->GetComponent<ButtonEventOfferTemplate>();
    if (!tmpl) return;
    _textTimer = tmpl->_textTimer;
    _button = tmpl->_button;
    tmpl->OnClickAction = [self = engine::Ref<ButtonEventOffer>(this)] {
        if (self && self->OnClickAction) self->OnClickAction();
    };
    tmpl->SetCanvas(_canvas.get());
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale({1, 1, 1});
}

void ButtonEventOffer::CheckConfig() {
    isWrongConfig = !_button || !_textTimer;
    if (isWrongConfig && !loggedWrongConfig_) {
        loggedWrongConfig_ = true;
        engine::Log::Error("Button Event Offer have some wrong config!!!");
    }
}

void ButtonEventOffer::SetActiveButton(bool visible) {
    engine::Log::Info("SetActiveButton ", visible ? "True" : "False");
    // A holder that has not started yet loads its button now, so the home screen can show it on
    // the same frame it finds the offer open.
    if (!_button) {
        LoadButtonIfNeeded();
        CheckConfig();
    }
    if (isWrongConfig || !_button) return;
    _button->gameObject().SetActive(visible);
}

bool ButtonEventOffer::IsButtonActive() const {
    return !isWrongConfig && _button && _button->gameObject().activeInHierarchy();
}

void ButtonEventOffer::CheckUpdateUIButton(const engine::DateTime& end) {
    if (isWrongConfig || !_button || !_button->gameObject().activeSelf()) return;
    const engine::TimeSpan left = end - engine::DateTime::Now();
    if (_textTimer) _textTimer->text = EventOfferCountdownText(left);
    if (left <= engine::TimeSpan::Zero()) {
        _button->gameObject().SetActive(false);
        gameObject().SetActive(false);
    }
}

std::string ButtonEventOffer::GetText() const {
    if (isWrongConfig || !_textTimer) return "";
    return _textTimer->text;
}

// ---- the shop card ----

void EventOfferInShopTemplate::OnDetailButtonClicked() {
    StateManager* states = StateManager::I();
    if (!states) return;
    states->ExitPopUp();
    engine::Tweens::DelayedCall(0.7f, [] {
        if (StateManager* s = StateManager::I()) s->LoadPopup("StateEventOffer");
    });
}

engine::Vec2 EventOfferInShopTemplate::RealSize() const {
    const auto* rt = gameObject().rectTransform();
    return rt ? rt->sizeDelta : engine::Vec2{0, 0};
}

bool EventOfferInShopBundle::isActive() const {
    return _currentTemplate && EventOfferRecord::IsSessionNameAvailable() &&
           EventOfferRecord::EventOfferIndex() < EventOfferRecord::TotalPack() - 1 &&
           GameData::GetCurrentLevel() + 1 >= EventOfferRecord::RequiredLevel &&
           TimeLeft() > engine::TimeSpan::Zero();
}

void EventOfferInShopBundle::InitUI() {
    engine::Log::Info("EventOfferInShopBundle InitUI");
    ButtonEventOffer* home = ButtonEventOffer::instance();
    const bool homeShown = home && home->gameObject().activeInHierarchy();
    if (!homeShown && _currentTemplate) {
        engine::GameObject::Destroy(&_currentTemplate->gameObject());
        _currentTemplate = nullptr;
    }
    const std::string path = EventOfferRecord::GetResourcePath() + "/PackEventOfferInShop";
    if (_currentTemplate) {
        if (_currentResourcePath == path) return;
        engine::GameObject::Destroy(&_currentTemplate->gameObject());
        _currentTemplate = nullptr;
    }
    EventOfferEntryPoints::RegisterTemplates();
    const auto prefab = engine::Resources::Load<engine::Prefab>(path);
    if (!prefab) return;
    engine::GameObject* go = engine::GameObject::Instantiate(*prefab, &transform());
    auto* tmpl = go->GetComponent<EventOfferInShopTemplate>();
    if (!tmpl) return;
    _currentTemplate = tmpl;
    _currentResourcePath = path;
    tmpl->FromResourcePath = path;
    go->transform().SetLocalPosition({0, 0, 0});
    go->transform().SetLocalScale({1, 1, 1});
    if (auto* rt = gameObject().rectTransform()) rt->SetSizeDelta(tmpl->RealSize());
}

void EventOfferInShopBundle::UpdateTimeLeft() {
    if (!_currentTemplate || !_currentTemplate->TimeLeft) return;
    const engine::TimeSpan left = TimeLeft();
    _currentTemplate->TimeLeft->text =
        left <= engine::TimeSpan::Zero() ? "00:00:00" : EventOfferCountdownText(left);
}
