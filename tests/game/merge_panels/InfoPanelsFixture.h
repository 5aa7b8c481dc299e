/*
 * Builds on the engine fixture by making a canvas before each test and hanging new UI objects
 * under it unless a parent is given. Tests create their variables and recorders here, hand them to
 * a panel's fields, act on the panel and then read what the recorders kept. A derived SetUp has to
 * run this one first, because Node needs the canvas.
 */
#pragma once
// What the merge panel tests share: UI parts under a canvas, shared variables and events that
// count their raises, and a small upgrade graph ("Base" 0 to 2, Base 2 the top, and "Blocker").
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"
#include "game/merge/core/board/BoardObjectUpgradeGraph.h"
#include "support/EngineFixture.h"

namespace merge_panels {

class PanelsFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::GameObject::CreateUI("Canvas");
        root->AddComponent<engine::ui::Canvas>();
    }
    engine::GameObject* Node(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::CreateUI(name, &(parent ? parent : root)->transform());
    }
    template <class T>
    T* UI(const std::string& name, engine::GameObject* parent = nullptr) {
        return Node(name, parent)->AddComponent<T>();
    }
    // The value is set without notifying, so preparing a variable counts as no change.
    static std::shared_ptr<SoSystem::IntegerVariable> Int(int value) {
        auto v = std::make_shared<SoSystem::IntegerVariable>();
        v->SetValueWithoutNotify(value);
        return v;
    }
    // An event that keeps the arguments of every raise.
    struct Recorder {
        std::shared_ptr<SoSystem::GameEvent> event = std::make_shared<SoSystem::GameEvent>();
        std::vector<std::optional<SoSystem::EventArgs>> raises;
        explicit Recorder() {
            event->Subcribe(SoSystem::GameEvent::Action(
                this, "record",
                [this](const std::optional<SoSystem::EventArgs>& a) { raises.push_back(a); }));
        }
        // The listener points at this very recorder. A copy would share the event while new raises
        // still went to the original's list.
        Recorder(const Recorder&) = delete;
        // The integer arguments of each raise, in order.
        std::vector<int> Ints(size_t index = 0) const {
            // Raises without an integer at `index` are skipped, so the result can be shorter than
            // `raises`.
            std::vector<int> out;
            for (const auto& r : raises)
                if (r && r->size() > index)
                    if (const int* v = std::any_cast<int>(&(*r)[index])) out.push_back(*v);
            return out;
        }
    };
    static std::shared_ptr<MergeGame::Board::BoardObjectUpgradeGraph> SmallGraph() {
        auto graph = std::make_shared<MergeGame::Board::BoardObjectUpgradeGraph>();
        MergeGame::Board::BoardObjectUpgradeNode* previous = nullptr;
        for (int level = 0; level <= 2; ++level) {
            auto* node = graph->AddNode("Base", level);
            node->aliasName = "Seed " + std::to_string(level);
            // Links each level to the one below, 0 to 1 and 1 to 2; level 0 has no predecessor.
            // "Blocker" stays unlinked.
            if (previous) graph->Connect(previous, node, 1);
            previous = node;
        }
        graph->AddNode("Blocker", 0)->aliasName = "Bush";
        // Called by hand, and only after the nodes and links are all in place.
        graph->OnEnable();
        return graph;
    }

    engine::GameObject* root = nullptr;
};

}  // namespace merge_panels
