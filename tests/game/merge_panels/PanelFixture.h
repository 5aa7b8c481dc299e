#pragma once
// The merge panels' test scene: an upgrade graph whose nodes carry a sprite named after them
// ("Sprites/Merge/<branch>_<level>"), the top bar's counters and icons in the scene directory,
// and effect templates with UI particles. Panels are built inactive, wired, then activated, as
// the scene would.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/fx/UIParticleAttractor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "game/merge/core/toolkit/IntegerVariableToText.h"
#include "game/merge/core/ui/UIController.h"
#include "game/merge/shell/UIInforGetter.h"
#include "support/EngineFixture.h"

namespace merge_panels {

inline std::string SpriteOf(const std::string& branch, int level) {
    return "Sprites/Merge/" + branch + "_" + std::to_string(level);
}

class PanelFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        graph = std::make_shared<MergeGame::Board::BoardObjectUpgradeGraph>();
        for (const char* branch : {"Base", "Rose", "Tulip", "Lily"})
            for (int level = 0; level <= 9; ++level)
                graph->AddNode(branch, level)->sprite.path = SpriteOf(branch, level);
        graph->OnEnable();
        ui = MergeGame::UIInforGetter::instance();
        hud = engine::GameObject::CreateUI("Hud");
        for (int i = 0; i < 3; ++i) {
            const char* names[] = {"Coin", "Gem", "Energy"};
            engine::GameObject* icon = engine::GameObject::CreateUI(
                std::string("Hud") + names[i] + "Image", &hud->transform());
            icon->transform().SetPosition({100.0f * static_cast<float>(i), 900, 0});
            engine::GameObject* counter = engine::GameObject::CreateUI(
                std::string("Hud") + names[i] + "Text", &hud->transform());
            counter->SetActive(false);
            auto* text = counter->AddComponent<MergeGame::IntegerVariableToText>();
            hudValues[i] = std::make_shared<SoSystem::IntegerVariable>();
            text->_intVariable = hudValues[i];
            text->_textMesh = counter->AddComponent<engine::ui::Text>();
            counter->SetActive(true);
            hudTexts[i] = text;
            hudIcons[i] = &icon->transform();
        }
        ui->_hudCoinImage = hudIcons[0];
        ui->_hudGemImage = hudIcons[1];
        ui->_hudEnergyImage = hudIcons[2];
        ui->_hudCoinTextDisplayer = hudTexts[0];
        ui->_hudGemTextDisplayer = hudTexts[1];
        ui->_hudEnergyTextDisplayer = hudTexts[2];
    }

    // An inactive template object with UI particles (first arrival after 0.2 s, all at 1.2 s).
    engine::GameObject* ParticleTemplate(const std::string& name) {
        engine::GameObject* go = engine::GameObject::CreateUI(name);
        go->SetActive(false);
        auto* fx = go->AddComponent<engine::UIParticleAttractor>();
        fx->duration = 0.8f;
        fx->minLifetime = 0.2f;
        fx->maxLifetime = 0.4f;
        return go;
    }

    static engine::ui::Image* ImageChild(const std::string& name, engine::GameObject& parent) {
        return engine::GameObject::CreateUI(name, &parent.transform())
            ->AddComponent<engine::ui::Image>();
    }
    static engine::ui::Text* TextChild(const std::string& name, engine::GameObject& parent) {
        return engine::GameObject::CreateUI(name, &parent.transform())
            ->AddComponent<engine::ui::Text>();
    }
    static engine::ui::Button* ButtonChild(const std::string& name, engine::GameObject& parent) {
        engine::GameObject* go = engine::GameObject::CreateUI(name, &parent.transform());
        go->AddComponent<engine::ui::Image>()->flatColour = true;
        return go->AddComponent<engine::ui::Button>();
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }

    // A canvas that takes touches for the panels, and the panel stack's controller, which shows
    // no panel of its own at start.
    void MakeCanvasAndController() {
        canvas = engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        controller = engine::GameObject::Create("UI")->AddComponent<MergeGame::UIController>();
        controller->_showInitUIFromStart = false;
    }

    std::shared_ptr<MergeGame::Board::BoardObjectUpgradeGraph> graph;
    MergeGame::UIInforGetter* ui = nullptr;
    engine::GameObject* hud = nullptr;
    std::shared_ptr<SoSystem::IntegerVariable> hudValues[3];
    MergeGame::IntegerVariableToText* hudTexts[3] = {};
    engine::Transform* hudIcons[3] = {};
    engine::GameObject* canvas = nullptr;
    MergeGame::UIController* controller = nullptr;
};

}  // namespace merge_panels
