#include "game/minigames/linking/TutorialBoosterPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/minigames/linking/DefaultBall.h"
#include "game/minigames/linking/NewItemBooster.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/config.h"

void TutorialBoosterPopup::RemapCopiedReferences(const engine::CopyMap& copies) {
    for (auto* r : {&m_PositionHammer, &m_PositionBroom, &m_PositionFan, &m_PositionShuffle,
                    &m_PositionTutHammer, &m_PositionTutBroom, &m_PositionTutFan,
                    &m_PositionTutShuffle, &m_Tut, &m_Circle})
        copies.Remap(*r);
    for (auto* r : {&m_Hammer, &m_Broom, &m_Shuffle, &m_Fan}) copies.Remap(*r);
    copies.Remap(m_InstructionText);
}

void TutorialBoosterPopup::setTutorialBooster(TypeTutorialBooster type) {
    kind = type;
    isShuffle = false;
    std::string text;
    engine::Transform* ring = nullptr;
    engine::Transform* handStart = nullptr;
    NewItemBooster* item = nullptr;
    bool mirrored = false;
    switch (type) {
        case TypeTutorialBooster::hammer:
            text = hammerText, ring = m_PositionHammer.get(), handStart = m_PositionTutHammer.get();
            item = m_Hammer.get();
            break;
        case TypeTutorialBooster::broom:
            text = broomText, ring = m_PositionBroom.get(), handStart = m_PositionTutBroom.get();
            item = m_Broom.get();
            break;
        case TypeTutorialBooster::fan:
            text = fanText, ring = m_PositionFan.get(), handStart = m_PositionTutFan.get();
            item = m_Fan.get();
            mirrored = true;
            break;
        case TypeTutorialBooster::shuffle:
            text = shuffleText, ring = m_PositionShuffle.get();
            handStart = m_PositionTutShuffle.get(), item = m_Shuffle.get();
            isShuffle = true;
            break;
    }
    if (m_InstructionText) {
        m_InstructionText->text = text;
        m_InstructionText->transform().SetLocalScale({0, 0, 0});
    }
    engine::Transform* hand = m_Tut.get();
    engine::Transform* circle = m_Circle.get();
    sequenceTut.Kill(false);
    if (hand) {
        hand->SetLocalEulerAngles({0, mirrored ? 180.f : 0.f, 0});
        hand->SetLocalScale({0, 0, 0});
    }
    if (circle) circle->SetLocalScale({20, 20, 20});
    engine::Ref<engine::Transform> ringAt(ring), handAt(handStart);
    engine::Ref<NewItemBooster> target(item);
    auto& show = engine::Tweens::Sequence();
    show.AppendInterval(0.2f).AppendCallback([this, ringAt, handAt] {
        if (m_Tut && handAt) m_Tut->SetPosition(handAt->position());
        if (m_Circle && ringAt) m_Circle->SetPosition(ringAt->position());
    });
    if (circle)
        show.Append(engine::Tweens::ScaleTo(*circle, 1.f, 1.f));
    else
        show.AppendInterval(1.f);
    show.AppendCallback([this, target] {
        Action = [target] {
            if (NewItemBooster* i = target.get()) i->OnClickTut();
        };
        if (m_InstructionText) engine::Tweens::ScaleTo(m_InstructionText->transform(), 1.f, 0.5f);
        if (engine::Transform* h = m_Tut.get()) {
            sequenceTut = engine::Tweens::ScaleTo(*h, 1.1f, 0.5f).OnComplete([this] {
                if (engine::Transform* hh = m_Tut.get()) {
                    auto& loop = engine::Tweens::Sequence();
                    loop.Append(engine::Tweens::ScaleTo(*hh, 0.9f, 0.5f))
                        .Append(engine::Tweens::ScaleTo(*hh, 1.1f, 0.5f));
                    sequenceTut = loop.Loops(-1);
                }
            });
        }
    });
}

void TutorialBoosterPopup::Open(bool isAnim, TypePopup typePopup) {
    // Asked for after a delay: the game may have closed meanwhile, and a tutorial opened under
    // a closed game would hold its flags for the next one.
    if (engine::Transform* parent = transform().parent();
        parent && !parent->gameObject().activeInHierarchy())
        return;
    Action = nullptr;
    if (m_Circle) m_Circle->gameObject().SetActive(true);
    config::Tutorial = true;
    GamePopup::Open(isAnim, typePopup);
}

void TutorialBoosterPopup::onClickTut() {
    if (!Action) return;
    Action();
    engine::Log::Info("TutorialBoosterPopup - tap");
    if (m_Circle) m_Circle->gameObject().SetActive(false);
    config::NoAction = false;
    if (isShuffle || !m_Tut) return;
    if (!PellarinManager::IsInstanceValid()) return;
    if (DefaultBall* centre = PellarinManager::instance()->getBallCenter())
        engine::Tweens::MoveTo(*m_Tut, centre->transform().position(), 1.f);
}

void TutorialBoosterPopup::close() {
    Pellarin::SaveGameManager::instance()->addLevelTutorial(
        Pellarin::CurrentUserData().currentLevel);
    config::NoAction = false;
    config::Tutorial = false;
    config::IsPopup = false;
    sequenceTut.Kill(false);
    Action = nullptr;
    auto& out = engine::Tweens::Sequence();
    if (m_Tut) out.Append(engine::Tweens::ScaleTo(*m_Tut, 0.f, 1.f));
    if (m_InstructionText)
        out.Join(engine::Tweens::ScaleTo(m_InstructionText->transform(), 0.f, 1.f));
    if (!m_Tut && !m_InstructionText) out.AppendInterval(1.f);
    out.AppendCallback([this] { gameObject().SetActive(false); });
}
