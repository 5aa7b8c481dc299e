/*
 * Turns requests into at most one board scan per frame, which wipes the tags and the full-match
 * list and builds them again from the shown customers. The customers are taken in queue order, and
 * this order decides who gets an object that suits several. For each one the matching records are
 * collected by kind, the customer as a whole is judged full or partial, and only then are the
 * records tagged and, when full, listed. The count from before the scan is kept to tell whether
 * the list has grown.
 */
#include "game/merge/core/customers/RequirementTagger.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "game/core/so/Handler.h"

namespace MergeGame {

void RequirementTagger::OnEnable() {
    if (_customerProgress)
        _customerProgress->OnQueueChanged.Subscribe(
            SoSystem::Handler<>::Bind(this, &RequirementTagger::ScanAndTag, "ScanAndTag"));
}

void RequirementTagger::OnDisable() {
    if (_customerProgress)
        _customerProgress->OnQueueChanged.Unsubscribe(
            SoSystem::Handler<>::Bind(this, &RequirementTagger::ScanAndTag, "ScanAndTag"));
}

void RequirementTagger::ScanAndTag() { StartRoutine(NextFrame_ScanAndTag()); }

engine::Routine RequirementTagger::NextFrame_ScanAndTag() {
    co_await engine::Wait::NextFrame();
    // Each request has its own routine, and those started in one frame wake together in the next.
    // The first stores the frame number and scans, the others end here.
    if (engine::Time::frameCount() == _latestScanAtFrame) co_return;
    _latestScanAtFrame = engine::Time::frameCount();
    Scan();
}

void RequirementTagger::Scan() {
    if (!_fullMatchObjects || !_boardObjects) return;
    // Has to be read before Clear, or the count would be 0 and any full match would look like an
    // increase.
    _lastMatchedObjectCount = _fullMatchObjects->MatchedObjectCount();
    _fullMatchObjects->Clear();
    // Old tags must go first: TagForCustomerOrders skips records tagged FullMatch, so one left
    // from the last scan would never be listed again.
    for (const auto& record : _boardObjects->CurrentObjectsPresence())
        if (record) record->SetRequirementMatch(RequirementMatch::NoMatch);
    if (!_customerProgress) return;
    for (const auto& customer : _customerProgress->ShownCustomerQueue())
        TagForCustomerOrders(customer);
}

std::vector<RequirementTagger::Record> RequirementTagger::FindObjects(const std::string& branch,
                                                                      int32_t level) const {
    std::vector<Record> found;
    if (!_boardObjects) return found;
    for (const auto& record : _boardObjects->CurrentObjectsPresence())
        if (record && record->type == Board::BoardObjectType::Standard &&
            record->branchName == branch && record->level == level)
            found.push_back(record);
    return found;
}

void RequirementTagger::TagForCustomerOrders(const std::shared_ptr<CustomerDescription>& customer) {
    if (!customer || !_fullMatchObjects) return;
    // Per kind in order of first appearance; a kind met again is collected again.
    std::vector<std::pair<std::pair<std::string, int32_t>, std::vector<Record>>> kinds;
    for (const auto& order : customer->orders) {
        const std::pair<std::string, int32_t> key{order.branchName, order.level};
        auto found = FindObjects(order.branchName, order.level);
        auto it =
            std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == key; });
        if (it == kinds.end())
            kinds.emplace_back(key, std::move(found));
        else
            it->second = std::move(found);
    }
    bool full = true;
    // One order that is short makes the whole customer partial, including the kinds the board has
    // enough of. The lookup cannot fail, as the loop above made an entry for every order.
    for (const auto& order : customer->orders) {
        const auto it = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) {
            return k.first.first == order.branchName && k.first.second == order.level;
        });
        if (static_cast<long long>(it->second.size()) < order.quantity) full = false;
    }
    const RequirementMatch match =
        full ? RequirementMatch::FullMatch : RequirementMatch::PartialMatch;
    for (const auto& [key, records] : kinds)
        for (const auto& record : records) {
            // Without this a later customer with only a partial match would lower the tag of a
            // listed object. A partial tag, however, can still be raised by a later customer.
            if (record->GetRequirementMatch() == RequirementMatch::FullMatch) continue;
            record->SetRequirementMatch(match);
            if (full) _fullMatchObjects->Add(record, customer);
        }
    // Measured against the list before the scan, so three listed objects replaced by three others
    // raise nothing.
    if (_fullMatchObjects->MatchedObjectCount() > _lastMatchedObjectCount &&
        _onMatchedObjectCountIncreased)
        _onMatchedObjectCountIncreased->Raise();
}

}  // namespace MergeGame
