#pragma once
// JSON for the engine and the game. JsonValue is nlohmann's order-keeping document for full
// serialisation; JsonNode is a small node tree in the style of the "simple JSON node" reader the
// game code uses: it keeps key order and the literal text of every scalar ("1.50" stays "1.50"),
// reads leniently (a missing key is a null node, a text holding a number reads as that number)
// and never throws.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Text.h"

namespace engine {

using JsonValue = nlohmann::ordered_json;

// Outside text (files, remote values, downloads) nested deeper than this is refused: no data of
// the game comes near it, and the recursive walks over a parsed document (copy, compare, dump,
// the node tree's destructor) stay far from the stack's end.
inline constexpr size_t kMaxJsonDepth = 512;

// True when no array or object in `text` opens deeper than maxDepth. Text inside strings is
// skipped; the text need not be valid JSON. One pass, no recursion.
bool JsonDepthWithin(std::string_view text, size_t maxDepth = kMaxJsonDepth);

// nlohmann's document of outside text: discarded when it is not JSON or nested deeper than
// kMaxJsonDepth. Never throws.
template <class Json = nlohmann::json>
Json ParseUntrusted(std::string_view text) {
    if (!JsonDepthWithin(text)) return Json(nlohmann::json::value_t::discarded);
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

// Reads the member `key` of a parsed record into `out` when it is an integer within int's range.
// True, leaving `out` alone, when the member is absent or null; false, leaving `out` alone, for
// any other value (another kind, a fraction, a number beyond int), which a reader of outside text
// refuses or passes over as it sees fit.
template <class Json>
bool ReadIntMember(const Json& object, const char* key, int& out) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_number_integer()) return false;
    if (it->is_number_unsigned()) {
        const auto v = it->template get<uint64_t>();
        if (v > static_cast<uint64_t>(INT32_MAX)) return false;
        out = static_cast<int>(v);
        return true;
    }
    const auto v = it->template get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// The document in `text`, or none when it is not JSON (the reader's message in *error). Never
// throws.
std::optional<JsonValue> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact JSON text written as it goes: the same text as building the JsonValue of the same
// calls and dumping it, without the tree (a large record written often pays for neither the
// tree's allocations nor its walk). Members and elements are separated as they come; the caller
// keeps the nesting balanced and names a key before each member's value.
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }
    JsonWriter& Key(std::string_view key);

    JsonWriter& Value(std::string_view text);
    JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
    JsonWriter& Value(const std::string& text) { return Value(std::string_view(text)); }
    JsonWriter& Value(bool value);
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> &&
             !std::is_same_v<T, char>) JsonWriter& Value(T value) {
        if constexpr (std::is_signed_v<T>)
            return Integer(static_cast<int64_t>(value));
        else
            return Unsigned(static_cast<uint64_t>(value));
    }
    // As a JsonValue holds it: a float is widened to double first; not finite, null.
    JsonWriter& Value(double value);
    // A document written whole, as its own dump.
    JsonWriter& Value(const JsonValue& value);

    template <class V>
    JsonWriter& Member(std::string_view key, const V& value) {
        Key(key);
        return Value(value);
    }

    const std::string& Text() const { return out_; }
    std::string Take() { return std::move(out_); }
    void Reserve(size_t bytes) { out_.reserve(bytes); }

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    JsonWriter& Integer(int64_t value);
    JsonWriter& Unsigned(uint64_t value);
    // A comma before every value of a container but its first (a member's value follows its key).
    void Separate() {
        if (needsComma_) out_ += ',';
        needsComma_ = true;
    }

    std::string out_;
    bool needsComma_ = false;
};

class JsonNode {
public:
    enum class Type { Null, Object, Array, String, Number, Bool };

    JsonNode() = default;  // null
    JsonNode(const char* text) : type_(Type::String), text_(text ? text : "") {}
    JsonNode(std::string_view text) : type_(Type::String), text_(text) {}
    JsonNode(std::string text) : type_(Type::String), text_(std::move(text)) {}
    JsonNode(bool value) : type_(Type::Bool), text_(value ? "true" : "false") {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        JsonNode(T value)
        : type_(Type::Number), text_(std::to_string(value)) {}
    // Shortest round-trip text; a value that is not finite gives a null node (JSON has none).
    template <class T>
    requires std::is_floating_point_v<T> JsonNode(T value) {
        if (value == value && value - value == 0) {
            type_ = Type::Number;
            text_ = Text::FormatInvariant(value);
        }
    }

    // The tree of `text`; a null node when it is not JSON (the reader's message in *error).
    // Duplicate keys: the last value wins, at the first key's place. Nesting deeper than
    // kMaxJsonDepth levels is refused.
    static JsonNode Parse(std::string_view text, std::string* error = nullptr);
    static JsonNode Object();
    static JsonNode Array();
    // A number node holding `literal` as its text (not checked).
    static JsonNode Number(std::string literal);

    Type GetType() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsObject() const { return type_ == Type::Object; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsString() const { return type_ == Type::String; }
    bool IsNumber() const { return type_ == Type::Number; }
    bool IsBool() const { return type_ == Type::Bool; }

    // Children of an object or array; 0 for anything else.
    size_t Count() const { return items_.size(); }
    // Keys of an object in order; empty for anything else.
    const std::vector<std::string>& Keys() const { return keys_; }
    bool HasKey(std::string_view key) const;
    // The member, or a null node when absent or when this is not an object.
    const JsonNode& operator[](std::string_view key) const;
    // The element (of an array, or the index-th member of an object), or a null node.
    const JsonNode& At(size_t index) const;
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) const JsonNode& operator[](
        I index) const {
        if constexpr (std::is_signed_v<I>) {
            if (index < 0) {
                return At(static_cast<size_t>(-1));
            }
        }
        return At(static_cast<size_t>(index));
    }
    // The children in order (values of an object, elements of an array).
    const std::vector<JsonNode>& Children() const { return items_; }

    // The literal text of a scalar: a string's (unescaped) text, a number as written, "true" or
    // "false"; "" for null, objects and arrays.
    const std::string& Value() const { return text_; }
    // Numbers and texts holding numbers, read with "." as decimal point; 0 when not a number.
    // AsInt and AsLong take the whole part of a fractional number (saturating).
    int AsInt() const;
    int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    // true, false; a number is true when not 0; texts "true"/"false" in any case, or a number.
    bool AsBool() const;

    // Building. Set makes this an object (a null node becomes one; another kind is replaced) and
    // replaces an existing member in place; Add makes this an array likewise.
    JsonNode& Set(std::string_view key, JsonNode value);
    JsonNode& Add(JsonNode value);
    // Adds a member at the end without looking for one of the same key, which Set does at the
    // cost of every key before it: for keys known to differ (a map's). Makes this an object
    // like Set.
    JsonNode& AddMember(std::string key, JsonNode value);
    // Removes a member; false when absent.
    bool Remove(std::string_view key);

    // Compact JSON text (numbers as their literal text).
    std::string ToString() const;

private:
    friend class JsonNodeBuilder;
    void AppendTo(std::string& out) const;

    Type type_ = Type::Null;
    std::string text_;
    std::vector<std::string> keys_;  // objects: one per item
    std::vector<JsonNode> items_;
};

}  // namespace engine
