#include "game/level/content/CustomExtraObject.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/level/content/CustomLevel.h"

ExtraObjectShares CustomExtraObject::MergeAndSort(const ExtraObjectShares& list) {
    std::map<int, float> sums;
    for (const auto& [type, percent] : list) sums[static_cast<int>(type)] += percent;
    auto take = [&](ExtraObjectShares& out, int kind) {
        auto it = sums.find(kind);
        if (it == sums.end() || !(it->second > 0)) return;
        auto type = static_cast<ExtraObjectType>(kind);
        out.emplace_back(type, std::min(it->second, ExtraObjectTypeExtensions::LimitPercent(type)));
    };
    ExtraObjectShares out;
    const int hidden = static_cast<int>(ExtraObjectType::HiddenObject);
    const int linked = static_cast<int>(ExtraObjectType::LinkedObject);
    take(out, hidden);
    take(out, linked);
    for (const auto& [kind, sum] : sums)
        if (kind != hidden && kind != linked) take(out, kind);
    return out;
}

std::vector<ExtraObjectShares> CustomExtraObject::ParseShares(const std::string& text) {
    std::string bare;
    for (char c : text)
        if (c != ' ' && c != '\n') bare += c;
    std::vector<ExtraObjectShares> lists;
    size_t start = 0;
    while (start <= bare.size()) {
        size_t cut = bare.find("],[", start);
        std::string piece =
            bare.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
        start = cut == std::string::npos ? bare.size() + 1 : cut + 3;
        if (piece.empty()) continue;
        piece = engine::Text::Replace(engine::Text::Replace(piece, "[", ""), "]", "");
        ExtraObjectShares items;
        for (const auto& item : CustomLevel::SplitAtSeparators(piece)) {
            auto parts = engine::Text::Split(item, '-');
            if (parts.size() < 2) continue;
            auto kind = ExtraObjectTypeExtensions::Convert(parts[0]);
            float percent = 0;
            if (!kind || !engine::Text::ParseFloat(parts[1], percent) || !(percent > 0)) continue;
            items.emplace_back(*kind, percent);
        }
        lists.push_back(MergeAndSort(items));
    }
    return lists;
}

std::shared_ptr<CustomExtraObject> CustomExtraObject::CreateCustomExtraObjectFromJson(
    const std::string& key, const nlohmann::ordered_json& node) {
    auto extra = std::make_shared<CustomExtraObject>();
    extra->condition = CustomLevelCondition_Creator::CreateFrom(key);
    std::string shares;
    if (node.is_object()) {
        for (const auto& [k, value] : node.items()) {
            if (k == _extraObjectTypeKey) {
                shares = value.dump();
            } else if (auto child = CreateCustomExtraObjectFromJson(k, value)) {
                extra->subCustomExtraObjects.push_back(std::move(child));
            }
        }
    }
    extra->ExtraObjectTypes = ParseShares(shares);
    if (key != RootCustomExtraObjectKey && extra->ExtraObjectTypes.empty()) {
        if (DebugLog) engine::Log::Info("CustomExtraObject - dropped ", key);
        return nullptr;
    }
    if (DebugLog) engine::Log::Info("CustomExtraObject - ", key, ": ", extra->ToString());
    return extra;
}

const CustomExtraObject& CustomExtraObject::GetCustomExtraObject(int v) const {
    for (const auto& child : subCustomExtraObjects)
        if (child->IsCorrectCondition(v)) return child->GetCustomExtraObject(v);
    return *this;
}

ExtraObjectShares CustomExtraObject::GetExtraObjectTypesByLevel(int v) const {
    const CustomExtraObject& node = GetCustomExtraObject(v);
    const auto& lists = node.ExtraObjectTypes;
    if (lists.empty()) return {};
    if (lists.size() == 1) return lists[0];
    int n = static_cast<int>(lists.size());
    int index = node.condition ? node.condition->GetIndexByLevel(v) : 0;
    return lists[static_cast<size_t>(((index % n) + n) % n)];
}

std::string CustomExtraObject::ToString() const {
    std::string s = "{" + (condition ? condition->ToString() : std::string("none")) + ", lists " +
                    std::to_string(ExtraObjectTypes.size()) + ", children [";
    for (size_t i = 0; i < subCustomExtraObjects.size(); ++i)
        s += (i ? ", " : "") + subCustomExtraObjects[i]->ToString();
    return s + "]}";
}
