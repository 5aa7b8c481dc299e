#include "game/level/content/ConfigObjects.h"

namespace {
std::string TrimQuotes(const std::string& text) {
    size_t b = text.find_first_not_of('"');
    if (b == std::string::npos) return {};
    size_t e = text.find_last_not_of('"');
    return text.substr(b, e - b + 1);
}
}  // namespace

const std::vector<ConfigColumn<ConfigObjectsRecord>>& ConfigObjectsRecord::Columns() {
    using R = ConfigObjectsRecord;
    static const std::vector<ConfigColumn<R>> columns = {
        ConfigColumns::Str<&R::PackID>("PackID"), ConfigColumns::Str<&R::ID>("ID"),
        ConfigColumns::Str<&R::Rarity>("Rarity"), ConfigColumns::Str<&R::Color>("Color"),
        ConfigColumns::Str<&R::Category>("Category")};
    return columns;
}

std::string ConfigObjectsRecord::GetValue(const std::string& text) { return TrimQuotes(text); }

void ConfigObjects::RebuildIndex() { RebuildIndexByField<std::string>("ID"); }
