#include "game/level/play/boosters/BurstBasketInGame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/level/play/boosters/BurstStatePanel.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/level/play/tiles/MiniBoosterObject.h"

using engine::Vec3;

void BurstBasketInGame::Start() {
    _startPos = transform().localPosition();
    const float f = FrontImage ? FrontImage->transform().localPosition().y : 0;
    const float b = BackImage ? BackImage->transform().localPosition().y : 0;
    _frontYPos = f - 0.15f;
    _yPosDistance = (f - b) / (BurstStatePanel::MaximumBurstPoints + 1);
    gameObject().SetActive(false);
}

const BurstBasketInGame::BurstBasketInfoInGame* BurstBasketInGame::LookFor(int points) const {
    if (BasketInfoList.empty()) return nullptr;
    if (points >= 1 && BasketInfoList.size() >= static_cast<size_t>(points))
        return &BasketInfoList[static_cast<size_t>(points - 1)];
    return &BasketInfoList[0];
}

void BurstBasketInGame::Repair() {
    transform().SetLocalPosition(_startPos);
    MiniClockList.clear();
    MiniLightingList.clear();
    const BurstBasketInfoInGame* look = LookFor(BurstStatePanel::CurrentBurstPoint());
    if (!look) return;
    const auto dress = [](engine::MeshRenderer* image, const std::string& sprite, Vec3 scale,
                          float z) {
        if (!image) return;
        image->texture = sprite;
        image->transform().SetLocalScale(scale);
        Vec3 p = image->transform().localPosition();
        p.z = z;
        image->transform().SetLocalPosition(p);
    };
    dress(FrontImage.get(), look->FrontSprite, look->FrontScale, look->FrontZPos);
    dress(BackImage.get(), look->BackSprite, look->BackScale, look->BackZPos);
}

void BurstBasketInGame::AddMiniBooster(DragableObject* tile, MiniBoosterType type) {
    if (!tile) return;
    if (type == MiniBoosterType::MiniLighting)
        MiniLightingList.push_back(tile);
    else if (type == MiniBoosterType::MiniClock)
        MiniClockList.push_back(tile);
    else
        return;
    tile->FixedThisPositionOnInitStep2();
    tile->InitStep2({}, tile->OriginRotate, nullptr, 1);
    if (engine::Rigidbody* r = tile->Rig()) {
        r->SetUseGravity(false);
        r->SetIsKinematic(true);
    }
    if (engine::Collider* c = tile->BoxCollider()) c->SetIsTrigger(true);
    tile->transform().SetParent(&transform(), false);
    tile->transform().SetLocalPosition({});
    tile->gameObject().SetActive(true);
    if (auto* mini = tile->GetComponent<MiniBoosterObject>(); mini && mini->Particle)
        mini->Particle->SetActive(false);
}

std::vector<engine::Ref<DragableObject>> BurstBasketInGame::AllTiles() const {
    std::vector<engine::Ref<DragableObject>> all = MiniClockList;
    all.insert(all.end(), MiniLightingList.begin(), MiniLightingList.end());
    return all;
}

engine::Routine BurstBasketInGame::IStartAnimation() {
    if (MiniClockList.empty() && MiniLightingList.empty()) co_return;
    const BurstBasketInfoInGame fallback;
    const BurstBasketInfoInGame* found = LookFor(BurstStatePanel::CurrentBurstPoint());
    const BurstBasketInfoInGame& look = found ? *found : fallback;
    for (size_t i = 0; i < std::max(MiniClockList.size(), MiniLightingList.size()); ++i) {
        const float fi = static_cast<float>(i);
        const float y = _frontYPos - _yPosDistance * (fi + 1);
        const float z = look.CenterZPos + look.CenterZDistant * fi;
        if (i < MiniClockList.size() && MiniClockList[i]) {
            MiniClockList[i]->transform().SetLocalPosition({0.4f + 0.05f * fi, y, z});
            MiniClockList[i]->transform().SetLocalEulerAngles({-180, 190 + 5 * fi, 12});
        }
        if (i < MiniLightingList.size() && MiniLightingList[i]) {
            MiniLightingList[i]->transform().SetLocalPosition({-0.4f + 0.05f * fi, y - 0.1f, z});
            MiniLightingList[i]->transform().SetLocalEulerAngles({290, 260 + 5 * fi, 270});
        }
    }
    gameObject().SetActive(true);
    transform().SetLocalPosition(_startPos);
    transform().SetLocalEulerAngles({0, 45, 0});
    engine::Tweens::LocalRotateTo(transform(), {0, 0, 0}, 1).Ease(engine::Ease::OutBack);
    // The basket swings in along a curve from its side of the screen to the middle.
    engine::Transform* t = &transform();
    const Vec3 a = transform().position();
    const Vec3 s = _startPos;
    const Vec3 b{0.4f * s.x, a.y, a.z - 0.3f * std::fabs(s.x)};
    const Vec3 c{0, a.y, a.z};
    engine::Tweens::To(
        *t, [] { return 0.0f; },
        [t, a, b, c](float u) { t->SetPosition(engine::CatmullRomPath(a, b, c, u)); }, 1.0f, 1.0f)
        .Ease(engine::Ease::OutBack);
    AudioSystem::playEffect("Basket Bonanza_1", 1);
    co_await engine::Wait::Seconds(1);

    const auto tiles = AllTiles();
    for (auto& tile : tiles)
        if (tile)
            engine::Tweens::LocalMoveZ(tile->transform(),
                                       tile->transform().localPosition().z - 0.2f, 0.4f)
                .Ease(engine::Ease::OutQuart);
    engine::Tweens::LocalMoveZ(transform(), transform().localPosition().z - 0.3f, 0.4f)
        .Ease(engine::Ease::OutQuart);
    co_await engine::Wait::Seconds(0.4f);

    AudioSystem::playEffect("Basket Bonanza_2", 1);
    engine::Tweens::LocalMoveZ(transform(), transform().localPosition().z + 0.5f, 0.2f)
        .Ease(engine::Ease::OutQuart);
    for (auto& tile : tiles) {
        if (!tile) continue;
        tile->transform().SetParent(transform().parent(), true);
        engine::Tweens::ScaleTo(tile->transform(), tile->OriginScale() * tile->TempRatio(), 0.2f);
        tile->OnContinueTrigger();
        if (engine::Collider* col = tile->BoxCollider()) col->SetIsTrigger(true);
        const Vec3 p = tile->transform().position();
        const Vec3 dir{p.x, 4, -p.z};
        const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y + dir.z * dir.z);
        const float speed = engine::Random::Shared().Range(10.0f, 15.0f);
        if (engine::Rigidbody* r = tile->Rig())
            r->SetVelocity(len < 0.00001f ? Vec3{} : dir * (speed / len));
        engine::Ref<DragableObject> ref = tile;
        engine::Tweens::DelayedCall(0.4f, [ref] {
            if (ref && ref->BoxCollider()) ref->BoxCollider()->SetIsTrigger(false);
        }).Clock(engine::TweenClock::Real);
        engine::Tweens::LocalRotateTo(tile->transform(), tile->OriginRotate, 1.8f).Delay(0.5f);
        if (auto* mini = tile->GetComponent<MiniBoosterObject>(); mini && mini->Particle)
            mini->Particle->SetActive(true);
    }
    co_await engine::Wait::Seconds(0.5f);

    AudioSystem::playEffect("Basket Bonanza_3", 1);
    engine::Tweens::LocalRotateTo(transform(), {0, 45, 0}, 1.5f).Ease(engine::Ease::OutBack);
    engine::Ref<engine::GameObject> self(&gameObject());
    Vec3 away = transform().position();
    away.x = 6;
    engine::Tweens::MoveTo(transform(), away, 1.5f).Ease(engine::Ease::OutBack).OnComplete([self] {
        if (self) self->SetActive(false);
    });
    co_await engine::Wait::Seconds(1);
}
