#include "game/level/content/CustomLevelCondition.h"

#include "engine/core/Text.h"

namespace {
bool ParseAfter(const std::string& key, size_t cut, int& out) {
    if (key.size() < cut) return false;
    return engine::Text::ParseInt(std::string_view(key).substr(cut), out);
}
bool ContainsAny(const std::string& key, const char* a, const char* b, const char* c) {
    return key.find(a) != std::string::npos || key.find(b) != std::string::npos ||
           key.find(c) != std::string::npos;
}
}  // namespace

std::shared_ptr<CustomLevelCondition> CustomLevelCondition_Creator::CreateFrom(
    const std::string& key) {
    if (key == "odd") return std::make_shared<CustomLevelCondition_OddNumber>();
    if (key == "even") return std::make_shared<CustomLevelCondition_EvenNumber>();
    if (key == "hard") return std::make_shared<CustomLevelCondition_Divisible>(10);
    int n = 0;
    if (engine::Text::ParseInt(key, n)) return std::make_shared<CustomLevelCondition_Level>(n);
    // The number is cut off by position: "from20", "From20" and "FROM20" all mean 20.
    if (key.find('%') != std::string::npos && ParseAfter(key, 1, n))
        return std::make_shared<CustomLevelCondition_Divisible>(n);
    if (ContainsAny(key, "from", "From", "FROM") && ParseAfter(key, 4, n))
        return std::make_shared<CustomLevelCondition_From>(n);
    if (ContainsAny(key, "to", "To", "TO") && ParseAfter(key, 2, n))
        return std::make_shared<CustomLevelCondition_To>(n);
    if (key == "level") return std::make_shared<CustomLevelCondition_True>();
    return std::make_shared<CustomLevelCondition>();
}
