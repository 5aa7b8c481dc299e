/*
 * Keeps each wait object after its first use and hands out references to it from then on. Each
 * getter finds its slot in the per-engine Caches, fills it if empty and returns what it holds.
 * Entries are not removed, so the references stay valid as long as those caches exist.
 */
#include "game/postbid/core/YieldInstructionCaching.h"

#include <cstring>
#include <map>
#include <unordered_map>

#include "engine/core/PerEngine.h"

namespace QvxSDK::PostBidSDK {

namespace {
// Durations are keyed by their bits, so 0.5 and 0.50000006 are two entries and -0 is not 0.
uint32_t Bits(float f) {
    uint32_t b;
    // Copying the bytes reads the bit pattern without breaking the language's aliasing rules.
    std::memcpy(&b, &f, sizeof b);
    return b;
}

struct Caches {
    std::unordered_map<std::type_index, std::shared_ptr<void>> instances;
    std::map<uint32_t, std::unique_ptr<engine::WaitForSeconds>> seconds, realtime;
    // The predicate is kept alive with its wait, so its address cannot be reused by another.
    std::map<const void*,
             std::pair<std::shared_ptr<std::function<bool()>>, std::unique_ptr<WaitUntil>>>
        until;
};
Caches& C() { return engine::PerEngine<Caches>(); }

const engine::WaitForSeconds& Cached(
    std::map<uint32_t, std::unique_ptr<engine::WaitForSeconds>>& cache, float seconds,
    bool realtime) {
    // A new duration inserts an empty slot, filled on the next line. The wait itself sits on the
    // heap.
    auto& slot = cache[Bits(seconds)];
    if (!slot) slot = std::make_unique<engine::WaitForSeconds>(seconds, realtime);
    return *slot;
}
}  // namespace

std::shared_ptr<void>& YieldInstructionCaching::Instance(std::type_index type) {
    return C().instances[type];
}

const engine::WaitForSeconds& YieldInstructionCaching::GetWaitForSeconds(float seconds) {
    return Cached(C().seconds, seconds, false);
}

const engine::WaitForSeconds& YieldInstructionCaching::GetWaitForSecondsRealtime(float seconds) {
    return Cached(C().realtime, seconds, true);
}

const WaitUntil& YieldInstructionCaching::GetWaitUntil(
    const std::shared_ptr<std::function<bool()>>& predicate) {
    // A null predicate is a key too: such calls share one wait built on an empty function.
    auto& slot = C().until[predicate.get()];
    if (!slot.second) {
        slot.first = predicate;
        slot.second = std::make_unique<WaitUntil>(predicate ? *predicate : std::function<bool()>{});
    }
    return *slot.second;
}

}  // namespace QvxSDK::PostBidSDK
