#pragma once
// A fresh engine whose data folder can hold stand-in tables ("Configs/<name>.txt"), which the
// table loader prefers over the shipped ones.
#include <algorithm>
#include <string>

#include "engine/core/Files.h"
#include "support/EngineFixture.h"

namespace level_content_test {

class LevelContentFixture : public testing_support::EngineFixture {
protected:
    void WriteTable(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::Files::WriteTextAtomic("Configs/" + name + ".txt", text));
    }
    size_t CountLogged(const std::string& fragment) const {
        return static_cast<size_t>(
            std::count_if(LogLines().begin(), LogLines().end(),
                          [&](const auto& l) { return l.find(fragment) != std::string::npos; }));
    }
};

}  // namespace level_content_test
