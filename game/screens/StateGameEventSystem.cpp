#include "game/screens/StateGameEventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/ui/Image.h"
#include "game/core/GameStateBackground.h"

namespace {
struct Statics {
    engine::Ref<StateGameEventSystem> instance;
};
}  // namespace

engine::Ref<StateGameEventSystem>& StateGameEventSystem::Instance =
    engine::PerEngine<Statics>().instance;

void StateGameEventSystem::Init() {
    GameState::Init();
    Instance = this;
}

GameStateBackground* StateGameEventSystem::BackGround() const { return background.get(); }

StateGameEventSystem* StateGameEventSystem::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateGameEventSystem>("GameEventSystem", parent, sortingOrder);
    // The dim covers the whole screen, under the safe-area panel that holds the event panels.
    engine::GameObject* dim = engine::GameObject::CreateUI("BackGround", &popup->transform());
    auto& rect = *dim->rectTransform();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.SetSizeDelta({0, 0});
    dim->transform().SetAsFirstSibling();
    auto* image = dim->AddComponent<engine::ui::Image>();
    image->flatColour = true;
    image->color = engine::Color{0, 0, 0, 0.7f};
    auto* background = dim->AddComponent<GameStateBackground>();
    background->Image = image;
    popup->background = background;
    return popup;
}
