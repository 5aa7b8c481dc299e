/*
 * Puts a broken copy and a sound emitter where the pane stands, then gives the pane back to the
 * pool. The pool step comes last because both spawns read the pane's transform, and it runs even
 * when there is no template or no sound.
 */
#include "game/minigames/linking/BreakGlass.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/pool/GPoolManager.h"

void BreakGlass::BreakIt() {
    auto& t = transform();
    if (!BrokenGlassGO.empty()) {
        // The result indexes the list directly, so the upper bound must be exclusive: three
        // templates give 0, 1 or 2.
        const int pick = engine::Random::Shared().Range(0, static_cast<int>(BrokenGlassGO.size()));
        engine::GameObject* broken =
            engine::GameObject::Instantiate(BrokenGlassGO[static_cast<size_t>(pick)]);
        if (broken) {
            auto& bt = broken->transform();
            bt.SetPosition(t.position());
            bt.SetRotation(engine::Quat::Euler({90, 0, 0}));
            // The copy is made without the pane's parent, so its local scale takes the pane's
            // world scale to match its size.
            bt.SetLocalScale(t.lossyScale());
            for (int i = 0; i < bt.childCount(); ++i) {
                engine::GameObject& shard = bt.GetChild(i)->gameObject();
                if (auto* r = shard.GetComponent<engine::MeshRenderer>())
                    r->texture = ShardMaterial;
                if (auto* body = shard.GetComponent<engine::Rigidbody>()) body->SetMass(ShardMass);
            }
            BrokenGlassInstance = engine::Ref<engine::GameObject>(broken);
            // A lifetime of zero or less leaves the shards in the scene.
            if (ShardsLifetime > 0) engine::GameObject::Destroy(broken, ShardsLifetime);
        }
    }
    if (BreakSound && SoundEmitter) {
        if (engine::GameObject* sound = engine::GameObject::Instantiate(SoundEmitter)) {
            sound->transform().SetPosition(t.position());
            sound->transform().SetRotation(t.rotation());
            engine::GameObject::Destroy(sound, SoundEmitterLifetime);
        }
    }
    GPoolManager::instance()->Despawn(&gameObject());
}

void BreakGlass::OnPointerDown(engine::ui::PointerEventData&) {
    if (BreakByClick) BreakIt();
}
