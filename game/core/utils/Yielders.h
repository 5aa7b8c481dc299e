#pragma once
// Shared wait objects, one per hundredth of a second of duration, kept for the whole process.
// Two durations that truncate to the same hundredth share the object of the first request.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Routine.h"

class Yielders {
public:
    static const engine::WaitForSeconds& WaitForSeconds(float seconds);
    static const engine::WaitForSeconds& WaitForSecondsRealtime(float seconds);

private:
    static const engine::WaitForSeconds& Get(
        std::map<int64_t, std::unique_ptr<engine::WaitForSeconds>>& cache, float seconds,
        bool realtime);
};
