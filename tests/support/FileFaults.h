#pragma once
// The steps of an atomic write and the faults the file layer can inject at one, for the tests
// that try a save against every pair, with their names for the test's trace.
#include "engine/core/Files.h"

namespace testing_support {

inline constexpr engine::FileStep kWriteSteps[] = {engine::FileStep::Open, engine::FileStep::Write,
                                                   engine::FileStep::Flush, engine::FileStep::Close,
                                                   engine::FileStep::Rename};
inline constexpr engine::FileFault kFaults[] = {
    engine::FileFault::Error, engine::FileFault::ShortWrite, engine::FileFault::NoSpace,
    engine::FileFault::Crash};

inline const char* StepName(engine::FileStep s) {
    using engine::FileStep;
    switch (s) {
        case FileStep::Open: return "Open";
        case FileStep::Write: return "Write";
        case FileStep::Flush: return "Flush";
        case FileStep::Close: return "Close";
        case FileStep::Rename: return "Rename";
        case FileStep::Remove: return "Remove";
        case FileStep::ReadOpen: return "ReadOpen";
        case FileStep::Read: return "Read";
    }
    return "?";
}

inline const char* FaultName(engine::FileFault f) {
    using engine::FileFault;
    switch (f) {
        case FileFault::Error: return "Error";
        case FileFault::ShortWrite: return "ShortWrite";
        case FileFault::NoSpace: return "NoSpace";
        case FileFault::Crash: return "Crash";
    }
    return "?";
}

}  // namespace testing_support
