#pragma once
// The merge mode in a bare scene, as the tile game's scene holds it: the board template
// registered, the accessor with its four events, the save registered for the player "me"; and
// the board opened over a saved board and customer queue, stepped past its first frames.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/shell/MergeBoardTemplate.h"
#include "game/merge/shell/MergeGameAccessor.h"
#include "game/merge/shell/MergeModeState.h"
#include "support/EngineFixture.h"

namespace merge_support {

class MergeBoardFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MergeGame::MergeBoardTemplate::Register();
        engine::GameObject* scene = engine::GameObject::Create("Merge");
        MergeGame::MergeModeState::KeepInventory(*scene);
        accessor = scene->AddComponent<MergeGame::MergeGameAccessor>();
        for (auto* e : {&accessor->OnStartOpen, &accessor->OnOpened, &accessor->OnStartExit,
                        &accessor->OnExited})
            *e = std::make_shared<SoSystem::GameEvent>();
        serializer = MergeGame::MergeModeState::Register();
        serializer->SetUserIdSource([] { return std::string("me"); });
        state = MergeGame::MergeModeState::Shared();
    }
    // Opens the mode over `objects` (the saved board) with `customers` queued, and steps past
    // the board's first frames.
    engine::GameObject* OpenBoard(
        const std::vector<std::shared_ptr<MergeGame::Board::BoardObjectPresence>>& objects,
        const std::vector<std::shared_ptr<MergeGame::CustomerDescription>>& customers = {}) {
        state.objects->Init(objects, true);
        state.customers->Init(customers);
        accessor->Open();
        const double end = engine::Time::time() + accessor->_openDelay;
        while (engine::Time::time() < end - 1e-6) Step();
        Step(3);
        return MergeGame::MergeGameAccessor::FullObject();
    }
    static engine::GameObject* Find(const std::string& path) {
        return engine::GameObject::Find("MergeBoard(Clone)/MergeCanvas/" + path);
    }

    MergeGame::MergeGameAccessor* accessor = nullptr;
    std::shared_ptr<MergeGame::MergeGameDataSerializer> serializer;
    MergeGame::MergeModeState state;
};

}  // namespace merge_support
