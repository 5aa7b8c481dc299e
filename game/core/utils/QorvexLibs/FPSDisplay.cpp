#include "game/core/utils/QorvexLibs/FPSDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/HtmlColour.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace QorvexLibs {

bool FPSDisplay::ParseHtmlColor(const char* text, engine::Color& out) {
    return text && engine::ParseHtmlColour(text, out);
}

engine::Color FPSDisplay::GetFPSColor(float fps) const {
    if (fps >= 50) return debugColorGreen;
    if (fps <= 35) return debugColorRed;
    return debugColorYellow;
}

void FPSDisplay::Awake() {
    if (!gameObject().parentObject()) engine::GameObject::DontDestroyOnLoad(&gameObject());
    ParseHtmlColor("#FD6868", debugColorRed);
    ParseHtmlColor("#FDFF6B", debugColorYellow);
    ParseHtmlColor("#39FF70", debugColorGreen);

    engine::GameObject* labelObject = engine::GameObject::CreateUI("FPSLabel", &transform());
    labelObject->AddComponent<engine::ui::Canvas>()->sortingOrder = 32767;
    engine::GameObject* textObject =
        engine::GameObject::CreateUI("Text", &labelObject->transform());
    auto* label = textObject->AddComponent<engine::ui::Text>();
    label->alignment = engine::ui::TextAnchor::UpperRight;
    label->raycastTarget = false;
    _label = label;
}

void FPSDisplay::Update() { deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void FPSDisplay::LateUpdate() {
    engine::ui::Text* label = _label.get();
    if (!label) return;
    const int h = engine::Screen::Height() * 2 / 120;
    if (auto* rect = label->gameObject().rectTransform()) {
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 1};
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, static_cast<float>(h)});
    }
    label->fontSize = h;
    const float fps = 1.0f / deltaTime;
    label->text = engine::Text::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000.0f, fps);
    label->color = GetFPSColor(fps);
}

}  // namespace QorvexLibs
