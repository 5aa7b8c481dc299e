#include "game/events/challenges/ui/ButterflyChallengeTemplates.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/Butterfly.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/challenges/ButterflyChallengeGameplayIcon.h"
#include "game/events/challenges/ButterflyObjectState.h"
#include "game/events/challenges/ChallengeResultIcon.h"
#include "game/events/challenges/ChallengeSetup.h"

namespace QVXGameEvent::ButterflyChallenge {
namespace {

constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
// The themes shipped: the butterfly seen from above and its icon.
struct Theme {
    const char* picture;
    const char* icon;
};
constexpr Theme kThemes[] = {{"Sprites/Butterfly/butterfly", "Sprites/Butterfly/icon"}};
constexpr const char* kBurst = "Sprites/Butterfly/burst";
constexpr const char* kLookName = "ButterflyLook";
// The picture's size in world units before the butterfly's own scale.
constexpr float kLookSize = 1.5f;

std::string Path(const std::string& name) {
    return std::string(ButterflyChallengeGameEvent::kTemplateFolder) + "/" + name + "_Variant";
}
std::string Themed(int theme, const char* name) {
    return "Theme" + std::to_string(theme) + "/" + name;
}

// The wing beat: while the butterfly flies its picture narrows and widens about the body.
class WingBeat : public engine::Behaviour {
public:
    engine::Ref<Butterfly> butterfly;
    engine::Ref<engine::Transform> look;

    void Update() override {
        if (!butterfly || !look) return;
        const float open = butterfly->IsFlying()
                               ? 0.35f + 0.65f * std::fabs(std::cos(engine::Time::time() * 14.0f))
                               : 1.0f;
        look->SetLocalScale({open, 1, 1});
    }
};

void BuildButterfly(engine::GameObject& root, int theme, const std::string& path) {
    auto* state = root.AddComponent<ButterflyObjectState>();
    state->filePath = path;
    state->themeIndex = theme;
    auto* butterfly = root.AddComponent<Butterfly>();
    engine::GameObject* look = engine::GameObject::Create(kLookName, &root.transform());
    auto* picture = look->AddComponent<engine::MeshRenderer>();
    picture->size = {kLookSize, 0.02f, kLookSize};
    picture->texture = kThemes[theme].picture;
    picture->pictureOnly = true;
    butterfly->sphereMesh = picture;
    // The trail keeps a collected butterfly alive until it has died out.
    auto* trail = root.AddComponent<engine::ParticleSystem>();
    trail->main.playOnAwake = false;
    trail->main.loop = true;
    trail->main.duration = 1;
    trail->main.startLifetime = 0.4f;
    butterfly->_particleSystem = trail;
    auto* wings = root.AddComponent<WingBeat>();
    wings->butterfly = butterfly;
    wings->look = &look->transform();
}

void BuildGameplayIcon(engine::GameObject& root, int theme) {
    root.rectTransform()->SetSizeDelta({200, 110});
    auto* icon = root.AddComponent<GameplayIcon>();
    engine::GameObject* image =
        UiLayout::Create("ObjectCollectIcon", root.transform(), {0, 0.5f}, {44, 0}, {100, 100});
    icon->objectCollectIcon = UiLayout::Picture(*image, kThemes[theme].icon);
    icon->objectCollectIcon->preserveAspect = true;
    icon->objectCollectedCount = UiLayout::Label(root.transform(), "ObjectCollectedCount", "0", 44);
    UiLayout::Place(icon->objectCollectedCount->gameObject(), kMiddle, {36, 0}, {110, 70});
    icon->Hide();
}

void BuildResultIcon(engine::GameObject& root, int theme) {
    root.rectTransform()->SetSizeDelta({120, 120});
    auto* icon = root.AddComponent<ResultIcon>();
    icon->prefix = "x";
    engine::GameObject* image =
        UiLayout::Create("Icon", root.transform(), kMiddle, {0, 10}, {90, 90});
    UiLayout::Picture(*image, kThemes[theme].icon)->preserveAspect = true;
    icon->quantity = UiLayout::Label(root.transform(), "Quantity", "", 34);
    UiLayout::Place(icon->quantity->gameObject(), kMiddle, {0, -48}, {120, 40});
}

void BuildBurst(engine::GameObject& root) {
    root.rectTransform()->SetSizeDelta({160, 160});
    UiLayout::Picture(root, kBurst);
}

}  // namespace

void ButterflyChallengeTemplates::Register() {
    using engine::Prefab;
    using engine::Resources;
    Resources::RegisterPrefab(Path("Shared/GameplayObjectEffect"),
                              Prefab("GameplayObjectEffect", BuildBurst, true));
    for (int theme = 0; theme < static_cast<int>(std::size(kThemes)); ++theme) {
        const std::string objectPath = Path(Themed(theme, "ThemeObject"));
        Resources::RegisterPrefab(
            objectPath, Prefab("ThemeObject", [theme, objectPath](engine::GameObject& root) {
                BuildButterfly(root, theme, objectPath);
            }));
        Resources::RegisterPrefab(
            Path(Themed(theme, "GameplayIcon")),
            Prefab(
                "GameplayIcon",
                [theme](engine::GameObject& root) { BuildGameplayIcon(root, theme); }, true));
        Resources::RegisterPrefab(
            Path(Themed(theme, "CollectResultIcon")),
            Prefab(
                "CollectResultIcon",
                [theme](engine::GameObject& root) { BuildResultIcon(root, theme); }, true));
    }
}

ButterflyChallengeGameEvent* ButterflyChallengeTemplates::AddToScene(engine::Transform& parent) {
    Register();
    auto* event = CreateChallengeEvent<ButterflyChallengeGameEvent>("ButterflyChallenge", parent);
    engine::GameObject* go = &event->gameObject();
    go->AddComponent<TrackingEvent>();
    auto* implementation = go->AddComponent<ButterflyChallengeGameEventActionDelegate>();
    implementation->gameEvent = event;
    auto* facade = go->AddComponent<ActionDelegate>();
    facade->actionDelegateObject = go;
    ActionDelegate::Install(implementation);
    JoinEventHub(*event);
    return event;
}

ButterflyChallengeGameplayIcon* ButterflyChallengeTemplates::AddGameplayIcon(
    engine::Transform& levelPanel) {
    Register();
    engine::GameObject* node = UiLayout::Create("ButterflyChallengeGameplayIcon", levelPanel,
                                                {0, 1}, {150, -310}, {200, 110});
    return node->AddComponent<ButterflyChallengeGameplayIcon>();
}

}  // namespace QVXGameEvent::ButterflyChallenge
