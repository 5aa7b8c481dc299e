#pragma once
// A save-store record that keeps its text as it was handed over.
#include <string>

#include "game/core/data/ISaveData.h"

namespace fuzz {

class FuzzRecord : public AFramework::ISaveData {
public:
    std::string data;
    bool changed = false;

    std::string GetData() override { return data; }
    void SetData(const std::string& text) override { data = text; }
    void RegisterSaveData() override {}
    bool DataChanged() const override { return changed; }
    void DataChanged(bool value) override { changed = value; }
};

}  // namespace fuzz
