#include "game/social/screens/SocialLayer.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"

namespace {
constexpr float kStatusHeight = 140;
}

bool SocialLayer::IsShown() const { return gameObject().activeSelf(); }

bool SocialLayer::InView() const {
    const engine::Transform* parent = transform().parent();
    return parent && parent->gameObject().activeInHierarchy();
}

void SocialLayer::ShowLayer(bool on) {
    // Hiding drops whatever answer is still on its way.
    if (!on) NextTicket();
    gameObject().SetActive(on);
}

void SocialLayer::SetStatus(const std::string& text) {
    if (!status) return;
    status->text = text;
    status->gameObject().SetActive(!text.empty());
}

const std::string& SocialLayer::Status() const {
    static const std::string none;
    return status && status->gameObject().activeSelf() ? status->text : none;
}

int SocialLayer::RowCount() const { return rows ? rows->childCount() : 0; }

void SocialLayer::ClearRows() {
    if (!rows) return;
    for (int i = rows->childCount() - 1; i >= 0; --i) {
        engine::GameObject& row = rows->GetChild(i)->gameObject();
        // Out of the count at once; the object itself goes at the end of the frame.
        row.SetActive(false);
        row.transform().SetParent(nullptr, false);
        engine::GameObject::Destroy(&row);
    }
}

engine::GameObject* SocialLayer::AddRow(const std::string& name, bool highlighted) {
    if (!rows) return nullptr;
    const float width = rows->sizeDelta.x;
    const float y = -rowHeight * (static_cast<float>(rows->childCount()) + 0.5f);
    engine::GameObject* row =
        UiLayout::Create(name, *rows, {0.5f, 1}, {0, y}, {width, rowHeight - 10});
    UiLayout::Picture(*row, "Sprites/UI/Panel")->color =
        highlighted ? engine::Color{0.98f, 0.78f, 0.25f, 1} : engine::Color{0.45f, 0.36f, 0.78f, 1};
    return row;
}

engine::ui::Text* SocialLayer::RowLabel(engine::GameObject& row, const std::string& name,
                                        const std::string& text, float x, float width,
                                        int fontSize) {
    engine::ui::Text* label = UiLayout::Label(row.transform(), name, text, fontSize);
    const float rowHeight = row.rectTransform()->sizeDelta.y;
    UiLayout::Place(label->gameObject(), {0, 0.5f}, {x + width / 2, 0}, {width, rowHeight});
    label->alignment = engine::ui::TextAnchor::MiddleLeft;
    return label;
}

void SocialLayer::BuildFrame(engine::Vec2 size) {
    status = UiLayout::Label(transform(), "Status", "", 44);
    UiLayout::Place(status->gameObject(), {0.5f, 1}, {0, -kStatusHeight / 2},
                    {size.x, kStatusHeight});
    status->gameObject().SetActive(false);
    engine::GameObject* list = UiLayout::Create("Rows", transform(), {0.5f, 1}, {0, 0}, size);
    list->rectTransform()->pivot = {0.5f, 1};
    rows = list->rectTransform();
}
