#include "game/level/play/tiles/LinkedObject.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/pool/GPoolManager.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/LevelBoard.h"

using engine::RigidbodyConstraints;
using engine::Vec3;

namespace {

float ObjectSizeFactor() { return FirebaseRemoteConfigMgr::objectSize / 100.0f; }

void Remove(std::vector<engine::Ref<BaseExtraObject>>& list, const BaseExtraObject* extra) {
    list.erase(
        std::remove_if(list.begin(), list.end(),
                       [extra](const engine::Ref<BaseExtraObject>& r) { return r.get() == extra; }),
        list.end());
}

std::string VectorText(Vec3 v) {
    std::ostringstream out;
    out << v.x << "|" << v.y << "|" << v.z;
    return out.str();
}

Vec3 NormalizedOrZero(Vec3 v) {
    const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return len > 1e-5f ? v * (1.0f / len) : Vec3{};
}

}  // namespace

std::shared_ptr<engine::Prefab> LinkedObject::MakeTemplate() {
    return std::make_shared<engine::Prefab>("LinkedObject", [](engine::GameObject& root) {
        const Vec3 tile = TilePackTemplates::kModelSize * DragableObject::kPlainTileScale.x;
        root.AddComponent<engine::Rigidbody>();
        root.AddComponent<engine::BoxCollider>()->SetSize({2.1f * tile.x, tile.y, tile.z});
        auto* connection = engine::GameObject::Create(kConnectionName, &root.transform());
        auto* bar = connection->AddComponent<engine::MeshRenderer>();
        bar->size = {0.5f, tile.y * 0.6f, 0.18f};
        bar->color = {0.3f, 0.62f, 0.25f, 1};
        auto* particles = engine::GameObject::Create(kParticlesName, &root.transform())
                              ->AddComponent<engine::ParticleSystem>();
        particles->main.loop = false;
        particles->main.playOnAwake = false;
        particles->main.duration = 0.3f;
        particles->main.startLifetime = 0.6f;
        root.AddComponent<LinkedObject>();
    });
}

engine::Rigidbody* LinkedObject::RigComp() const { return GetComponent<engine::Rigidbody>(); }
engine::Collider* LinkedObject::ColliderComp() const { return GetComponent<engine::Collider>(); }

engine::GameObject* LinkedObject::LinkingObj() const {
    engine::Transform* t = transform().Find(kConnectionName);
    return t ? &t->gameObject() : nullptr;
}

engine::ParticleSystem* LinkedObject::UnlockParticles() const {
    engine::Transform* t = transform().Find(kParticlesName);
    return t ? t->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
}

void LinkedObject::SetUnlocked(bool value) {
    engine::Log::Info("UnlockLinkedObject set value ", value ? "True" : "False");
    _wasUnlockedTemp = value;
}

void LinkedObject::OnFirstSpawn() {
    BaseExtraObject::OnFirstSpawn();
    originScale = transform().localScale() * ObjectSizeFactor();
}

void LinkedObject::Hold(DragableObject& tile) {
    tile.transform().SetParent(&transform(), true);
    const Vec3 s = tile.OriginScale();
    tile.transform().SetLocalScale({s.x / originScale.x, s.y / originScale.y, s.z / originScale.z});
    if (engine::Collider* c = tile.BoxCollider()) c->SetIsTrigger(true);
    if (engine::Rigidbody* r = tile.Rig()) {
        r->SetUseGravity(false);
        r->SetIsKinematic(true);
    }
}

void LinkedObject::Release(DragableObject& tile) {
    if (tile.transform().parent() == &transform()) tile.transform().SetParent(nullptr, true);
}

bool LinkedObject::InitWithOwner(DragableObject* _owner, DragableObject* _dependentObject) {
    _wasDespawn = false;
    SetUnlocked(false);
    if (!_dependentObject || !_owner) {
        engine::Log::Error("Init LinkedObject needed secondOwner Object");
        return false;
    }
    owner = _owner;
    if (IsFirstSpawn) OnFirstSpawn();
    transform().SetParent(nullptr, false);
    transform().SetLocalScale(originScale);
    transform().SetEulerAngles({0, 180, 0});
    transform().SetPosition({0, -5, 0});
    if (engine::Collider* c = ColliderComp()) c->SetIsTrigger(true);
    if (engine::Rigidbody* r = RigComp()) {
        r->SetUseGravity(false);
        r->SetIsKinematic(false);
    }
    dependentObject = _dependentObject;
    Hold(*_owner);
    if (engine::GameObject* bar = LinkingObj()) {
        bar->transform().SetLocalScale({1, 1, 1});
        bar->SetActive(true);
    }
    _owner->gameObject().SetActive(true);
    _dependentObject->gameObject().SetActive(true);
    Hold(*_dependentObject);
    for (DragableObject* t : {_owner, _dependentObject}) {
        t->FixedThisPositionOnInitStep2();
        if (engine::Rigidbody* r = t->Rig()) r->SetConstraints(RigidbodyConstraints::FreezeAll);
    }
    SyncPositionAndRotation();
    return true;
}

bool LinkedObject::RestoreWithOwner(DragableObject* _owner, DragableObject* _dependentObject,
                                    PosAndRot localPosAndRot) {
    _wasDespawn = false;
    SetUnlocked(false);
    if (!_dependentObject || !_owner) {
        engine::Log::Error("RestoreWithOwner LinkedObject needed secondOwner Object");
        return false;
    }
    owner = _owner;
    dependentObject = _dependentObject;
    if (IsFirstSpawn) OnFirstSpawn();
    transform().SetParent(nullptr, false);
    transform().SetLocalScale(originScale);
    for (DragableObject* t : {_owner, _dependentObject}) Hold(*t);
    if (engine::GameObject* bar = LinkingObj()) {
        bar->transform().SetLocalScale({1, 1, 1});
        bar->SetActive(true);
    }
    for (DragableObject* t : {_owner, _dependentObject}) {
        t->gameObject().SetActive(true);
        t->FixedThisPositionOnInitStep2();
        if (engine::Rigidbody* r = t->Rig()) {
            r->SetConstraints(RigidbodyConstraints::FreezeAll);
            r->SetVelocity({});
        }
    }
    transform().SetLocalPosition(localPosAndRot.first);
    transform().SetLocalEulerAngles(localPosAndRot.second);
    if (engine::Rigidbody* r = RigComp()) r->SetUseGravity(true);
    if (engine::Collider* c = ColliderComp()) c->SetIsTrigger(false);
    SyncPositionAndRotation();
    return true;
}

void LinkedObject::SyncPositionAndRotation() {
    const float d = 0.5f * _distant / originScale.x * ObjectSizeFactor();
    if (DragableObject* o = owner.get()) {
        o->transform().SetLocalEulerAngles({0, 0, 0});
        o->transform().SetLocalPosition({d, 0, 0});
    }
    if (DragableObject* dep = dependentObject.get()) {
        dep->transform().SetLocalEulerAngles({0, 0, 0});
        dep->transform().SetLocalPosition({-d, 0, 0});
    }
}

void LinkedObject::InitStep2(Vec3 pos, Vec3 rot, engine::Transform* pileHead, bool isProactive) {
    DragableObject* own = owner.get();
    DragableObject* dep = dependentObject.get();
    for (DragableObject* t : {own, dep}) {
        if (!t) continue;
        if (engine::Rigidbody* r = t->Rig()) {
            r->SetIsKinematic(true);
            r->SetConstraints(RigidbodyConstraints::FreezeAll);
        }
        if (engine::Collider* c = t->BoxCollider()) c->SetIsTrigger(true);
    }
    if (!isProactive) {
        // The pair shows up together, when its owner is placed.
        if (dep && own && !own->gameObject().activeSelf()) dep->gameObject().SetActive(false);
        return;
    }
    engine::Rigidbody* body = RigComp();
    if (body) body->SetUseGravity(true);
    if (engine::Collider* c = ColliderComp()) c->SetIsTrigger(false);
    for (DragableObject* t : {own, dep}) {
        if (!t) continue;
        t->gameObject().SetActive(true);
        if (engine::Rigidbody* r = t->Rig()) r->SetVelocity({});
    }
    transform().SetPosition(pos);
    const Vec3 full = originScale * tempRatio;
    engine::Transform* t = &transform();
    if (!pileHead) {
        // A board without a pile head has nothing to throw from: the pair is laid where it goes.
        if (body) body->SetVelocity({});
        transform().SetLocalScale(full);
        transform().SetLocalEulerAngles({rot.x, transform().localEulerAngles().y, rot.z});
    } else {
        transform().SetLocalScale(full * 0.3f);
        if (body) body->SetVelocity(Vec3{0, 0, -12} - NormalizedOrZero(pileHead->up()) * 10.0f);
        engine::Tweens::ScaleTo(*t, full, 0.3f).OnComplete([t, rot] {
            engine::Tweens::LocalRotateTo(*t, {rot.x, t->localEulerAngles().y, rot.z}, 0.8f)
                .Delay(0.5f);
        });
    }
    SyncPositionAndRotation();
}

void LinkedObject::OnSelected(bool callFromOwner, bool isInstant, bool isProactive) {
    engine::Log::Info("Linked OnSelected: ", callFromOwner ? "True" : "False", ", ",
                      isProactive ? "True" : "False");
    DragableObject* self = callFromOwner ? owner.get() : dependentObject.get();
    DragableObject* partner = callFromOwner ? dependentObject.get() : owner.get();
    if (self) {
        self->OnSelected_EnableRotate = false;
        self->OnSelected_EnableScale = false;
    }
    SyncPositionAndRotation();
    if (!isProactive) return;
    if (partner) partner->OnSelected(isInstant, false, false, 1.2f, 0.3f);
    const Vec3 e = transform().eulerAngles();
    const auto whole = [](float a) { return static_cast<float>(static_cast<int>(a + 3600) % 360); };
    transform().SetEulerAngles({whole(e.x), whole(e.y), whole(e.z)});
    engine::Tweens::RotateTo(transform(), {0, 180, 0}, 0.5f);
}

void LinkedObject::OnDeselected(bool callFromOwner, bool isProactive) {
    engine::Log::Info("Linked OnDeselected: ", callFromOwner ? "True" : "False", ", ",
                      isProactive ? "True" : "False");
    DragableObject* self = callFromOwner ? owner.get() : dependentObject.get();
    DragableObject* partner = callFromOwner ? dependentObject.get() : owner.get();
    if (self) self->OnDeselected_EnableScale = false;
    SyncPositionAndRotation();
    if (isProactive && partner) partner->OnDeselected(false);
}

engine::Routine LinkedObject::ActionBeforeDropToHolder(bool callFromOwner, bool isHint) {
    if (_wasUnlockedTemp) co_return;
    engine::Ref<DragableObject> partner(callFromOwner ? dependentObject.get() : owner.get());
    engine::Ref<DragableObject> dependent = dependentObject;
    if (isHint && partner) {
        Remove(partner->extraObjects, this);
        Remove(partner->dependentExtraObjects, this);
    }
    co_await UnlockLinkedObject(1, {});
    if (!partner) co_return;
    if (isHint) {
        LeaveOnBoard(*partner);
    } else if (LevelBoard* runner = LevelBoard::Existing(); runner && dependent) {
        // After a tap both tiles are queued already and this is ignored.
        partner->StartRoutine(runner->AddObjectToHolder(dependent, false, true));
    }
}

void LinkedObject::LeaveOnBoard(DragableObject& partner) {
    partner.OnContinue();
    if (engine::Rigidbody* r = partner.Rig()) r->SetVelocity({});
    if (engine::Collider* c = partner.BoxCollider()) c->SetIsTrigger(false);
    partner.DisableOutLine(0, 0);
}

engine::Routine LinkedObject::UnlockLinkedObject(float scaleTime, std::function<void()> callBack) {
    engine::Log::Info("UnlockLinkedObject ", _wasUnlockedTemp ? "True" : "False");
    if (!_wasUnlockedTemp) {
        // Set before the first wait, so the partner's own taking finds the link broken.
        SetUnlocked(true);
        engine::Ref<DragableObject> own = owner;
        engine::Ref<DragableObject> dep = dependentObject;
        if (dep) Remove(dep->dependentExtraObjects, this);
        if (own) Remove(own->extraObjects, this);
        for (DragableObject* t : {own.get(), dep.get()}) {
            if (!t) continue;
            if (engine::Rigidbody* r = t->Rig()) r->SetVelocity({});
            if (engine::Collider* c = t->BoxCollider()) c->SetIsTrigger(true);
        }
        if (engine::Rigidbody* body = RigComp()) {
            body->SetIsKinematic(true);
            body->SetVelocity({});
        }
        transform().SetParent(nullptr, true);
        for (DragableObject* t : {own.get(), dep.get()})
            if (t) {
                t->transform().SetParent(&transform(), true);
                engine::Tweens::Kill(&t->transform());
            }
        engine::Tweens::Kill(&transform());
        SyncPositionAndRotation();
        engine::Tweens::RotateTo(transform(), {0, 180, 0}, 0.2f * scaleTime);
        if (transform().position().y < 1.9f)
            engine::Tweens::MoveTo(transform(), transform().position() + Vec3{0, 2, 0},
                                   0.2f * scaleTime);
        AudioSystem::playEffect("Link_Gameplay", 1);
        co_await engine::Wait::Seconds(0.2f * scaleTime);

        const float step = 0.3f * scaleTime;
        if (engine::GameObject* bar = LinkingObj())
            engine::Tweens::ScaleTo(bar->transform(), Vec3{2, 1, 1}, step)
                .Ease(engine::Ease::InQuad);
        if (dep) {
            engine::Tweens::LocalRotateTo(dep->transform(), {0, 15, 0}, step)
                .Ease(engine::Ease::InQuad);
            engine::Tweens::LocalMoveTo(dep->transform(), {-0.8f, 0, 0.1f}, step)
                .Ease(engine::Ease::InQuad);
        }
        if (own) {
            engine::Tweens::LocalRotateTo(own->transform(), {0, -15, 0}, step)
                .Ease(engine::Ease::InQuad);
            engine::Tweens::LocalMoveTo(own->transform(), {0.8f, 0, 0.1f}, step)
                .Ease(engine::Ease::InQuad);
        }
        co_await engine::Wait::Seconds(step);

        if (engine::ParticleSystem* p = UnlockParticles()) {
            p->transform().SetParent(nullptr, true);
            p->Play();
            engine::Ref<engine::ParticleSystem> particles(p);
            const auto takeBack = engine::Bound(
                this, [this](engine::Transform& t) { t.SetParent(&transform(), false); });
            engine::Tweens::DelayedCall(1, [particles, takeBack] {
                if (!particles) return;
                particles->Stop();
                takeBack(particles->transform());
            });
        }
        for (DragableObject* t : {own.get(), dep.get()})
            if (t) Release(*t);
        if (engine::GameObject* bar = LinkingObj()) bar->SetActive(false);
        co_await engine::Wait::Seconds(0.1f * scaleTime);
    }
    if (callBack) callBack();
}

void LinkedObject::Despawn() {
    if (_wasDespawn) return;
    engine::Log::Info("LinkedObject Despawn");
    // Tiles still hanging from the link stay in the scene; they leave on their own.
    for (DragableObject* t : {owner.get(), dependentObject.get()})
        if (t) Release(*t);
    transform().SetParent(nullptr, true);
    gameObject().SetActive(false);
    if (engine::Collider* c = ColliderComp()) c->SetIsTrigger(true);
    if (engine::Rigidbody* r = RigComp()) r->SetIsKinematic(true);
    if (GPoolManager* pool = GPoolManager::I()) pool->Despawn(&gameObject());
    _wasDespawn = true;
}

std::optional<nlohmann::ordered_json> LinkedObject::ToJsonObjectForSave() const {
    if (_wasUnlockedTemp || !owner || !dependentObject) return std::nullopt;
    auto record = BaseExtraObject::ToJsonObjectForSave();
    if (!record) return record;
    (*record)["localPos"] = VectorText(transform().localPosition());
    (*record)["localRot"] = VectorText(transform().localEulerAngles());
    return record;
}
