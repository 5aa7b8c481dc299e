#pragma once
// A named data object set up outside the code (made in code or read from a data file under
// assets/) and shared by reference: every holder of the same asset sees the same state. Its
// run-time state lives in memory only. Load runs the asset's load rule (OnLoad); Unload its
// unload rule (OnUnload); the asset library calls them, and a load after an unload runs the
// rule again on the same object, the way a shared asset is met again by the next run.
#include <string>

#include "engine/core/Json.h"

namespace SoSystem {

// The engine's hide flags of an asset (bit set).
enum class HideFlags : int {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

class DataAsset {
public:
    virtual ~DataAsset() = default;
    DataAsset() = default;
    DataAsset(const DataAsset&) = delete;
    DataAsset& operator=(const DataAsset&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags f) { hideFlags_ = f; }
    bool isLoaded() const { return loaded_; }

    void Load() {
        loaded_ = true;
        OnLoad();
    }
    void Unload() {
        if (!loaded_) return;
        loaded_ = false;
        OnUnload();
    }

    // Takes the fields set up for the asset from its data file (an object); fields that are
    // absent keep their values.
    virtual void ReadFields(const engine::JsonNode& /*fields*/) {}

protected:
    virtual void OnLoad() {}
    virtual void OnUnload() {}

private:
    std::string name_;
    HideFlags hideFlags_ = HideFlags::None;
    bool loaded_ = false;
};

}  // namespace SoSystem
