#include "game/core/utils/ObjectExtensions.h"

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/utils/ClaimAnimationElement.h"

using engine::GameObject;
using engine::Tweens;

namespace {

void Gather(GameObject& go, int levelsLeft, std::vector<engine::Ref<engine::ui::Graphic>>& out) {
    if (!go.activeSelf()) return;
    auto* marker = go.GetComponent<ClaimAnimationElement>();
    if (auto* graphic = go.GetComponent<engine::ui::Graphic>()) {
        if (marker && marker->IgnoreInAnimation)
            GameObject::Destroy(graphic);
        else
            out.emplace_back(graphic);
    }
    if (marker && marker->AddIgnoreLayout) {
        auto* layout = go.GetComponent<engine::ui::LayoutElement>();
        if (!layout) layout = go.AddComponent<engine::ui::LayoutElement>();
        layout->ignoreLayout = true;
    }
    if (levelsLeft <= 0) return;
    for (engine::Transform* child : std::vector<engine::Transform*>(go.children()))
        Gather(child->gameObject(), levelsLeft - 1, out);
}

}  // namespace

void ObjectExtensions::PlayClaimAnimation(GameObject& object, float offSet, float duration,
                                          int recursiveTimes) {
    engine::Log::Info("PlayClaimAnimation called");
    GameObject* copy = GPoolManager::instance()->Spawn(&object, nullptr);
    if (!copy) return;
    copy->SetActive(object.activeSelf());

    std::vector<engine::Ref<engine::ui::Graphic>> graphics;
    Gather(*copy, recursiveTimes, graphics);

    engine::Transform& from = object.transform();
    engine::Transform& t = copy->transform();
    t.SetParent(from.parent(), false);
    const engine::Vec3 at = from.localPosition();
    t.SetLocalPosition({at.x, at.y + offSet * 0.25f, at.z});
    t.SetLocalScale({0, 0, 0});

    // Game time throughout, except the wait before the fade.
    Tweens::ScaleTo(t, from.localScale(), duration * 0.25f).Ease(engine::Ease::OutBack);
    Tweens::LocalMoveY(t, at.y + offSet / 3, duration * 0.25f).Ease(engine::Ease::InQuad);
    Tweens::DelayedCall(duration * 0.5f, [graphics, duration] {
        for (const auto& ref : graphics) {
            engine::ui::Graphic* g = ref.get();
            if (!g) continue;
            Tweens::To(g, std::function<float()>([g] { return g->color.a; }),
                       std::function<void(float)>([g](float a) { g->color.a = a; }), 0.0f,
                       duration * 0.5f)
                .Ease(engine::Ease::InQuad);
        }
    }).Clock(engine::TweenClock::Real);
    engine::Ref<GameObject> copyRef(copy);
    Tweens::LocalMoveY(t, at.y + offSet, duration * 0.5f)
        .Ease(engine::Ease::InQuad)
        .Delay(duration * 0.5f)
        .OnComplete([copyRef] {
            if (GameObject* go = copyRef.get()) GameObject::Destroy(go);
        });
}
