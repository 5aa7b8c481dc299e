#include "game/core/utils/Yielders.h"

namespace {
std::map<int64_t, std::unique_ptr<engine::WaitForSeconds>> _waitDictionary;
std::map<int64_t, std::unique_ptr<engine::WaitForSeconds>> _waitRealTimeDictionary;
}  // namespace

const engine::WaitForSeconds& Yielders::Get(
    std::map<int64_t, std::unique_ptr<engine::WaitForSeconds>>& cache, float seconds,
    bool realtime) {
    auto key = static_cast<int64_t>(seconds * 100.0f);
    auto& slot = cache[key];
    if (!slot) slot = std::make_unique<engine::WaitForSeconds>(seconds, realtime);
    return *slot;
}

const engine::WaitForSeconds& Yielders::WaitForSeconds(float seconds) {
    return Get(_waitDictionary, seconds, false);
}

const engine::WaitForSeconds& Yielders::WaitForSecondsRealtime(float seconds) {
    return Get(_waitRealTimeDictionary, seconds, true);
}
