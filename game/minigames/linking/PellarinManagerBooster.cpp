// The board controller's boosters: the hammer clears one dot, the broom a row, the fan every dot
// of one colour, the shuffle draws new colours. A booster spends no move; its dots count for the
// goals like a path's.
#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/linking/DefaultBall.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/LogicShowPopup.h"
#include "game/minigames/linking/NewUIListBooster.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/PopupController.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/SoundMusicManager.h"
#include "game/minigames/linking/TutorialBoosterPopup.h"
#include "game/minigames/linking/config.h"

using engine::Vec3;
using BoosterType = GameBooster::BoosterType;

// Turns a chosen booster into a timed effect on the board. setBoosterState arms a kind; useBooster
// disarms it, starts the matching Play method and takes one from the player's stock. A Play method
// raises isAction and runs two things side by side: a pooled object with its own tweens, and
// delayed calls that change the dots. Hammer, broom and fan hand over to
// ForceRemoveDotsPlusComplete at the end, while the shuffle lowers isAction itself. The last
// methods open and close the tutorials that introduce the boosters.
void PellarinManager::setBoosterState(BoosterType type) {
    switch (type) {
        case BoosterType::Shuffle: m_BoosterState = BoosterState::Shuffle; break;
        case BoosterType::Hammer: m_BoosterState = BoosterState::Hammer; break;
        case BoosterType::Broom: m_BoosterState = BoosterState::Broom; break;
        case BoosterType::Fan: m_BoosterState = BoosterState::Fan; break;
        // None does not disarm: the state armed before stays in place.
        default: break;
    }
    engine::Log::Info("set:", GameBooster::getType(type));
}

// Reverse of the mapping in setBoosterState, needed because the board holds a BoosterState while
// the player's stock is counted by BoosterType.
BoosterType PellarinManager::KindOf(BoosterState state) {
    switch (state) {
        case BoosterState::Hammer: return BoosterType::Hammer;
        case BoosterState::Broom: return BoosterType::Broom;
        case BoosterState::Shuffle: return BoosterType::Shuffle;
        case BoosterState::Fan: return BoosterType::Fan;
        default: return BoosterType::None;
    }
}

void PellarinManager::useBooster(DefaultBall* dot, BoosterState state) {
    // A dot that boosters do not affect leaves everything as it was: the booster stays armed and
    // none is spent.
    if (dot && !dot->isAffectedByBooster) return;
    // The parameter is a copy, so the switch and KindOf still see the kind after the member is
    // cleared. A null dot with hammer, broom or fan therefore disarms the booster without spending
    // it.
    m_BoosterState = BoosterState::None;
    switch (state) {
        case BoosterState::Hammer:
            if (!dot) return;
            PlayHammer(dot);
            break;
        case BoosterState::Broom:
            if (!dot) return;
            PlayBroom(dot);
            break;
        case BoosterState::Fan:
            if (!dot) return;
            PlayFan(dot);
            break;
        case BoosterState::Shuffle: PlayShuffle(); break;
        case BoosterState::None: return;
    }
    // Reached only once a Play method has been started, because the null-dot and None cases return
    // above. The count drops at once, while the effect is still running.
    Pellarin::CurrentUserData().IncreaseBooster(KindOf(state), -1);
    RefreshBooster();
}

void PellarinManager::RefreshBooster() {
    if (!m_GameUIManager) return;
    if (NewUIListBooster* bar = m_NewUIListBooster.get()) bar->updateUIAllBooster();
}

// A null result costs only the picture: the callers skip their tweens, but the delayed calls that
// change the board run anyway.
engine::GameObject* PellarinManager::SpawnBoosterObject(const GPoolManager::Template& t) {
    if (!t) return nullptr;
    return GPoolManager::instance()->Spawn(t, m_ParentBall.get());
}

// The picture takes 1.4 s (0.4 grow, 0.3 strike, 0.3 back, 0.4 shrink), yet the dot goes at 0.7 s,
// so the hammer is still swinging back while the board moves on.
void PellarinManager::PlayHammer(DefaultBall* dot) {
    isAction = true;
    if (engine::GameObject* hammer = SpawnBoosterObject(m_HammerTemplate)) {
        engine::Transform& t = hammer->transform();
        const Vec3 p = dot->transform().localPosition();
        // Position, scale and angle are all set, since a pooled object may still carry values from
        // an earlier use.
        t.SetLocalPosition({p.x + 1, p.y, 0});
        t.SetLocalScale({0, 0, 0});
        t.SetLocalEulerAngles({0, 0, 0});
        engine::Ref<engine::GameObject> keep(hammer);
        auto& strike = engine::Tweens::Sequence();
        strike.Append(engine::Tweens::ScaleTo(t, 1.f, 0.4f))
            .Append(engine::Tweens::LocalRotateTo(t, {0, 0, 90}, 0.3f))
            .Append(engine::Tweens::LocalRotateTo(t, {0, 0, 0}, 0.3f))
            .Append(engine::Tweens::ScaleTo(t, 0.f, 0.4f))
            .AppendCallback([keep] {
                if (engine::GameObject* h = keep.get()) GPoolManager::instance()->Despawn(h);
            });
    }
    SoundMusicManager::playVibrateStrong();
    // The strike ends at 0.7 s: its dot's cell is recorded before the fall is asked for.
    engine::Ref<DefaultBall> keep(dot);
    // The Ref is tested when the delay ends. If the dot is gone by then, the completion call still
    // runs, so the sequence is not left half done.
    engine::Tweens::DelayedCall(this, 0.7f, [this, keep] {
        if (DefaultBall* d = keep.get()) ForceRemoveADotPlusStart(d, 0, 0);
        ForceRemoveDotsPlusComplete(0.2f);
    });
}

// Clears the dots that share the tapped dot's y, leaving out those that boosters do not affect.
void PellarinManager::PlayBroom(DefaultBall* dot) {
    isAction = true;
    std::vector<engine::Ref<DefaultBall>> row;
    for (const auto& d : m_ListBall)
        if (d && d->isAffectedByBooster && d->y == dot->y) row.push_back(d);
    // Left to right, the way the broom travels, so the removals are requested in column order.
    std::stable_sort(row.begin(), row.end(),
                     [](const auto& a, const auto& b) { return a->x < b->x; });
    SoundMusicManager::playVibrateStrong();
    SoundMusicManager::playSoundUseBroomBooster(1);
    if (engine::GameObject* broom = SpawnBoosterObject(m_BroomTemplate)) {
        engine::Transform& t = broom->transform();
        t.SetLocalPosition({-1 - widthDistance, dot->transform().localPosition().y + 0.2f, 0});
        t.SetLocalScale({0, 0, 0});
        engine::Ref<engine::GameObject> keep(broom);
        auto& sweep = engine::Tweens::Sequence();
        sweep.Append(engine::Tweens::ScaleTo(t, 1.f, 0.4f))
            .Append(engine::Tweens::LocalMoveX(t, t.localPosition().x + 13.5f, 2.2f))
            .AppendCallback([keep] {
                if (engine::GameObject* b = keep.get()) GPoolManager::instance()->Despawn(b);
            });
    }
    // Column 0 gets 0.3, column 1 gets 0.4 and column 6 gets 0.9, so the removals follow the broom
    // across the row.
    for (const auto& d : row)
        ForceRemoveADotPlusStart(d.get(), 0.1f * static_cast<float>(d->x) + 0.3f, 0.1f);
    const int W = boardAsset ? boardAsset->Width : -1;
    // Matches the two numbers given to the last column, added up: with a width of 7 that column
    // has 0.9 + 0.1 = 1.0, and here 6 * 0.1 + 0.4 = 1.0. Without a board asset the wait is 0.9,
    // the value for a width of 6. Change this together with the loop above.
    const float after = W >= 0 ? static_cast<float>(W - 1) * 0.1f + 0.4f : 0.9f;
    engine::Tweens::DelayedCall(this, after, [this] { ForceRemoveDotsPlusComplete(0.2f); });
}

void PellarinManager::PlayFan(DefaultBall* dot) {
    isAction = true;
    // The matching dots are gathered before any removal is requested, so the later loop does not
    // walk m_ListBall while removals are being started.
    std::vector<engine::Ref<DefaultBall>> colour;
    for (const auto& d : m_ListBall)
        if (d && d->id == dot->id) colour.push_back(d);
    SoundMusicManager::playVibrateStrong();
    if (engine::GameObject* fan = SpawnBoosterObject(m_FanTemplate)) {
        engine::Transform& t = fan->transform();
        t.SetPosition(dot->transform().position());
        t.SetLocalScale({0, 0, 0});
        engine::Ref<engine::GameObject> keep(fan);
        // The spin starts only when the fan has reached full size, and it repeats without end, one
        // turn each half second.
        engine::Tweens::ScaleTo(t, 1.f, 0.4f).OnComplete([&t] {
            SoundMusicManager::playSoundUseFanBooster(1);
            // Shared by the getter and setter lambdas, which outlive this callback; a local float
            // would be gone by the first tween step.
            auto angle = std::make_shared<float>(0.f);
            engine::Tweens::To(
                &t, [angle] { return *angle; },
                [&t, angle](float a) {
                    *angle = a;
                    t.SetLocalEulerAngles({0, 0, a});
                },
                -360.f, 0.5f)
                .Ease(engine::Ease::Linear)
                .Loops(-1);
        });
        // Runs from 1.2 s to 1.7 s, well after the growth has ended at 0.4 s, so the two scale
        // tweens do not overlap.
        engine::Tweens::ScaleTo(t, 0.f, 0.5f)
            .Delay(1.2f)
            .Ease(engine::Ease::InSine)
            .OnComplete([&t, keep] {
                if (!keep) return;
                // The endless spin has to be stopped before the object goes back to the pool, or
                // it would go on turning the next time it is spawned.
                engine::Tweens::Kill(&t);
                GPoolManager::instance()->Despawn(keep.get());
            });
    }
    // 0.6 + 0.1 gives the 0.7 s after which the completion call below runs.
    for (const auto& d : colour) ForceRemoveADotPlusStart(d.get(), 0.6f, 0.1f);
    engine::Tweens::DelayedCall(this, 0.7f, [this] { ForceRemoveDotsPlusComplete(0.2f); });
}

void PellarinManager::PlayShuffle() {
    isAction = true;
    SoundMusicManager::playVibrateStrong();
    GameUIManager* ui = m_GameUIManager.get();
    if (engine::GameObject* object = SpawnBoosterObject(m_ShuffleTemplate)) {
        // Its path is in the camera's world: the board view's space.
        if (ui && ui->boardView) object->transform().SetParent(ui->boardView.get(), false);
        engine::Transform& t = object->transform();
        t.SetLocalPosition({-7, 0, 0});
        t.SetLocalEulerAngles({0, 0, 0});
        engine::Ref<engine::GameObject> keep(object);
        auto& pass = engine::Tweens::Sequence();
        // Comes in for 0.7 s, tilts twice for 0.2 s each and leaves for 0.7 s. The board steps
        // below match this by number only: 1.1 s is the start of the exit and 1.8 s its end.
        pass.Append(engine::Tweens::LocalMoveTo(t, {0, 0, 0}, 0.7f))
            .Append(engine::Tweens::LocalRotateTo(t, {0, 0, -45}, 0.2f))
            .Append(engine::Tweens::LocalRotateTo(t, {0, 0, 90}, 0.2f))
            .Append(engine::Tweens::LocalMoveTo(t, {7, 0, 0}, 0.7f))
            .AppendCallback([keep] {
                if (engine::GameObject* o = keep.get()) GPoolManager::instance()->Despawn(o);
            });
    }
    // The board's steps run on their own clock so a missing object changes nothing.
    engine::Tweens::DelayedCall(this, 1.1f, [this] {
        SoundMusicManager::playSoundUseShuffleBooster(1);
        // The old dots shrink for 0.5 s, from 1.1 s to 1.6 s, so they have vanished before the
        // swap at 1.8 s.
        shuffleMap1();
    });
    engine::Tweens::DelayedCall(this, 1.8f, [this] {
        shuffleMap2(m_CurrentLevelDesign, [this] { Set3DotsMatchable(); });
        // Must come before FirstTutBooster is cleared below, because that flag is part of its
        // test.
        CloseBoosterTutorialIfPlayed();
        isAction = false;
        m_BoosterState = BoosterState::None;
        config::FirstTutBooster = false;
        if (NewUIListBooster* bar = m_NewUIListBooster.get()) bar->checkDeselect();
    });
}

// Opens the tutorial tied to this level unless the save already lists the level: 5 opens the
// broom's, but nothing if 5 is in the list. The list is only read here, not extended.
void PellarinManager::CheckBoosterTutorial(int level) {
    GameUIManager* ui = m_GameUIManager.get();
    LogicShowPopup* logic = ui ? ui->m_LogicShowPopup.get() : nullptr;
    if (!logic) return;
    const std::vector<int> shown = Pellarin::SaveGameManager::instance()->getLevelTutorial();
    if (std::find(shown.begin(), shown.end(), level) != shown.end()) return;
    switch (level) {
        case 2: logic->openTutorialHammer(); break;
        case 5: logic->openTutorialBroom(); break;
        case 10: logic->openTutorialShuffle(); break;
        case 20: logic->openTutorialFan(); break;
        default: break;
    }
}

void PellarinManager::CloseBoosterTutorialIfPlayed() {
    if (config::Tutorial && config::FirstTutBooster) CloseBoosterTutorial();
}

void PellarinManager::CloseBoosterTutorial() {
    // Only an open tutorial sets the flag.
    if (!config::Tutorial) return;
    // The cast gives null for a missing popup as well as for one of another type, so a single test
    // covers both.
    auto* tutorial = dynamic_cast<TutorialBoosterPopup*>(
        PopupController::instance()->GetPopup(PopupController::PopupName::TutorialBooster));
    if (tutorial && tutorial->gameObject().activeSelf()) tutorial->close();
}
