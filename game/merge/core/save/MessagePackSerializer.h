#pragma once
// Encodes a value to MessagePack bytes and decodes it back through the formatters the options'
// resolver finds. Until the application sets its default options (the merge shell's Startup)
// the defaults hold the standard formatters only. Decoding reads one value from the front of
// the bytes; it never throws: a refusal comes back as none with its reason.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/merge/core/save/MessagePackFormatter.h"

namespace MergeGame::Save {

class MessagePackSerializer {
public:
    static MessagePackSerializerOptions DefaultOptions();
    static void SetDefaultOptions(const MessagePackSerializerOptions& options);

    template <class T>
    static std::optional<std::vector<uint8_t>> Serialize(
        const T& value, const MessagePackSerializerOptions& options, std::string* error = nullptr) {
        MessagePackWriter writer;
        std::string missing;
        if (const auto formatter = FormatterFor<T>(options, missing))
            formatter->Serialize(writer, value, options);
        else
            writer.Fail(missing);
        if (writer.Failed()) {
            if (error) *error = writer.Error();
            return std::nullopt;
        }
        return writer.TakeBytes();
    }
    template <class T>
    static std::optional<std::vector<uint8_t>> Serialize(const T& value) {
        return Serialize(value, DefaultOptions());
    }

    template <class T>
    static std::optional<T> Deserialize(std::span<const uint8_t> bytes,
                                        const MessagePackSerializerOptions& options,
                                        std::string* error = nullptr) {
        MessagePackReader reader(bytes.data(), bytes.size());
        std::string missing;
        std::optional<T> value;
        if (const auto formatter = FormatterFor<T>(options, missing))
            value = formatter->Deserialize(reader, options);
        else
            reader.Fail(missing);
        if (!value || reader.Failed()) {
            if (error) *error = reader.Error();
            return std::nullopt;
        }
        return value;
    }
    template <class T>
    static std::optional<T> Deserialize(std::span<const uint8_t> bytes) {
        return Deserialize<T>(bytes, DefaultOptions());
    }
};

}  // namespace MergeGame::Save
