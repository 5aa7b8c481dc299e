/*
 * Supplies the formatters for plain values: int32, float, bool, optional text, and optional arrays
 * of int32 or bool. StandardResolver finds them by exact type in a table shared by all its
 * instances, and gives null for other types.
 */
#include "game/merge/core/save/MessagePackFormatter.h"

#include <cstdint>
#include <type_traits>
#include <unordered_map>

namespace MergeGame::Save {

namespace {
// One template serves the three scalar types. Write is chosen by overload, while reading picks its
// call at compile time; the last branch takes whatever is neither int32 nor float, so another type
// would be read as a bool.
template <class T>
class ScalarFormatter final : public IMessagePackFormatter<T> {
public:
    void Serialize(MessagePackWriter& writer, const T& value,
                   const MessagePackSerializerOptions&) const override {
        writer.Write(value);
    }
    std::optional<T> Deserialize(MessagePackReader& reader,
                                 const MessagePackSerializerOptions&) const override {
        T value{};
        bool ok = false;
        if constexpr (std::is_same_v<T, int32_t>)
            ok = reader.ReadInt32(value);
        else if constexpr (std::is_same_v<T, float>)
            ok = reader.ReadSingle(value);
        else
            ok = reader.ReadBoolean(value);
        if (!ok) return std::nullopt;
        return value;
    }
};

// Absent text is written as nil and empty text as a string of length zero, so the two stay
// distinct.
class TextFormatter final : public IMessagePackFormatter<std::optional<std::string>> {
public:
    void Serialize(MessagePackWriter& writer, const std::optional<std::string>& value,
                   const MessagePackSerializerOptions&) const override {
        if (value)
            writer.Write(std::string_view(*value));
        else
            writer.WriteNil();
    }
    // The outer optional tells whether the read worked, the inner one whether there is a text. Nil
    // therefore gives a filled outer holding an empty inner; returning std::nullopt for it would
    // report a failed read.
    std::optional<std::optional<std::string>> Deserialize(
        MessagePackReader& reader, const MessagePackSerializerOptions&) const override {
        if (reader.TryReadNil()) return std::optional<std::string>{};
        std::string text;
        if (!reader.ReadString(text)) return std::nullopt;
        return std::optional<std::string>{std::move(text)};
    }
};
}  // namespace

std::shared_ptr<const StandardResolver> StandardResolver::Instance() {
    static const auto instance = std::make_shared<const StandardResolver>();
    return instance;
}

// MpText and the int32 and bool forms of MpArray are aliases of the types below, so they match by
// typeid. A bare int32_t, float or bool field does not come here from RecordFormatter, which reads
// and writes those directly.
std::shared_ptr<const void> StandardResolver::GetFormatterDynamic(std::type_index type) const {
    using Text = std::optional<std::string>;
    using Ints = std::optional<std::vector<int32_t>>;
    using Bools = std::optional<std::vector<bool>>;
    // Built once; read only afterwards.
    static const std::unordered_map<std::type_index, std::shared_ptr<const void>> formatters = {
        {typeid(int32_t), MakeFormatter<int32_t, ScalarFormatter<int32_t>>()},
        {typeid(float), MakeFormatter<float, ScalarFormatter<float>>()},
        {typeid(bool), MakeFormatter<bool, ScalarFormatter<bool>>()},
        {typeid(Text), MakeFormatter<Text, TextFormatter>()},
        {typeid(Ints), MakeFormatter<Ints, ArrayFormatter<int32_t>>()},
        {typeid(Bools), MakeFormatter<Bools, ArrayFormatter<bool>>()},
    };
    const auto it = formatters.find(type);
    return it == formatters.end() ? nullptr : it->second;
}

}  // namespace MergeGame::Save
