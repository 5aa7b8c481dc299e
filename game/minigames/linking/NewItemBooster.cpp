#include "game/minigames/linking/NewItemBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/linking/NewUIListBooster.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/SoundMusicManager.h"
#include "game/minigames/linking/config.h"

using BoosterType = GameBooster::BoosterType;

namespace {
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
}

void NewItemBooster::RemapCopiedReferences(const engine::CopyMap& copies) {
    copies.Remap(m_CanvasUI);
    copies.Remap(m_ImageBooster);
    copies.Remap(m_ImagePlus);
    copies.Remap(m_ImageCount);
    copies.Remap(m_ParentEffect);
    copies.Remap(m_Lock);
    copies.Remap(m_NewUIListBooster);
    copies.Remap(m_TextCountBooster);
    copies.Remap(m_EffectPref);
}

GameBooster::BoosterType NewItemBooster::convert(TypeBooster type) {
    switch (type) {
        case TypeBooster::Hammer: return BoosterType::Hammer;
        case TypeBooster::Broom: return BoosterType::Broom;
        case TypeBooster::Shuffle: return BoosterType::Shuffle;
        case TypeBooster::Fan: return BoosterType::Fan;
        default: return BoosterType::None;
    }
}

std::string NewItemBooster::getType(TypeBooster type) {
    switch (type) {
        case TypeBooster::Hammer: return "bomb";
        case TypeBooster::Broom: return "broom";
        case TypeBooster::Shuffle: return "shuffle";
        case TypeBooster::Fan: return "fan";
        default: return "";
    }
}

int NewItemBooster::UnlockLevel(TypeBooster type) {
    switch (type) {
        case TypeBooster::Hammer: return 2;
        case TypeBooster::Broom: return 5;
        case TypeBooster::Shuffle: return 10;
        case TypeBooster::Fan: return 20;
        default: return 0;
    }
}

engine::ui::Button* NewItemBooster::ButtonOf() const {
    return gameObject().GetComponent<engine::ui::Button>();
}

void NewItemBooster::OnEnable() {
    m_EffectPref = nullptr;
    checkLock();
    updateUI();
}

bool NewItemBooster::IsLocked() const {
    return m_TypeBooster != TypeBooster::None &&
           Pellarin::CurrentUserData().currentLevel < UnlockLevel(m_TypeBooster);
}

void NewItemBooster::checkLock() {
    if (m_TypeBooster == TypeBooster::None) return;
    checkUILock(UnlockLevel(m_TypeBooster));
}

void NewItemBooster::checkUILock(int unlockLevel) {
    if (Pellarin::CurrentUserData().currentLevel < unlockLevel)
        disableUI();
    else
        enableUI();
}

void NewItemBooster::disableUI() {
    if (m_CanvasUI) m_CanvasUI->SetActive(false);
    if (m_Lock) m_Lock->SetActive(true);
    if (auto* b = ButtonOf()) b->SetInteractable(false);
}

void NewItemBooster::enableUI() {
    if (m_CanvasUI) m_CanvasUI->SetActive(true);
    if (m_Lock) m_Lock->SetActive(false);
    if (auto* b = ButtonOf()) b->SetInteractable(true);
}

void NewItemBooster::updateUI() {
    const int count = Pellarin::CurrentUserData().GetBoosterQuan(convert(m_TypeBooster));
    const bool none = count < 1;
    if (m_ImagePlus) m_ImagePlus->SetActive(none);
    if (m_ImageCount) m_ImageCount->SetActive(!none);
    if (!none && m_TextCountBooster) m_TextCountBooster->text = std::to_string(count);
}

void NewItemBooster::onSelect() { Select(false); }
void NewItemBooster::onSelectUseShuffle() { Select(true); }

void NewItemBooster::Select(bool playShuffle) {
    NewUIListBooster* bar = m_NewUIListBooster.get();
    PellarinManager* board = bar ? bar->board.get() : nullptr;
    if ((bar && bar->currentTypeBooster == m_TypeBooster) || (board && board->isAction) ||
        isDeselect)
        return;
    if (!playShuffle) engine::Log::Info("first", config::FirstTutBooster ? "True" : "False");
    if (config::FirstTutBooster) return;
    // The booster tutorial allows one selection.
    if (config::Tutorial) config::FirstTutBooster = true;
    engine::Log::Info("click");
    if (bar)
        if (NewItemBooster* armed = bar->GetCurrentItemBooster()) armed->onDeselect();
    if (Pellarin::CurrentUserData().GetBoosterQuan(convert(m_TypeBooster)) <= 0) return;
    SoundMusicManager::playSoundChooseBooster();
    if (engine::ui::Image* picture = m_ImageBooster.get()) {
        engine::Transform& t = picture->transform();
        m_VectorPos = t.localPosition();
        move_.Kill(false);
        move_ = engine::Tweens::LocalMoveY(t, m_VectorPos.y + m_Distance, 0.3f);
    }
    if (bar) bar->currentTypeBooster = m_TypeBooster;
    if (board) {
        board->setBoosterState(convert(m_TypeBooster));
        if (playShuffle) board->useBooster(nullptr, PellarinManager::BoosterState::Shuffle);
    }
    enableEffect();
    highlight();
    if (bar) bar->blurAllExcept();
}

void NewItemBooster::OnClickTut() {
    if (Pellarin::CurrentUserData().GetBoosterQuan(convert(m_TypeBooster)) <= 0) return;
    if (m_TypeBooster == TypeBooster::Shuffle)
        onSelectUseShuffle();
    else
        onSelect();
}

void NewItemBooster::onDeselect() {
    if (config::Tutorial || config::FirstTutBooster) return;
    engine::Log::Info("deselect");
    isDeselect = true;
    if (engine::ui::Image* picture = m_ImageBooster.get()) {
        move_.Kill(false);
        move_ =
            engine::Tweens::LocalMoveTo(picture->transform(), m_VectorPos, 0.3f).OnComplete([this] {
                isDeselect = false;
            });
    } else {
        isDeselect = false;
    }
    if (engine::GameObject* glow = m_EffectPref.get()) GPoolManager::instance()->Despawn(glow);
    m_EffectPref = nullptr;
    NewUIListBooster* bar = m_NewUIListBooster.get();
    engine::Ref<NewUIListBooster> keep(bar);
    engine::Tweens::DelayedCall(this, 0.1f, [keep] {
        if (NewUIListBooster* b = keep.get())
            if (b->currentTypeBooster == TypeBooster::None) b->highlighAll();
    });
    if (bar) {
        bar->currentTypeBooster = TypeBooster::None;
        if (PellarinManager* board = bar->board.get()) board->setNoneBoosterState();
    }
}

void NewItemBooster::enableEffect() {
    if (!m_Effect) return;
    engine::GameObject* glow = GPoolManager::instance()->Spawn(m_Effect, m_ParentEffect.get());
    if (!glow) return;
    glow->transform().SetPosition(transform().position());
    m_EffectPref = glow;
    glow->SetActive(true);
}

void NewItemBooster::Tint(engine::Color color) {
    if (m_TextCountBooster) m_TextCountBooster->color = color;
    if (m_ImageCount)
        if (auto* image = m_ImageCount->GetComponent<engine::ui::Image>()) image->color = color;
    if (m_ImagePlus)
        if (auto* image = m_ImagePlus->GetComponent<engine::ui::Image>()) image->color = color;
    if (auto* image = gameObject().GetComponent<engine::ui::Image>()) image->color = color;
    if (m_ImageBooster) m_ImageBooster->color = color;
}

void NewItemBooster::highlight() { Tint(engine::Color::White()); }

void NewItemBooster::blur() {
    engine::Log::Info("blur ", getType(m_TypeBooster));
    Tint(kGrey);
}
