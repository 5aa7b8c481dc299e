#pragma once
// A material's named float properties, the values its shader reads (an effect's strength). One
// material is shared by every graphic that uses it; a graphic that changes its own look takes a
// copy first (Image::UseOwnMaterial), so the others keep theirs.
#include <map>
#include <string>

namespace engine::ui {

class Material {
public:
    std::string name;

    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    // 0 when the material has no such property.
    float GetFloat(const std::string& property) const {
        const auto it = floats_.find(property);
        return it == floats_.end() ? 0.0f : it->second;
    }
    bool HasProperty(const std::string& property) const { return floats_.count(property) > 0; }

private:
    std::map<std::string, float> floats_;
};

}  // namespace engine::ui
