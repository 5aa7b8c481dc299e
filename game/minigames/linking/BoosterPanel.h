#pragma once
// The older booster panel: its buttons indexed by booster kind, told through the event hub which
// booster to use. Nothing in the game raises that event; the scene shows the booster bar.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/minigames/linking/EventDispatcher.h"
#include "game/minigames/linking/GameBooster.h"

class BoosterPanel : public engine::Behaviour {
public:
    std::array<engine::Ref<GameBooster>, 9> _listBooster;
    GameBooster::BoosterType _currentBoosterType = GameBooster::BoosterType::None;

    void RemapCopiedReferences(const engine::CopyMap& copies) override {
        for (auto& b : _listBooster) copies.Remap(b);
    }
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override {}

    // False when none of the kind is left; else the kind is remembered and announced.
    bool OnBoosterTypeClick(GameBooster::BoosterType type);
    void checkZeroBooster(GameBooster::BoosterType type);
    void RefreshBooster();
    void highlightAll();
    void CheckButtonState();
    void ResetBooster() {}
    void OnShuffleClick() {}

private:
    EventDispatcher::ListenerId useListener_ = 0;
};
