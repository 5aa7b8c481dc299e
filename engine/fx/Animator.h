#pragma once
// An animator's parameters, headless: the state machine that would read them is not modelled,
// only the named values a game sets and reads back. A parameter is declared with its default
// (AddBool); names are also known by their hash (StringToHash), as a game keeps them in statics.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Behaviour {
public:
    // The same name always gives the same id, on every run.
    static int StringToHash(std::string_view name);

    // Declares a bool parameter; declaring it again sets its value.
    void AddBool(std::string name, bool value = false);
    // Setting or reading a parameter that was not declared logs a warning
    // and changes nothing; the read gives false.
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool HasParameter(std::string_view name) const { return Find(StringToHash(name)) != nullptr; }

private:
    struct Parameter {
        std::string name;
        int id = 0;
        bool value = false;
    };
    const Parameter* Find(int id) const;
    Parameter* Find(int id);

    std::vector<Parameter> parameters_;
};

}  // namespace engine
