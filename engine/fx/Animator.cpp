/*
 * Keeps named bool parameters in a small list and finds them by a hash of their name. The name
 * overloads hash first and then take the same path as the id ones, so an id a game has stored
 * reaches the same parameter.
 */
#include "engine/fx/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    std::uint32_t h = 2166136261u;
    // Unsigned, so bytes from 0x80 up aren't sign-extended before the xor.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::AddBool(std::string name, bool value) {
    // Taken before the name is moved into the new parameter below.
    const int id = StringToHash(name);
    if (Parameter* p = Find(id)) {
        p->value = value;
        return;
    }
    parameters_.push_back({std::move(name), id, value});
}

const Animator::Parameter* Animator::Find(int id) const {
    for (const Parameter& p : parameters_)
        if (p.id == id) return &p;
    return nullptr;
}

Animator::Parameter* Animator::Find(int id) {
    // Casting const away is sound here, as this overload is only called on a non-const Animator.
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->Find(id));
}

void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Find(id)) {
        p->value = value;
        return;
    }
    Log::Warning("Animator - ", gameObject().name(), ": no bool parameter with id ", id);
}

bool Animator::GetBool(int id) const {
    if (const Parameter* p = Find(id)) return p->value;
    Log::Warning("Animator - ", gameObject().name(), ": no bool parameter with id ", id);
    return false;
}

}  // namespace engine
