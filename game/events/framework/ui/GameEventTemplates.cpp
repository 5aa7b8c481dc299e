#include "game/events/framework/ui/GameEventTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/events/framework/ui/GameEventToolTip.h"
#include "game/events/framework/ui/RewardItem.h"

namespace QVXGameEvent::DynamicReward {
namespace {

std::string TemplatePath(const char* name) {
    return std::string(kFrameworkTemplateFolder) + "/" + name + "_Variant";
}

constexpr engine::Vec2 kMiddle{0.5f, 0.5f};

// The parts both reward views share: icon, quantity below it, loop and tag markers at the
// icon's upper right.
struct RewardParts {
    engine::ui::Image* icon;
    engine::ui::Text* quantity;
    engine::ui::Image* loop;
    engine::ui::Image* tag;
};

RewardParts BuildRewardParts(engine::GameObject& root, engine::Vec2 size, int fontSize) {
    auto* iconObject = UiLayout::Create("Icon", root.transform(), kMiddle, {0, size.y * 0.12f},
                                        {size.x * 0.75f, size.y * 0.75f});
    auto* icon = UiLayout::Picture(*iconObject, "");
    icon->preserveAspect = true;
    auto* quantity = UiLayout::Label(root.transform(), "Quantity", "", fontSize);
    UiLayout::Place(quantity->gameObject(), kMiddle, {0, -size.y * 0.38f}, {size.x * 1.4f, 60});
    auto* loopObject = UiLayout::Create("LoopIcon", root.transform(), kMiddle,
                                        {size.x * 0.32f, size.y * 0.4f}, {44, 44});
    auto* loop = UiLayout::Picture(*loopObject, "Sprites/UI/clock");
    auto* tagObject = UiLayout::Create("TagIcon", root.transform(), kMiddle,
                                       {size.x * 0.32f, size.y * 0.4f}, {44, 44});
    auto* tag = UiLayout::Picture(*tagObject, "Sprites/UI/booster_on");
    loopObject->SetActive(false);
    tagObject->SetActive(false);
    return {icon, quantity, loop, tag};
}

}  // namespace

void GameEventTemplates::UseFrameworkFolders(GameEventElement& element) {
    element.TemplateFolderPath = kFrameworkTemplateFolder;
    element.ConfigFilesFolderPath = kFrameworkConfigFolder;
}

engine::Vec3 GameEventTemplates::LocalPlace(const engine::Transform& t) {
    if (const auto* rt = dynamic_cast<const engine::RectTransform*>(&t))
        return {rt->anchoredPosition.x, rt->anchoredPosition.y, 0};
    return t.localPosition();
}

void GameEventTemplates::SetLocalPlace(engine::Transform& t, engine::Vec3 local) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&t)) {
        rt->SetAnchoredPosition({local.x, local.y});
        return;
    }
    t.SetLocalPosition(local);
}

engine::ui::Sprite GameEventTemplates::ImageSprite(const engine::Sprite* sprite) {
    if (!sprite) return {};
    return {sprite->path, {static_cast<float>(sprite->width), static_cast<float>(sprite->height)}};
}

namespace {
struct ItemClass {
    GameEventTemplates::RewardItemAdder adder;
};
}  // namespace

void GameEventTemplates::SetRewardItemClass(RewardItemAdder adder) {
    engine::PerEngine<ItemClass>().adder = std::move(adder);
}

void GameEventTemplates::Register() {
    engine::Resources::RegisterPrefab(
        TemplatePath(RewardItem::kTemplateName),
        engine::Prefab(
            RewardItem::kTemplateName,
            [](engine::GameObject& root) {
                root.rectTransform()->SetSizeDelta({180, 200});
                const auto parts = BuildRewardParts(root, {180, 200}, 46);
                const RewardItemAdder& adder = engine::PerEngine<ItemClass>().adder;
                RewardItem* item = adder ? adder(root) : nullptr;
                if (!item) item = root.AddComponent<RewardItem>();
                UseFrameworkFolders(*item);
                item->imageIcon = parts.icon;
                item->textQuantity = parts.quantity;
                item->loopIcon = parts.loop;
                item->tagIcon = parts.tag;
            },
            true));
    engine::Resources::RegisterPrefab(
        TemplatePath(GameEventFloatingRewardItem::kTemplateName),
        engine::Prefab(
            GameEventFloatingRewardItem::kTemplateName,
            [](engine::GameObject& root) {
                root.rectTransform()->SetSizeDelta({120, 140});
                const auto parts = BuildRewardParts(root, {120, 140}, 44);
                auto* item = root.AddComponent<GameEventFloatingRewardItem>();
                UseFrameworkFolders(*item);
                item->Wire(parts.icon, parts.quantity);
                item->loopIcon = parts.loop;
                item->tagIcon = parts.tag;
                // Made inactive: the item plays when it is shown, not when it is made.
                root.SetActive(false);
            },
            true));
    ToolTip::GameEventToolTip::RegisterTemplate(
        TemplatePath(ToolTip::GameEventToolTip::kTemplateName));
}

}  // namespace QVXGameEvent::DynamicReward
