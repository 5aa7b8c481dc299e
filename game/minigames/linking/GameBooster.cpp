#include "game/minigames/linking/GameBooster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/linking/BoosterPanel.h"
#include "game/minigames/linking/PellarinManager.h"
#include "game/minigames/linking/SaveGameManager.h"
#include "game/minigames/linking/config.h"

namespace {
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
}

void GameBooster::RemapCopiedReferences(const engine::CopyMap& copies) {
    copies.Remap(iconAdd);
    copies.Remap(_btn);
    copies.Remap(icon);
    copies.Remap(lockObject);
    copies.Remap(levelunlockTxt);
    copies.Remap(textQuantity);
    copies.Remap(boosterPanel);
    copies.Remap(quatityPanell);
    copies.Remap(m_CanvasIcon);
    copies.Remap(m_ImagePlus);
    copies.Remap(m_ParentEffect);
    copies.Remap(m_EffectPref);
}

int GameBooster::Count() const { return Pellarin::CurrentUserData().GetBoosterQuan(_boosterType); }

void GameBooster::Awake() {
    if (icon) iconDefaultPos = icon->transform().localPosition();
    _btn = gameObject().GetComponent<engine::ui::Button>();
    if (levelunlockTxt) levelunlockTxt->text = "Level " + std::to_string(levelUnlock);
    if (engine::ui::Button* b = _btn.get()) {
        engine::Ref<GameBooster> self(this);
        b->onClick.AddListener([self] {
            if (GameBooster* g = self.get()) g->OnClick();
        });
    }
}

void GameBooster::Start() {
    RefreshBooster();
    checkAddIcon();
}

void GameBooster::OnEnable() {
    locked = Pellarin::CurrentUserData().currentLevel < levelUnlock;
    if (engine::ui::Button* b = _btn.get()) b->SetInteractable(!locked);
    if (lockObject) lockObject->SetActive(locked);
    if (icon) icon->gameObject().SetActive(!locked);
    if (quatityPanell) quatityPanell->SetActive(!locked);
    if (m_CanvasIcon) m_CanvasIcon->SetActive(!locked);
    checkAddIcon();
    if (m_EffectPref) m_EffectPref->SetActive(false);
}

void GameBooster::checkAddIcon() {
    if (config::NoAction || config::Tutorial) return;
    const bool none = Count() < 1;
    if (quatityPanell) quatityPanell->SetActive(!none);
    if (m_ImagePlus) m_ImagePlus->SetActive(none);
}

void GameBooster::RefreshBooster() {
    if (textQuantity) textQuantity->text = std::to_string(Count());
}

void GameBooster::OnClick() {
    if (config::NoAction || config::Tutorial) return;
    Click();
}

void GameBooster::OnClickTut() { Click(); }

void GameBooster::Click() {
    if (Count() <= 0) return;
    engine::Log::Info("GameBooster - click ", getType(_boosterType));
    Selected();
    if (useType == UseType::Choose) {
        ChooseToUse();
        return;
    }
    UseBooster();
    engine::Tweens::DelayedCall(this, 2.f, [this] {
        DeSelected();
        if (BoosterPanel* panel = boosterPanel.get()) panel->highlightAll();
        checkAddIcon();
    });
}

void GameBooster::UseBooster() {
    engine::Log::Info("Use");
    RefreshBooster();
}

void GameBooster::Selected() {
    if (isSelected || Count() <= 0) return;
    if (engine::ui::Image* i = icon.get()) {
        move_.Kill(false);
        move_ = engine::Tweens::LocalMoveY(i->transform(), iconDefaultPos.y + 40, 0.3f);
    }
    if (PellarinManager::IsInstanceValid())
        PellarinManager::instance()->setBoosterState(_boosterType);
    if (!m_EffectPref && m_Effect) {
        m_EffectPref = GPoolManager::instance()->Spawn(m_Effect, m_ParentEffect.get());
        engine::Log::Info("on");
    }
    if (m_EffectPref) m_EffectPref->SetActive(true);
    Highlight();
    isSelected = true;
}

void GameBooster::DeSelected() {
    if (engine::ui::Image* i = icon.get()) {
        move_.Kill(false);
        move_ = engine::Tweens::LocalMoveTo(i->transform(), iconDefaultPos, 0.3f);
    }
    if (m_EffectPref) m_EffectPref->SetActive(false);
    engine::Log::Info("blurrr");
    Blur();
    isSelected = false;
}

void GameBooster::Tint(engine::Color color) {
    if (textQuantity) textQuantity->color = color;
    if (quatityPanell)
        if (auto* image = quatityPanell->GetComponent<engine::ui::Image>()) image->color = color;
    if (m_ImagePlus)
        if (auto* image = m_ImagePlus->GetComponent<engine::ui::Image>()) image->color = color;
    if (auto* image = gameObject().GetComponent<engine::ui::Image>()) image->color = color;
    if (icon) icon->color = color;
}

void GameBooster::Highlight() { Tint(engine::Color::White()); }
void GameBooster::Blur() { Tint(kGrey); }

void GameBooster::moreBoosterOnclick(int num) {
    Pellarin::CurrentUserData().IncreaseBooster(_boosterType, num);
    refreshBooster();
}

void GameBooster::refreshBooster() {
    RefreshBooster();
    if (quatityPanell) quatityPanell->SetActive(true);
    if (m_ImagePlus) m_ImagePlus->SetActive(false);
}

void GameBooster::addOneBooster() { engine::Log::Info("111"); }
