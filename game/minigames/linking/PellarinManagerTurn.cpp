// The board controller's turn after a release or a booster: the dots leave one after another,
// a small copy of each flies to its goal card and counts it down on arrival, the dots above
// each gap fall, new dots drop in from above, and the turn ends with the level's end check.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/minigames/linking/CollectibleObject.h"
#include "game/minigames/linking/DefaultBall.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/MechanicFactory.h"
#include "game/minigames/linking/MiniBallController.h"
#include "game/minigames/linking/NewUIListBooster.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SoundMusicManager.h"
#include "game/minigames/linking/config.h"

using PellarinMatch3Kit::TileType;

namespace {

using engine::Ref;
using engine::Vec3;

// Removes one dot from a dot list, by identity.
void Drop(std::vector<Ref<DefaultBall>>& list, const DefaultBall* dot) {
    std::erase_if(list, [dot](const Ref<DefaultBall>& d) { return d.get() == dot; });
}

}  // namespace

float PellarinManager::WorldUnit() const {
    const GameUIManager* ui = m_GameUIManager.get();
    if (ui && ui->boardView) return ui->boardView->lossyScale().x;
    return 1;
}

void PellarinManager::RemovePath(const std::vector<Ref<DefaultBall>>& dots,
                                 const std::vector<engine::Vec2>& cells) {
    isAction = true;
    removeListHolder(dots);
    downLineDots(cells, m_DelayTimeBreakDot * static_cast<float>(dots.size()) + 0.2f, true);
}

void PellarinManager::removeListHolder(const std::vector<Ref<DefaultBall>>& dots) {
    for (size_t i = 0; i < dots.size(); ++i) {
        DefaultBall* dot = dots[i].get();
        if (!dot) continue;
        Drop(m_ListBall, dot);
        if (i == 0) {
            RemoveDot(dot);
            continue;
        }
        Ref<DefaultBall> keep = dots[i];
        engine::Tweens::DelayedCall(this, m_DelayTimeBreakDot * static_cast<float>(i),
                                    [this, keep] {
                                        if (DefaultBall* d = keep.get()) RemoveDot(d);
                                    });
    }
}

void PellarinManager::RemoveDot(DefaultBall* dot) {
    if (!dot) return;
    SoundMusicManager::playSoundCleanADot(1);
    SoundMusicManager::playVibrateMedium();
    const int id = dot->id;
    playParticalBreakDot(dot);
    const float delay = engine::Random::Shared().Range(0.2f, 0.6f);
    GameUIManager* ui = m_GameUIManager.get();
    if (m_CurrentLevelDesign.allBallNeed > 0 && id <= 9 && id != -1 && ui && ui->getBallGoal(-1))
        particalMiniBallAction(dot, delay, -1, [this] { AddBallCount(-1, 0); });
    for (size_t g = 0; g < m_CurrentLevelDesign.typeBall.size(); ++g) {
        const TypeBallCount& goal = m_CurrentLevelDesign.typeBall[g];
        if (goal.id != id || goal.count <= 0) continue;
        if (!ui || !ui->getBallGoal(id)) continue;
        particalMiniBallAction(dot, delay, id, [this, g] {
            if (g >= m_CurrentLevelDesign.typeBall.size()) return;
            TypeBallCount& entry = m_CurrentLevelDesign.typeBall[g];
            entry.count -= 1;
            if (GameUIManager* screen = m_GameUIManager.get())
                screen->UpdateBallGoal(entry.id, entry.count, 0);
        });
    }
}

void PellarinManager::playParticalBreakDot(DefaultBall* dot) {
    engine::GameObject* go = &dot->gameObject();
    dot->turnOffHint();
    dot->SequenceHint.Kill(false);
    engine::Tweens::Kill(&dot->transform());
    engine::Tweens::ScaleTo(dot->transform(), 0.f, 0.1f)
        .Ease(engine::Ease::InCirc)
        .OnComplete([this, dot, go] {
            const int id = dot->id;
            GPoolManager::Template effect;
            if (id < 10)
                effect = m_ExplosionParticle;
            else if (MechanicFactory* f = mechanicFactory.get())
                effect = f->GetMechanicParticle(id);
            if (effect) {
                if (engine::GameObject* fx =
                        GPoolManager::instance()->Spawn(effect, m_ParentBall.get())) {
                    fx->transform().SetPosition(dot->transform().position());
                    // A ring of the dot's colour that widens and fades.
                    fx->transform().SetLocalScale({0.6f, 0.6f, 0.6f});
                    engine::Tweens::ScaleTo(fx->transform(), 1.4f, 0.3f)
                        .Ease(engine::Ease::OutSine);
                    for (auto* image : fx->GetComponentsInChildren<engine::ui::Image>()) {
                        image->color =
                            id < 10 ? engine::Color{dot->color.r, dot->color.g, dot->color.b, 0.8f}
                                    : engine::Color{1, 1, 1, 0.8f};
                        engine::Tweens::To(
                            image, [image] { return image->color.a; },
                            [image](float a) { image->color.a = a; }, 0.f, 0.3f);
                    }
                    Ref<engine::GameObject> keep(fx);
                    engine::Tweens::DelayedCall(this, 3.f, [keep] {
                        if (engine::GameObject* f = keep.get())
                            GPoolManager::instance()->Despawn(f);
                    });
                }
            }
            if (dot->collectObject) {
                GPoolManager::instance()->Despawn(dot->collectObject.get());
                dot->collectObject = nullptr;
            }
            GPoolManager::instance()->Despawn(go);
        });
}

void PellarinManager::particalMiniBallAction(DefaultBall* dot, float delay, int cardId,
                                             std::function<void()> arrived) {
    const int id = dot->id;
    const bool colour = id < 10;
    GPoolManager::Template tmpl;
    if (colour) {
        if (!m_ListMiniBall.empty()) tmpl = m_ListMiniBall[0];
    } else if (MechanicFactory* f = mechanicFactory.get()) {
        tmpl = f->GetMechanicGoalParticle(id);
    }
    GameUIManager* ui = m_GameUIManager.get();
    Ref<engine::Transform> card(ui ? ui->getBallGoal(cardId) : nullptr);
    if (!tmpl || !card) return;
    engine::Transform* parent =
        colour ? (m_TopLevel ? m_TopLevel.get() : m_ParentBall.get()) : m_ParentBall.get();
    engine::GameObject* mini = GPoolManager::instance()->Spawn(tmpl, parent);
    if (!mini) return;
    engine::Transform& t = mini->transform();
    const Vec3 start = dot->transform().position();
    t.SetPosition(start);
    const float unit = WorldUnit();
    engine::Transform* body = t.childCount() > 0 ? t.GetChild(0) : nullptr;
    if (colour) {
        if (body) {
            const float s = 0.9f * (m_ParentBall ? m_ParentBall->localScale().x : 1.f);
            body->SetLocalScale({s, s, s});
            if (auto* image = body->gameObject().GetComponent<engine::ui::Image>())
                image->sprite = dot->GetSprite();
        }
        if (auto* c = mini->GetComponent<MiniBallController>())
            c->play(dot->color, dot->GetSprite());
    } else {
        t.SetLocalScale({0.72f, 0.72f, 0.72f});
        engine::Tweens::ScaleTo(t, 0.82f, 0.25f).Ease(engine::Ease::OutSine);
        if (body && body->childCount() > 0) {
            engine::Transform& shade = *body->GetChild(0);
            shade.SetLocalPosition({0, -0.1f, 0});
            if (auto* image = shade.gameObject().GetComponent<engine::ui::Image>()) {
                image->color.a = 0.25f;
                engine::Tweens::To(
                    image, [image] { return image->color.a; },
                    [image](float a) { image->color.a = a; }, 0.4f, 0.25f)
                    .Ease(engine::Ease::OutSine);
            }
            engine::Tweens::LocalMoveY(shade, -0.25f, 0.25f).Ease(engine::Ease::OutSine);
        }
    }
    const int w = engine::Random::Shared().Range(5, 10);
    const int h = engine::Random::Shared().Range(-4, 4);
    const Vec3 aside =
        start + Vec3{0.2f * static_cast<float>(w) * unit, 0.2f * static_cast<float>(h) * unit, 0};
    const Vec3 bend{0.5f * unit, 0.5f * unit, 0};
    Ref<engine::GameObject> keep(mini);
    auto& flight = engine::Tweens::Sequence();
    flight.AppendInterval(colour ? 0.f : 0.1f);
    flight.Append(engine::Tweens::MoveTo(t, aside, delay + (colour ? 0.15f : 0.f)));
    flight.Append(engine::Tweens::PathTo(
                      t,
                      [card, bend](Vec3 from) {
                          const Vec3 to = card ? card->position() : from;
                          return std::vector<Vec3>{from, from + bend, to};
                      },
                      0.5f)
                      .Ease(engine::Ease::OutSine));
    if (body) flight.Join(engine::Tweens::ScaleTo(*body, 0.7f, 0.5f).Ease(engine::Ease::OutSine));
    ++miniDotsInFlight_;
    flight.AppendCallback([this, keep, card, arrived = std::move(arrived)] {
        if (engine::Transform* c = card.get()) {
            auto& punch = engine::Tweens::Sequence();
            punch.Append(engine::Tweens::ScaleTo(*c, 1.1f, 0.05f))
                .Append(engine::Tweens::ScaleTo(*c, 1.f, 0.05f));
            if (goalCardParticle)
                if (engine::GameObject* fx = GPoolManager::instance()->Spawn(goalCardParticle, c))
                    if (auto* rt = fx->rectTransform()) rt->SetAnchoredPosition({0, 0});
        }
        if (engine::GameObject* m = keep.get()) GPoolManager::instance()->Despawn(m);
        if (arrived) arrived();
        if (miniDotsInFlight_ > 0) --miniDotsInFlight_;
        if (miniDotsInFlight_ == 0 && endCheckWaits_ && !isAction) {
            endCheckWaits_ = false;
            CheckGameEnd();
        }
    });
}

void PellarinManager::downLineDots(std::vector<engine::Vec2> cells, float delayTime,
                                   bool checkCollectibleObj) {
    engine::Tweens::DelayedCall(this, delayTime, [this, cells, checkCollectibleObj] {
        const int H = boardHeight;
        // The dots above each gap, each taken once.
        std::vector<Ref<DefaultBall>> falling;
        for (const auto& c : cells) {
            const int cx = static_cast<int>(c.x), cy = static_cast<int>(c.y);
            for (const auto& d : m_ListBall) {
                if (!d || d->x != cx || d->y <= cy) continue;
                if (std::find(falling.begin(), falling.end(), d) == falling.end())
                    falling.push_back(d);
            }
        }
        // One new dot per removed cell, entering above the board.
        std::vector<Ref<DefaultBall>> fresh;
        for (const auto& c : cells) {
            DefaultBall* dot = RandomWithProb();
            if (!dot) continue;
            const int cx = static_cast<int>(c.x), cy = static_cast<int>(c.y);
            dot->transform().SetLocalPosition(
                {(cx - widthDistance) * widthDistanceScaleRatio,
                 (kEntryRow - heightDistance) * heightDistanceScaleRatio, 0});
            dot->SetPosition(cx, cy);
            m_ListBall.emplace_back(dot);
            fresh.emplace_back(dot);
        }
        const auto& asset = boardAsset;
        if (asset && asset->IsDropCollectible && !fresh.empty()) {
            const int r = engine::Random::Shared().Range(0, 100);
            if (r < asset->CollectibleDropPercent &&
                spawnedCollectibleQuantity < goalCollectibleQuantity) {
                const size_t i = static_cast<size_t>(
                    engine::Random::Shared().Range(0, static_cast<int>(fresh.size())));
                MechanicFactory* f = mechanicFactory.get();
                DefaultBall* piece =
                    f ? f->CreateCollectibleObj(PellarinMatch3Kit::CollectibleType::Donut,
                                                m_ParentBall.get())
                      : nullptr;
                if (piece) {
                    DefaultBall* replaced = fresh[i].get();
                    piece->transform().SetLocalPosition(replaced->transform().localPosition());
                    piece->SetPosition(replaced->x, replaced->y);
                    ++spawnedCollectibleQuantity;
                    std::replace(m_ListBall.begin(), m_ListBall.end(), fresh[i],
                                 Ref<DefaultBall>(piece));
                    GPoolManager::instance()->Despawn(&replaced->gameObject());
                    fresh[i] = piece;
                }
            }
        }
        // The lowest gap of each column, in column order.
        std::vector<std::pair<int, int>> lowest;
        for (int col = 0; col < boardWidth; ++col) {
            int y0 = -1;
            for (const auto& c : cells)
                if (static_cast<int>(c.x) == col && (y0 < 0 || static_cast<int>(c.y) < y0))
                    y0 = static_cast<int>(c.y);
            if (y0 >= 0) lowest.emplace_back(col, y0);
        }
        for (const auto& [x, y0] : lowest) {
            std::vector<Ref<DefaultBall>> column;
            for (const auto& d : falling)
                if (d && d->x == x) column.push_back(d);
            std::stable_sort(
                column.begin(), column.end(),
                [](const Ref<DefaultBall>& a, const Ref<DefaultBall>& b) { return a->y < b->y; });
            for (const auto& d : fresh)
                if (d && d->x == x) column.push_back(d);
            (void)H;
            animationDown(x, y0, std::move(column));
        }
        if (checkCollectibleObj)
            engine::Tweens::DelayedCall(this, 0.4f, [this] { CheckAndRemoveCollectibleObj(); });
        const bool done = CheckBallsDone();
        engine::Tweens::DelayedCall(this, done ? 0.6f : 1.05f, [this] { EndOfTurn(); });
    });
}

void PellarinManager::animationDown(int x, int y0, std::vector<Ref<DefaultBall>> dots) {
    const int H = boardHeight;
    for (int k = 0; y0 + k < H && k < static_cast<int>(dots.size()); ++k)
        if (DefaultBall* d = dots[static_cast<size_t>(k)].get()) d->SetPosition(x, y0 + k);
    engine::Tweens::DelayedCall(this, 0.1f, [this, x, y0, H, dots] {
        for (int k = 0; y0 + k < H && k < static_cast<int>(dots.size()); ++k) {
            DefaultBall* d = dots[static_cast<size_t>(k)].get();
            if (!d) continue;
            engine::Transform& t = d->transform();
            const Vec3 low{(x - widthDistance) * widthDistanceScaleRatio,
                           (y0 + k - heightDistance - 0.2f) * heightDistanceScaleRatio, 0};
            const float bounce = 0.2f * heightDistanceScaleRatio;
            auto& fall = engine::Tweens::Sequence();
            fall.Append(engine::Tweens::LocalMoveTo(t, low, 0.3f))
                .Append(engine::Tweens::LocalMoveTo(t, low + Vec3{0, bounce, 0}, 0.3f));
        }
    });
}

void PellarinManager::EndOfTurn() {
    CloseBoosterTutorialIfPlayed();
    m_BoosterState = BoosterState::None;
    config::FirstTutBooster = false;
    if (NewUIListBooster* bar = m_NewUIListBooster.get()) bar->checkDeselect();
    CountDownToHint = kStartHintSeconds;
    // While set, a collectible cycle runs and its own turn end makes the check.
    if (isAction) return;
    // A booster's fall comes 0.2 s after its last break, so a mini dot can still be on its way;
    // the check waits for it, or a goal met by that dot would go unnoticed until the next turn.
    if (miniDotsInFlight_ > 0) {
        endCheckWaits_ = true;
        return;
    }
    endCheckWaits_ = false;
    CheckGameEnd();
}

void PellarinManager::CheckAndRemoveCollectibleObj() {
    std::vector<Ref<DefaultBall>> leaving;
    for (const auto& d : m_ListBall)
        if (d && d->tileType == TileType::Collectible && d->y == 0) leaving.push_back(d);
    if (leaving.empty()) {
        isAction = false;
        return;
    }
    isAction = true;
    std::vector<engine::Vec2> cells;
    for (const auto& d : leaving)
        cells.push_back({static_cast<float>(d->x), static_cast<float>(d->y)});
    engine::Tweens::DelayedCall(this, 0.1f, [this, leaving, cells] {
        isAction = true;
        removeListHolder(leaving);
        downLineDots(cells, m_DelayTimeBreakDot * static_cast<float>(leaving.size()) + 0.2f, true);
    });
}

void PellarinManager::ForceRemoveADotPlusStart(DefaultBall* dot, float delay,
                                               float delayTimeBeforeBreakDot) {
    if (!dot) return;
    m_ListVector2Dots.push_back({static_cast<float>(dot->x), static_cast<float>(dot->y)});
    Ref<DefaultBall> keep(dot);
    auto leave = [this, keep, delay] {
        isAction = true;
        DefaultBall* d = keep.get();
        if (!d) return;
        Drop(m_ListBall, d);
        if (delay <= 0) {
            RemoveDot(d);
            return;
        }
        engine::Tweens::DelayedCall(this, delay, [this, keep] {
            if (DefaultBall* b = keep.get()) RemoveDot(b);
        });
    };
    if (delayTimeBeforeBreakDot <= 0)
        leave();
    else
        engine::Tweens::DelayedCall(this, delayTimeBeforeBreakDot, leave);
}

void PellarinManager::ForceRemoveDotsPlusComplete(float delay) {
    std::vector<engine::Vec2> cells = std::move(m_ListVector2Dots);
    m_ListVector2Dots.clear();
    downLineDots(std::move(cells), delay, true);
}

bool PellarinManager::CheckBallsDone() const {
    for (const auto& goal : m_CurrentLevelDesign.typeBall)
        if (goal.count >= 1) return false;
    return m_CurrentLevelDesign.allBallNeed < 1;
}

void PellarinManager::CheckGameEnd() {
    if (isGameOver) return;
    const bool met = CheckBallsDone();
    if (moveCount < 1 && !met) {
        isGameOver = true;
        if (onOutOfMoves) onOutOfMoves();
    } else if (met) {
        isGameOver = true;
        turnOffListHolder(m_ListBallHolder);
        if (onGoalsMet) onGoalsMet();
    }
    if (!isGameOver && CheckNoAvailableMove()) {
        engine::Log::Info("PellarinManager - no move left: reshuffle");
        shuffleMap1();
        engine::Tweens::DelayedCall(this, 0.5f, [this] {
            shuffleMap2(m_CurrentLevelDesign, [this] { Set3DotsMatchable(); });
        });
    }
}
