#pragma once
// The seasonal event offer's two entry points: the home screen's button and the shop's card.
// Both load their look from the season's folder (EventOfferRecord::GetResourcePath) at run time,
// "/ButtonEventOffer" and "/PackEventOfferInShop", so a season brings its own button and card.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Button;
class Canvas;
class Text;
}  // namespace engine::ui
namespace engine {
class GameObject;
}
class LightEffect;

// The season's button template: its button, its countdown text and its light effects.
class ButtonEventOfferTemplate : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _textTimer;
    std::vector<engine::Ref<LightEffect>> _allLightEffects;
    std::function<void()> OnClickAction;

    // The effects run while this canvas shows; a missing canvas changes nothing.
    void SetCanvas(engine::ui::Canvas* canvas);
    void OnClicked();
};

// The home screen's holder of the season's button.
class ButtonEventOffer : public engine::Behaviour {
public:
    // The holder the home screen shows, when there is one.
    static ButtonEventOffer* instance();

    // The home screen's canvas, which the season's light effects run under; set before Start.
    void SetCanvas(engine::ui::Canvas* canvas);
    // What a tap on the season's button does.
    void SetClickAction(std::function<void()> action) { OnClickAction = std::move(action); }
    // The season's button lacks its button or its countdown (checked once it is loaded).
    bool IsWrongConfig() const { return isWrongConfig; }

    void Awake() override;
    void OnDestroy() override;
    void Start() override;

    void SetActiveButton(bool visible);
    bool IsButtonActive() const;
    // Writes the countdown to end; once it runs out, hides the button and the holder.
    void CheckUpdateUIButton(const engine::DateTime& end);
    // Empty without a button.
    std::string GetText() const;

private:
    void LoadButtonIfNeeded();
    void CheckConfig();
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _textTimer;
    engine::Ref<engine::ui::Canvas> _canvas;
    bool isWrongConfig = false;
    std::function<void()> OnClickAction;
    bool loggedWrongConfig_ = false;
};

// The season's shop card template: the countdown and the details button.
class EventOfferInShopTemplate : public engine::Behaviour {
public:
    std::string FromResourcePath;
    engine::Ref<engine::ui::Text> TimeLeft;

    // Closes the shop and opens the offer 0.7 s later.
    void OnDetailButtonClicked();
    // The template's own size; zero without a rectangle.
    engine::Vec2 RealSize() const;
};

// The shop's "EventOffer" card: holds the season's card template while the offer is open.
class EventOfferInShopBundle : public engine::Behaviour {
public:
    bool isActive() const;
    void InitUI();
    void UpdateTimeLeft();
    // The season's card the bundle holds and the path it was loaded from ("null" before).
    EventOfferInShopTemplate* CurrentTemplate() const { return _currentTemplate.get(); }
    const std::string& CurrentResourcePath() const { return _currentResourcePath; }

private:
    engine::Ref<EventOfferInShopTemplate> _currentTemplate;
    std::string _currentResourcePath = "null";
};

namespace EventOfferEntryPoints {
// The built-in seasons' button and card templates, under their folders.
void RegisterTemplates();
}  // namespace EventOfferEntryPoints
