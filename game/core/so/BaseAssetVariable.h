#pragma once
// An asset that holds one value and tells its subscribers when a new value is accepted.
// Setting the value runs the acceptance test (IsSetNewValue; the base accepts everything, so a
// variable of a type without its own test notifies on every set, even an unchanged one); an
// accepted value is stored first and then OnValueChange is called with it, synchronously.
// SetValueWithoutNotify and ResetToDefault store without test or callback. On load the hide
// flags are applied and, under UseDefault, the value is silently reset to the default.
// Nothing is written to storage. Main thread only.
#include <string>
#include <utility>

#include "game/core/so/AssetFieldReader.h"
#include "game/core/so/AssetValueInit.h"
#include "game/core/so/DataAsset.h"
#include "game/core/so/Multicast.h"

namespace SoSystem {

template <class T>
class BaseAssetVariable : public DataAsset {
public:
    // Set up with the asset.
    std::string Explanation;
    HideFlags _hideFlag = HideFlags::None;
    T _defaultValue{};
    AssetValueInit _valueWhenInit = AssetValueInit::KeepCurrentOnLoad;

    Multicast<T> OnValueChange;

    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (!IsSetNewValue(value)) return;
        _value = std::move(value);
        OnValueChange.Invoke(_value);
    }
    void SetValueWithoutNotify(T value) { _value = std::move(value); }
    void ResetToDefault() { _value = _defaultValue; }

    void ReadFields(const engine::JsonNode& fields) override {
        AssetFieldReader::ReadMember(fields, "Explanation", Explanation);
        AssetFieldReader::ReadMember(fields, "_value", _value);
        AssetFieldReader::ReadMember(fields, "_defaultValue", _defaultValue);
        int init = static_cast<int>(_valueWhenInit);
        if (AssetFieldReader::ReadMember(fields, "_valueWhenInit", init))
            _valueWhenInit = static_cast<AssetValueInit>(init);
        int flags = static_cast<int>(_hideFlag);
        if (AssetFieldReader::ReadMember(fields, "_hideFlag", flags))
            _hideFlag = static_cast<HideFlags>(flags);
    }

protected:
    virtual bool IsSetNewValue(const T& /*value*/) { return true; }

    void OnLoad() override {
        SetHideFlags(_hideFlag);
        SetInitValue();
    }
    void SetInitValue() {
        if (_valueWhenInit == AssetValueInit::UseDefault) _value = _defaultValue;
    }

    T _value{};
};

}  // namespace SoSystem
