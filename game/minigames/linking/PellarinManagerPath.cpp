// The board controller's input: the per-frame step, the path of one colour and its lines.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/minigames/linking/DefaultBall.h"
#include "game/minigames/linking/GameUIManager.h"
#include "game/minigames/linking/MathOkel.h"
#include "game/minigames/linking/NewUIListBooster.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SoundMusicManager.h"
#include "game/minigames/linking/config.h"

namespace {

// The colour of a line's picture: the sprite of its first child.
void TintLine(engine::GameObject& line, engine::Color color) {
    engine::Transform& t = line.transform();
    if (t.childCount() == 0) return;
    if (auto* image = t.GetChild(0)->gameObject().GetComponent<engine::ui::Image>())
        image->color = color;
}

bool InPath(const std::vector<engine::Ref<DefaultBall>>& path, const DefaultBall& dot) {
    for (const auto& d : path)
        if (d && *d == dot) return true;
    return false;
}

}  // namespace

bool PellarinManager::IsNeighbour(const DefaultBall& a, const DefaultBall& b) {
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    if (std::abs(dx) > 1) return false;
    return std::sqrt(static_cast<float>(dx * dx + dy * dy)) <= 1.4242135f;
}

float PellarinManager::StepAngle(int dx, int dy) {
    if (dx == 0) return dy > 0 ? 90.f : -90.f;
    if (dy == 0) return dx > 0 ? 0.f : 180.f;
    if (dx > 0) return dy > 0 ? 45.f : -45.f;
    return dy > 0 ? 135.f : 225.f;
}

engine::Vec3 PellarinManager::ViewPoint(engine::Vec2 screen) const {
    const engine::Vec3 p{screen.x, screen.y, 0};
    const GameUIManager* ui = m_GameUIManager.get();
    if (ui && ui->boardView) return ui->boardView->InverseTransformPoint(p);
    return p;
}

engine::Vec3 PellarinManager::ViewPointOf(const engine::Transform& t) const {
    const GameUIManager* ui = m_GameUIManager.get();
    if (ui && ui->boardView) return ui->boardView->InverseTransformPoint(t.position());
    return t.position();
}

DefaultBall* PellarinManager::DotAt(engine::Vec2 screen) const {
    // The board camera looks straight along z, so its ray through the point has no x-y part:
    // the cast asks which dot holds the point.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Raycast(screen, {0, 0}, kRayLength, rayCastMask);
    if (!hit) return nullptr;
    return hit.collider->gameObject().GetComponent<DefaultBall>();
}

void PellarinManager::init() {
    isAction = false;
    m_Count = -1;
    mouseState = MouseState::NONE;
    m_CurrentID = -1;
    CountDownToHint = kStartHintSeconds;
    ReturnLines();
}

void PellarinManager::Update() {
    const engine::Vec3 pointer = engine::Input::mousePosition();
    const engine::Vec2 screen{pointer.x, pointer.y};
    if (engine::Input::GetMouseButtonDown(0) && mouseState != MouseState::DRAG) {
        if (DefaultBall* dot = DotAt(screen)) {
            if (m_BoosterState == BoosterState::None)
                tapFirstDot(dot);
            else
                useBooster(dot, m_BoosterState);
        } else {
            if (!config::Tutorial) {
                if (m_BoosterState != BoosterState::None) m_BoosterState = BoosterState::None;
                config::FirstTutBooster = false;
            }
            if (NewUIListBooster* bar = m_NewUIListBooster.get()) bar->checkDeselect();
        }
    }
    if (engine::Input::GetMouseButtonUp(0) && mouseState == MouseState::DRAG) finishMatch();
    if (mouseState == MouseState::DRAG && !isAction && moveCount > 0) {
        drawLineNotDot(screen);
        if (DefaultBall* dot = DotAt(screen)) {
            CountDownToHint = -1;
            if (!InPath(m_ListBallHolder, *dot)) {
                if (dot->id == m_CurrentID && !m_ListBallHolder.empty() &&
                    m_ListBallHolder.back() && IsNeighbour(*m_ListBallHolder.back(), *dot))
                    tapNextDot(dot);
            } else if (m_Count > 0 && dot->id == m_CurrentID && m_ListBallHolder.size() >= 2 &&
                       m_ListBallHolder[m_ListBallHolder.size() - 2].get() == dot) {
                backLastDot();
            }
        }
    }
    // The idle hint: once per idle period, 5 s after the last reset, only at rest.
    const GameUIManager* ui = m_GameUIManager.get();
    if ((ui && !ui->gameObject().activeInHierarchy()) || isAction || isGameOver) {
        stopHint();
    } else if (CountDownToHint >= 0) {
        CountDownToHint -= engine::Time::deltaTime();
        if (CountDownToHint < 0) {
            hint();
            CountDownToHint = -1;
        }
    }
}

void PellarinManager::tapFirstDot(DefaultBall* dot) {
    if (!dot || !dot->isClickable || isGameOver || config::IsPopup) return;
    GameUIManager* ui = m_GameUIManager.get();
    if (ui && !ui->gameObject().activeInHierarchy()) return;
    CountDownToHint = -1;
    stopHint();
    mouseState = MouseState::DRAG;
    m_ListBallHolder.clear();
    m_ListBallHolder.emplace_back(dot);
    m_Count = 0;
    m_CurrentID = dot->id;
    SoundMusicManager::playVibrateMedium();
    SoundMusicManager::playSoundTapDot(m_Count, 1);
    dot->turnOn();
    lineColor = dot->color;
}

void PellarinManager::tapNextDot(DefaultBall* dot) {
    if (!dot || isGameOver || !dot->isConnected) return;
    if (lineNotDot) lineNotDot->SetActive(false);
    if (DefaultBall* last = m_ListBallHolder.back().get()) drawLineWithDot(*last, *dot);
    m_Count += 1;
    SoundMusicManager::playVibrateMedium();
    SoundMusicManager::playSoundTapDot(m_Count, 1);
    dot->turnOn();
    m_ListBallHolder.emplace_back(dot);
}

void PellarinManager::backLastDot() {
    if (lineNotDot) lineNotDot->SetActive(false);
    m_Count -= 1;
    SoundMusicManager::playVibrateMedium();
    SoundMusicManager::playSoundTapDot(m_Count, 1);
    if (DefaultBall* last = m_ListBallHolder.back().get()) last->turnOff();
    m_ListBallHolder.pop_back();
    if (!m_ListLine.empty()) {
        if (engine::GameObject* line = m_ListLine.back().get())
            GPoolManager::instance()->Despawn(line);
        m_ListLine.pop_back();
    }
}

void PellarinManager::drawLineWithDot(DefaultBall& from, DefaultBall& to) {
    engine::GameObject* line = GPoolManager::instance()->Spawn(m_LineTemplate, m_ParentBall.get());
    if (!line) return;
    line->transform().SetPosition(from.transform().position());
    line->transform().SetLocalScale(lineVector);
    TintLine(*line, lineColor);
    m_ListLine.emplace_back(line);
    line->transform().SetLocalEulerAngles({0, 0, StepAngle(to.x - from.x, to.y - from.y)});
}

void PellarinManager::drawLineNotDot(engine::Vec2 screen) {
    engine::GameObject* line = lineNotDot.get();
    if (!line || m_ListBallHolder.empty() || !m_ListBallHolder.back()) return;
    DefaultBall& last = *m_ListBallHolder.back();
    const engine::Vec3 p = ViewPoint(screen);
    const engine::Vec3 d3 = ViewPointOf(last.transform());
    const engine::Vec2 dot2{d3.x, d3.y};
    const engine::Vec2 p2{p.x, p.y};
    const float d = MathOkel::GetDistance(dot2, p2);
    if (d < 0.5f) {
        line->SetActive(false);
        return;
    }
    line->SetActive(true);
    TintLine(*line, lineColor);
    engine::Vec3 scale = line->transform().localScale();
    scale.x = std::min(d, 1.0f);
    line->transform().SetLocalScale(scale);
    line->transform().SetPosition(last.transform().position());
    line->transform().SetLocalEulerAngles({0, 0, MathOkel::GetRad(p2, dot2)});
}

void PellarinManager::finishMatch() {
    if (!isGameOver) checkAndRemoveDot(false);
    init();
    if (lineNotDot) lineNotDot->SetActive(false);
}

void PellarinManager::ReturnLines() {
    for (auto& line : m_ListLine)
        if (line) GPoolManager::instance()->Despawn(line.get());
    m_ListLine.clear();
}

void PellarinManager::checkAndRemoveDot(bool skipCheckHolder) {
    const std::vector<engine::Ref<DefaultBall>> path = m_ListBallHolder;
    if ((skipCheckHolder && !path.empty()) || path.size() >= 3) {
        std::vector<engine::Vec2> cells;
        for (const auto& dot : path)
            if (dot) cells.push_back({static_cast<float>(dot->x), static_cast<float>(dot->y)});
        for (const auto& dot : path)
            if (dot) dot->turnOffBorder();
        engine::Tweens::DelayedCall(this, kRemoveDelay,
                                    [this, path, cells] { RemovePath(path, cells); });
        AddMoveCount(-1);
    } else {
        turnOffListHolder(path);
    }
}

void PellarinManager::turnOffListHolder(const std::vector<engine::Ref<DefaultBall>>& list) {
    for (const auto& dot : list)
        if (dot) dot->turnOff();
    CountDownToHint = kStartHintSeconds;
}
