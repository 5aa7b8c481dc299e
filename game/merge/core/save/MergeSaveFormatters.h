#pragma once
// The formatters of the merge save records and the table through which the serializer finds
// them. A record is an array of its fields in wire order (MpFields); reading takes the first
// fields of a longer array and skips the rest, leaves the fields past a shorter one at their
// defaults, and refuses nil with "typecode is null, struct not supported".
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "game/merge/core/save/MergeSaveRecords.h"
#include "game/merge/core/save/MessagePackFormatter.h"

namespace MergeGame::Save {

template <class T>
class RecordFormatter : public IMessagePackFormatter<T> {
public:
    static constexpr size_t kFieldCount =
        std::tuple_size_v<std::decay_t<decltype(MpFields<T>::fields)>>;

    void Serialize(MessagePackWriter& writer, const T& record,
                   const MessagePackSerializerOptions& options) const override {
        writer.WriteArrayHeader(kFieldCount);
        std::apply([&](auto... member) { (WriteField(writer, record.*member, options), ...); },
                   MpFields<T>::fields);
    }

    std::optional<T> Deserialize(MessagePackReader& reader,
                                 const MessagePackSerializerOptions& options) const override {
        if (reader.TryReadNil()) {
            reader.Fail("typecode is null, struct not supported");
            return std::nullopt;
        }
        if (!reader.StepIn()) return std::nullopt;
        uint32_t count = 0;
        if (!reader.ReadArrayHeader(count)) return std::nullopt;
        T record{};
        for (uint32_t i = 0; i < count; ++i) {
            const bool ok = i < kFieldCount ? ReadFieldAt(reader, record, i, options,
                                                          std::make_index_sequence<kFieldCount>{})
                                            : reader.Skip();
            if (!ok) return std::nullopt;
        }
        reader.StepOut();
        return record;
    }

private:
    template <class F>
    static void WriteField(MessagePackWriter& writer, const F& value,
                           const MessagePackSerializerOptions& options) {
        if constexpr (std::is_same_v<F, int32_t> || std::is_same_v<F, float> ||
                      std::is_same_v<F, bool>) {
            writer.Write(value);
        } else {
            std::string missing;
            const auto formatter = FormatterFor<F>(options, missing);
            if (!formatter) return writer.Fail(missing);
            formatter->Serialize(writer, value, options);
        }
    }

    template <class F>
    static bool ReadField(MessagePackReader& reader, F& target,
                          const MessagePackSerializerOptions& options) {
        if constexpr (std::is_same_v<F, int32_t>) {
            return reader.ReadInt32(target);
        } else if constexpr (std::is_same_v<F, float>) {
            return reader.ReadSingle(target);
        } else if constexpr (std::is_same_v<F, bool>) {
            return reader.ReadBoolean(target);
        } else {
            std::string missing;
            const auto formatter = FormatterFor<F>(options, missing);
            if (!formatter) return reader.Fail(missing);
            auto value = formatter->Deserialize(reader, options);
            if (!value) return false;
            target = std::move(*value);
            return true;
        }
    }

    template <size_t... I>
    static bool ReadFieldAt(MessagePackReader& reader, T& record, uint32_t index,
                            const MessagePackSerializerOptions& options,
                            std::index_sequence<I...>) {
        bool ok = false;
        const auto readIf = [&](auto member, size_t at) {
            if (index == at) ok = ReadField(reader, record.*member, options);
        };
        (readIf(std::get<I>(MpFields<T>::fields), I), ...);
        return ok;
    }
};

class MpBoardObjectPresenceFormatter final : public RecordFormatter<MpBoardObjectPresence> {};
class MpFlowerInContainerFormatter final : public RecordFormatter<MpFlowerInContainer> {};
class MpCustomerOrderFormatter final : public RecordFormatter<MpCustomerOrder> {};
class MpCustomerDescriptionFormatter final : public RecordFormatter<MpCustomerDescription> {};
class MpFusionFlowerFormatter final : public RecordFormatter<MpFusionFlower> {};
class MpFlowerCollectionFormatter final : public RecordFormatter<MpFlowerCollection> {};
class MpCurrencyFormatter final : public RecordFormatter<MpCurrency> {};
class MpMergeUserDataFormatter final : public RecordFormatter<MpMergeUserData> {};

// Type to key, built once on first use; GetFormatter gives a new formatter for the key.
class GeneratedResolverGetFormatterHelper {
public:
    static std::shared_ptr<const void> GetFormatter(std::type_index type);
    // The key of a type, or -1.
    static int KeyOf(std::type_index type);

private:
    static const std::unordered_map<std::type_index, int>& Lookup();
};

// Answers from the table above; each type's formatter is made once and kept.
class GeneratedResolver final : public IFormatterResolver {
public:
    static std::shared_ptr<const GeneratedResolver> Instance();
    GeneratedResolver();
    std::shared_ptr<const void> GetFormatterDynamic(std::type_index type) const override;

private:
    std::unordered_map<std::type_index, std::shared_ptr<const void>> formatters_;
};

}  // namespace MergeGame::Save
