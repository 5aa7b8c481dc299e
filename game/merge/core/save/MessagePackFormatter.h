#pragma once
// The serializer's formatter framework: a formatter writes and reads one type; a resolver finds
// the formatter of a type; the options carry the resolver (and the compression the save store
// applies to the bytes). Formatters are stateless and found through the options, so a record's
// formatter reaches the formatters of its texts, arrays and nested records the same way.
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "game/merge/core/save/MessagePackReader.h"
#include "game/merge/core/save/MessagePackWriter.h"

namespace MergeGame::Save {

class MessagePackSerializerOptions;

template <class T>
class IMessagePackFormatter {
public:
    virtual ~IMessagePackFormatter() = default;
    virtual void Serialize(MessagePackWriter& writer, const T& value,
                           const MessagePackSerializerOptions& options) const = 0;
    // None when the reader failed (its Error() says why).
    virtual std::optional<T> Deserialize(MessagePackReader& reader,
                                         const MessagePackSerializerOptions& options) const = 0;
};

// A new formatter F of T, as a resolver hands it out: the pointer is to T's formatter
// interface, so GetFormatter<T> may cast it back.
template <class T, class F>
std::shared_ptr<const void> MakeFormatter() {
    std::shared_ptr<const IMessagePackFormatter<T>> formatter = std::make_shared<const F>();
    return formatter;
}

class IFormatterResolver {
public:
    virtual ~IFormatterResolver() = default;
    // An IMessagePackFormatter<T> for typeid(T), or none.
    virtual std::shared_ptr<const void> GetFormatterDynamic(std::type_index type) const = 0;

    template <class T>
    std::shared_ptr<const IMessagePackFormatter<T>> GetFormatter() const {
        return std::static_pointer_cast<const IMessagePackFormatter<T>>(
            GetFormatterDynamic(typeid(T)));
    }
};

// Block compression is applied by the save store around the serializer's bytes: the whole
// payload as one block in one extension value (Lz4Block), or split into an array of blocks.
enum class MessagePackCompression { None, Lz4BlockArray, Lz4Block };

class MessagePackSerializerOptions {
public:
    explicit MessagePackSerializerOptions(
        std::shared_ptr<const IFormatterResolver> resolver,
        MessagePackCompression compression = MessagePackCompression::None)
        : resolver_(std::move(resolver)), compression_(compression) {}

    const IFormatterResolver& Resolver() const { return *resolver_; }
    const std::shared_ptr<const IFormatterResolver>& ResolverPtr() const { return resolver_; }
    MessagePackCompression Compression() const { return compression_; }
    MessagePackSerializerOptions WithCompression(MessagePackCompression compression) const {
        return MessagePackSerializerOptions(resolver_, compression);
    }

private:
    std::shared_ptr<const IFormatterResolver> resolver_;
    MessagePackCompression compression_;
};

// The formatter of T through the options, or a failure that names the type.
template <class T>
std::shared_ptr<const IMessagePackFormatter<T>> FormatterFor(
    const MessagePackSerializerOptions& options, std::string& missing) {
    auto formatter = options.Resolver().GetFormatter<T>();
    if (!formatter) missing = std::string("no formatter for ") + typeid(T).name();
    return formatter;
}

// An array of T: nil when absent, otherwise a header and each element by T's formatter.
template <class T>
class ArrayFormatter final : public IMessagePackFormatter<std::optional<std::vector<T>>> {
public:
    using Value = std::optional<std::vector<T>>;
    void Serialize(MessagePackWriter& writer, const Value& value,
                   const MessagePackSerializerOptions& options) const override {
        if (!value) return writer.WriteNil();
        std::string missing;
        const auto element = FormatterFor<T>(options, missing);
        if (!element) return writer.Fail(missing);
        writer.WriteArrayHeader(static_cast<uint32_t>(value->size()));
        for (const auto& item : *value) element->Serialize(writer, item, options);
    }
    std::optional<Value> Deserialize(MessagePackReader& reader,
                                     const MessagePackSerializerOptions& options) const override {
        if (reader.TryReadNil()) return Value{};
        std::string missing;
        const auto element = FormatterFor<T>(options, missing);
        if (!element) return reader.Fail(missing), std::nullopt;
        uint32_t count = 0;
        if (!reader.ReadArrayHeader(count)) return std::nullopt;
        std::vector<T> items;
        items.reserve(count);  // the header's count is at most the bytes left
        for (uint32_t i = 0; i < count; ++i) {
            auto item = element->Deserialize(reader, options);
            if (!item) return std::nullopt;
            items.push_back(std::move(*item));
        }
        return Value{std::move(items)};
    }
};

// The serializer's standard formatters: int32, float, boolean, text (nil for absent), and
// arrays of int32 and of booleans.
class StandardResolver final : public IFormatterResolver {
public:
    static std::shared_ptr<const StandardResolver> Instance();
    std::shared_ptr<const void> GetFormatterDynamic(std::type_index type) const override;
};

// Asks each resolver in order; the first that knows the type answers.
class CompositeResolver final : public IFormatterResolver {
public:
    explicit CompositeResolver(std::vector<std::shared_ptr<const IFormatterResolver>> resolvers)
        : resolvers_(std::move(resolvers)) {}
    std::shared_ptr<const void> GetFormatterDynamic(std::type_index type) const override {
        for (const auto& resolver : resolvers_)
            if (auto formatter = resolver->GetFormatterDynamic(type)) return formatter;
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<const IFormatterResolver>> resolvers_;
};

}  // namespace MergeGame::Save
