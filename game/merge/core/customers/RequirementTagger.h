#pragma once
// Tags every board object with how it matches the shown customers' orders and lists the
// objects that can fill a customer's whole order. A scan runs on the frame after it was asked
// for; requests made in one frame give one scan. Asked for on every change of the queue while
// enabled; the scene asks on board changes. Only Standard objects are tagged. An object fully
// matched for an earlier shown customer keeps that customer. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/so/GameEvent.h"
#include "game/merge/core/customers/FullMatchRequirementObjectList.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/shell/BoardObjectPresenceList.h"

namespace MergeGame {

class RequirementTagger : public engine::Behaviour {
public:
    using Record = Board::BoardObjectPresenceList::Record;

    // Set up with the scene.
    std::shared_ptr<UserCustomerProgress> _customerProgress;
    std::shared_ptr<FullMatchRequirementObjectList> _fullMatchObjects;
    std::shared_ptr<Board::BoardObjectPresenceList> _boardObjects;
    std::shared_ptr<SoSystem::GameEvent> _onMatchedObjectCountIncreased;

    void ScanAndTag();
    engine::Routine NextFrame_ScanAndTag();
    void TagForCustomerOrders(const std::shared_ptr<CustomerDescription>& customer);
    // The board's Standard records of that kind, in board order.
    std::vector<Record> FindObjects(const std::string& branch, int32_t level) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Scan();

    int64_t _latestScanAtFrame = -1;
    int32_t _lastMatchedObjectCount = 0;
};

}  // namespace MergeGame
