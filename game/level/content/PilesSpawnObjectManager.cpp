#include "game/level/content/PilesSpawnObjectManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/level/play/tiles/DragableObject.h"

namespace {

engine::Vec3 NormalizedOrZero(engine::Vec3 v) {
    const float l = v.Length();
    return l > 1e-5f ? v * (1.0f / l) : engine::Vec3{};
}

// The pour rig. Eight pieces of 0.3 x 1 x 0.3 hang one unit apart, so with the top pile at its
// pouring height of 12 the head hangs at 4 (its mouth at 3.5), low enough that a tile shot
// downwards at 10 units a second lands within a few tenths of a second. The top pile is
// kinematic (the tweens move it); the pieces weigh 3 and the head 12, with drag 1. The pushes
// turn less than a full circle on a small board, so they add up to a drift: a lighter head
// carried small boards two units off the middle, into one half of the board.
// The links are hinges whose axes alternate between x and z, so the chain swings freely in any
// direction but never stretches: a spring chain sags under its own weight (the physics world
// softens springs too stiff for its fixed step), and a sagging head ends up under the board,
// pouring tiles below the ground. A push of 37.5 or 75 units of force for one step then swings
// the head by a few tenths of a unit, and drag brings the chain back to rest once the pushes
// stop. The rig is on a layer of its own that touches neither the tiles nor the board, so a
// tile never snags on the chain.
constexpr int kPileCount = 8;
constexpr engine::Vec3 kPieceSize{0.3f, 1.0f, 0.3f};
constexpr float kHeadSize = 0.5f;
constexpr float kPieceMass = 3;
constexpr float kHeadMass = 12;
constexpr float kDrag = 1;
// Out of view above the board.
constexpr engine::Vec3 kRestingPos{0, 20, 2.5f};

engine::Rigidbody* MakePiece(const std::string& name, engine::Transform& parent, engine::Vec3 pos,
                             engine::Vec3 size, engine::Rigidbody* above, int link) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetParent(&parent, false);
    go->transform().SetPosition(pos);
    go->SetLayer(PilesSpawnObjectManager::kPileLayer);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    auto* rb = go->AddComponent<engine::Rigidbody>();
    rb->SetMass(kPieceMass);
    rb->SetDrag(kDrag);
    rb->SetAngularDrag(kDrag);
    if (!above) {
        rb->SetIsKinematic(true);
        return rb;
    }
    auto* joint = go->AddComponent<engine::HingeJoint>();
    joint->SetConnectedBody(above);
    joint->SetAnchor({0, 0.5f, 0});
    joint->SetConnectedAnchor(engine::Vec3{0, -0.5f, 0});
    joint->SetAxis(link % 2 == 0 ? engine::Vec3{1, 0, 0} : engine::Vec3{0, 0, 1});
    return rb;
}

}  // namespace

PilesSpawnObjectManager* PilesSpawnObjectManager::Build(engine::Transform* parent) {
    engine::Physics::SetLayerName(kPileLayer, "Piles");
    engine::Physics::IgnoreLayerCollision(kPileLayer, DragableObject::kDragableLayer);
    engine::Physics::IgnoreLayerCollision(kPileLayer, 0);

    engine::GameObject* root = engine::GameObject::Create("PilesSpawnObjectManager");
    if (parent) root->transform().SetParent(parent, false);
    // Inactive while the rig is put together, so Awake sees the finished rig.
    root->SetActive(false);
    auto* spawner = root->AddComponent<PilesSpawnObjectManager>();

    engine::GameObject* pileParent = engine::GameObject::Create("PileParent");
    pileParent->transform().SetParent(&root->transform(), false);
    spawner->PileParent = pileParent;

    engine::Rigidbody* above = nullptr;
    for (int i = 0; i < kPileCount; ++i) {
        above = MakePiece("Pile" + std::to_string(i), pileParent->transform(),
                          kRestingPos + engine::Vec3{0, -static_cast<float>(i), 0}, kPieceSize,
                          above, i);
        spawner->Piles.emplace_back(above);
    }
    spawner->PileHead = MakePiece("PileHead", pileParent->transform(),
                                  kRestingPos + engine::Vec3{0, -static_cast<float>(kPileCount), 0},
                                  {kHeadSize, 1.0f, kHeadSize}, above, kPileCount);
    spawner->PileHead->SetMass(kHeadMass);

    engine::GameObject* decoration = engine::GameObject::Create("PileDecoration");
    decoration->transform().SetParent(&spawner->Piles[0]->transform(), false);
    spawner->rotateObject = decoration;

    root->SetActive(true);
    return spawner;
}

void PilesSpawnObjectManager::Awake() {
    if (!Piles.empty() && Piles[0]) OriginalPilePos = Piles[0]->transform().position();
    if (PileParent) PileParent->SetActive(false);
}

void PilesSpawnObjectManager::Update() {
    if (!isSpawning || !rotateObject) return;
    engine::Transform& t = rotateObject->transform();
    t.SetLocalEulerAngles(t.localEulerAngles() +
                          engine::Vec3{0, 1, 0} * rotateSpeed * engine::Time::unscaledDeltaTime());
}

int PilesSpawnObjectManager::InitMapWithMetaData(const MapMetaData& /*metaData*/) {
    AudioSystem::playEffect("PourTiles", 1);
    return 0;
}

engine::Routine PilesSpawnObjectManager::PrepareForSpawn() {
    isSpawning = true;
    for (size_t i = 0; i < Piles.size(); ++i) {
        engine::Rigidbody* pile = Piles[i].get();
        if (!pile) continue;
        pile->SetVelocity({});
        engine::Transform& t = pile->transform();
        t.SetRotation(engine::Quat::Identity());
        if (i >= 1 && Piles[i - 1])
            t.SetPosition(Piles[i - 1]->transform().position() + engine::Vec3{0, -1, 0});
    }
    co_await engine::Wait::Seconds(0.1);

    if (PileParent) PileParent->SetActive(true);
    if (!Piles.empty() && Piles[0]) {
        engine::Transform& top = Piles[0]->transform();
        top.SetPosition(OriginalPilePos);
        const engine::TweenHandle move = engine::Tweens::MoveTo(top, ToPilePos, 0.5f);
        const auto moving = [move] { return move.IsActive(); };
        co_await engine::Wait::While(moving);
    } else {
        engine::Log::Error("PilesSpawnObjectManager - no piles to lower");
    }
    co_await engine::Wait::Seconds(0.3);
}

std::vector<PilesSpawnObjectManager::HeadPush> PilesSpawnObjectManager::PushPlan(int n) {
    std::vector<HeadPush> plan;
    constexpr float kStartAngle = 1;
    float angle = kStartAngle;
    for (int i = 0; i < n; ++i) {
        angle -= 0.15f;
        // Read back at run time: with the first angles known while compiling, an optimised build
        // folds their sine and cosine into correctly rounded constants while another build asks
        // the maths library, which can differ in the last bit; the pour magnifies that into a
        // different board, so every build must push the head the same way.
        const volatile float runTimeAngle = angle;
        const float a = runTimeAngle;
        const engine::Vec3 d = NormalizedOrZero({std::sin(a), 0, -std::cos(a)});
        HeadPush push;
        if (n >= 50) {
            if (i <= 4) {
                angle = kStartAngle;
            } else if (i <= n - 15) {
                push = {HeadPush::Kind::Force, d * 37.5f, 1};
            } else {
                push = {HeadPush::Kind::Damp, {}, 0.2f};
            }
        } else if (i <= n - 5) {
            push = {HeadPush::Kind::Force, d * 75.0f, 1};
        } else {
            push = {HeadPush::Kind::Damp, {}, 0.3f};
        }
        plan.push_back(push);
    }
    return plan;
}

engine::Routine PilesSpawnObjectManager::ISpawnObjects(TileList tiles) {
    const std::vector<HeadPush> plan = PushPlan(static_cast<int>(tiles.size()));
    for (size_t i = 0; i < tiles.size(); ++i) {
        DragableObject* tile = tiles[i].get();
        if (tile && PileHead) {
            engine::Transform& head = PileHead->transform();
            tile->InitStep2(head.position(), tile->OriginRotate, &head, 1);
        } else if (!PileHead) {
            engine::Log::Error("PilesSpawnObjectManager - no pile head; tile ", i, " not placed");
        }
        co_await engine::Wait::NextFrame();

        if (PileHead) {
            const HeadPush& push = plan[i];
            if (push.kind == HeadPush::Kind::Force)
                PileHead->AddForce(push.force);
            else if (push.kind == HeadPush::Kind::Damp)
                PileHead->SetVelocity(PileHead->velocity() * push.damp);
        }
        QorvexLibs::Vibrate::VibrateManager::Haptic(QorvexLibs::Vibrate::HapticTypes::LightImpact);
    }

    if (!Piles.empty() && Piles[0]) {
        engine::Ref<engine::GameObject> pileParent = PileParent;
        engine::Tweens::MoveTo(Piles[0]->transform(), OriginalPilePos, 0.5f)
            .Delay(0.3f)
            .OnComplete([pileParent] {
                if (pileParent) pileParent->SetActive(false);
            });
    }
    co_await engine::Wait::Seconds(0.8);
    isSpawning = false;
}
