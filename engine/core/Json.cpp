/*
 * Reads and writes JSON in two shapes: the library's own JsonValue, and JsonNode, an ordered tree
 * that holds scalars as text. Both are read by nlohmann's parser, the tree through SAX events that
 * JsonNodeBuilder turns into nodes. Reading a JsonNode is lenient: a missing member gives a shared
 * null node and an unsuitable type gives zero or false. Text goes out through JsonNode::AppendTo
 * or, without a tree, through JsonWriter, and both share one escaping helper. The parse functions
 * catch standard exceptions and report failure through their result and an optional error string.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

using SaxString = nlohmann::ordered_json::string_t;
using SaxBinary = nlohmann::ordered_json::binary_t;

// Accepts everything and records the reader's first error.
struct ErrorSax {
    std::string message;
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(int64_t) { return true; }
    bool number_unsigned(uint64_t) { return true; }
    bool number_float(double, const SaxString&) { return true; }
    bool string(SaxString&) { return true; }
    bool binary(SaxBinary&) { return true; }
    bool start_object(size_t) { return true; }
    bool key(SaxString&) { return true; }
    bool end_object() { return true; }
    bool start_array(size_t) { return true; }
    bool end_array() { return true; }
    // Returning false stops the reader, so the message is that of the first error.
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& ex) {
        message = ex.what();
        return false;
    }
};

// One immutable node for the whole program, so a lookup that misses can still return a reference
// that stays valid.
const JsonNode& NullNode() {
    static const JsonNode null;
    return null;
}

// Escapes quotes, backslashes and bytes below 0x20; everything else, UTF-8 sequences included, is
// copied unchanged and unchecked.
void AppendEscaped(std::string& out, std::string_view s) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    size_t plain = 0;  // start of the run of characters that are copied as they are
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        // Without the unsigned cast, bytes of 0x80 and up would be negative where char is signed,
        // and UTF-8 text would be escaped as control characters.
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
        out.append(s.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
        }
    }
    // The run after the last escaped character, or the whole text when nothing needed escaping.
    out.append(s.data() + plain, s.size() - plain);
    out += '"';
}

template <class I>
void AppendInteger(std::string& out, I value) {
    // The longest 64-bit values, signed or unsigned, take 20 characters, so to_chars always has
    // room and its error code need not be read.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<size_t>(end - digits));
}

}  // namespace

// Counts brackets in one pass without recursion and does not validate: the two bracket kinds are
// not told apart. "[[1]]" reaches depth 2, so it passes with a maxDepth of 2 and fails with 1.
// Brackets inside strings don't count.
bool JsonDepthWithin(std::string_view text, size_t maxDepth) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                // If the backslash is the last character, i moves past the end and the loop test
                // stops the scan.
                ++i;  // the escaped character, a quote included
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The test for a positive depth keeps a stray closing bracket from wrapping the
            // unsigned count round to a huge value.
            --depth;
        }
    }
    return true;
}

// The depth check runs first, so text nested too deeply is refused before a value is built.
// `error` may be null and is written only on failure.
std::optional<JsonValue> ParseJson(std::string_view text, std::string* error) {
    if (!JsonDepthWithin(text)) {
        if (error) *error = "JSON nested too deeply";
        return std::nullopt;
    }
    try {
        // With exceptions switched off, a syntax error gives a discarded value, which carries no
        // reason.
        JsonValue v = JsonValue::parse(text.begin(), text.end(), nullptr, false);
        if (!v.is_discarded()) {
            return v;
        }
        if (error) {
            // Reads the text a second time just to get the message, so only a failed parse whose
            // caller wants the reason pays for it.
            ErrorSax sax;
            JsonValue::sax_parse(text.begin(), text.end(), &sax);
            *error = sax.message.empty() ? "invalid JSON" : sax.message;
        }
    } catch (const std::exception& e) {
        if (error) {
            *error = e.what();
        }
    }
    return std::nullopt;
}

// Builds a JsonNode tree from nlohmann's SAX events, keeping number literals.
class JsonNodeBuilder {
public:
    static constexpr size_t kMaxDepth = kMaxJsonDepth;

    // The root is held by reference and filled during the parse, so it must outlive the builder.
    explicit JsonNodeBuilder(JsonNode& root) : root_(root) {}
    std::string message;

    bool null() { return Put(JsonNode()); }
    bool boolean(bool v) { return Put(JsonNode(v)); }
    // Integers are spelled again from their value; only numbers that reach number_float keep their
    // source spelling, so 1.50 stays "1.50".
    bool number_integer(int64_t v) { return Put(JsonNode::Number(std::to_string(v))); }
    bool number_unsigned(uint64_t v) { return Put(JsonNode::Number(std::to_string(v))); }
    bool number_float(double, const SaxString& literal) { return Put(JsonNode::Number(literal)); }
    bool string(SaxString& v) { return Put(JsonNode(std::move(v))); }
    bool binary(SaxBinary&) { return Put(JsonNode()); }
    bool start_object(size_t) { return Open(JsonNode::Object()); }
    // Place uses the key as soon as its value begins, even when that value is a container, so the
    // keys of a nested object may overwrite it.
    bool key(SaxString& k) {
        key_ = std::move(k);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(size_t) { return Open(JsonNode::Array()); }
    bool end_array() { return Close(); }
    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& ex) {
        message = ex.what();
        return false;
    }

private:
    // Means "not found" as a result and "free" in a slot.
    static constexpr size_t kAbsent = static_cast<size_t>(-1);

    // The keys of one large object by hash: open addressing over the places in its key list,
    // each slot with its key's hash, so a lookup rarely touches a key that is not the one asked.
    class KeyIndex {
    public:
        // Empty until the first Add. Find must not be called before that, since Mask() would wrap
        // and index outside the table.
        bool Empty() const { return slots_.empty(); }
        // The place of `key` among `keys`, or kAbsent.
        size_t Find(const std::vector<std::string>& keys, std::string_view key, size_t hash) const {
            // Probes onward from the hash's home slot. The loop ends because a table at most half
            // full always has a free slot, and nothing is ever removed to leave gaps.
            for (size_t i = hash & Mask();; i = (i + 1) & Mask()) {
                const Slot& s = slots_[i];
                if (s.place == kAbsent) return kAbsent;
                if (s.hash == hash && keys[s.place] == key) return s.place;
            }
        }
        // Adds a key known to be absent.
        void Add(size_t hash, size_t place) {
            // Grows before the table would be more than half full: with 64 slots the 33rd key asks
            // for 66 and doubles the table to 128.
            if ((count_ + 1) * 2 > slots_.size()) Grow();
            Insert({hash, place});
            ++count_;
        }

    private:
        struct Slot {
            size_t hash = 0;
            size_t place = kAbsent;
        };
        size_t Mask() const { return slots_.size() - 1; }
        void Insert(Slot slot) {
            size_t i = slot.hash & Mask();
            while (slots_[i].place != kAbsent) i = (i + 1) & Mask();
            slots_[i] = slot;
        }
        void Grow() {
            std::vector<Slot> old = std::move(slots_);
            slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
            // A new size means a new mask, so each entry must be placed again. The stored hash
            // saves hashing the keys anew.
            for (const Slot& s : old)
                if (s.place != kAbsent) Insert(s);
        }
        std::vector<Slot> slots_;  // a power of two long, at most half full
        size_t count_ = 0;
    };

    // An open container. An object that grows past a few keys gets an index of its keys, so a
    // large object parses in time linear in its keys; a duplicate key still lands at the first
    // key's place.
    struct Container {
        // Points into the parent's items_ vector, or at the root. It stays valid because only the
        // innermost open container receives values, so the parent's vector can't reallocate until
        // this one is closed.
        JsonNode* node;
        KeyIndex index;
    };
    // Up to this many keys are compared one by one; the next new key builds the index.
    static constexpr size_t kScanKeys = 8;

    static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

    // Places a value in the current container (or as the root) and returns where it lives.
    JsonNode* Place(JsonNode&& v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Container& open = stack_.back();
        JsonNode& parent = *open.node;
        if (parent.IsArray()) {
            parent.items_.push_back(std::move(v));
            return &parent.items_.back();
        }
        auto& keys = parent.keys_;
        size_t at = kAbsent;
        if (!open.index.Empty()) {
            const size_t hash = Hash(key_);
            at = open.index.Find(keys, key_, hash);
            // The index records the place the key is about to take, so the push onto keys below
            // must follow.
            if (at == kAbsent) open.index.Add(hash, keys.size());
        } else {
            for (size_t i = 0; i < keys.size() && at == kAbsent; ++i)
                if (keys[i] == key_) at = i;
            // The ninth distinct key: the eight already there are indexed along with the new one.
            // A repeat of one of the eight has been found by the scan and builds nothing.
            if (at == kAbsent && keys.size() == kScanKeys) {
                for (size_t i = 0; i < keys.size(); ++i) open.index.Add(Hash(keys[i]), i);
                open.index.Add(Hash(key_), keys.size());
            }
        }
        if (at != kAbsent) {
            // The last value wins but the first position stays: {"a":1,"b":2,"a":3} becomes a = 3,
            // then b = 2.
            parent.items_[at] = std::move(v);
            return &parent.items_[at];
        }
        // keys_ and items_ run in parallel, so an object must always push to both.
        keys.push_back(key_);
        parent.items_.push_back(std::move(v));
        return &parent.items_.back();
    }
    bool Put(JsonNode&& v) {
        Place(std::move(v));
        return true;
    }
    bool Open(JsonNode&& v) {
        // Exactly kMaxDepth containers may be open at once. Refusing one more stops the reader
        // without a parse_error call, so the message is set here.
        if (stack_.size() >= kMaxDepth) {
            message = "JSON nested too deeply";
            return false;
        }
        JsonNode* placed = Place(std::move(v));
        stack_.push_back({placed, {}});
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    JsonNode& root_;
    std::vector<Container> stack_;
    std::string key_;
};

// A failed parse drops the partly built tree and returns a null node, which looks the same as the
// result for the text "null". Only `error` tells them apart, and it is left alone on success, so
// it should be empty before the call.
JsonNode JsonNode::Parse(std::string_view text, std::string* error) {
    JsonNode root;
    try {
        JsonNodeBuilder builder(root);
        if (JsonValue::sax_parse(text.begin(), text.end(), &builder)) {
            return root;
        }
        if (error) {
            *error = builder.message.empty() ? "invalid JSON" : builder.message;
        }
    } catch (const std::exception& e) {
        if (error) {
            *error = e.what();
        }
    }
    return JsonNode();
}

JsonNode JsonNode::Object() {
    JsonNode n;
    n.type_ = Type::Object;
    return n;
}

JsonNode JsonNode::Array() {
    JsonNode n;
    n.type_ = Type::Array;
    return n;
}

// The literal is not checked, and AppendTo writes it out as it stands, so it must already be a
// valid JSON number.
JsonNode JsonNode::Number(std::string literal) {
    JsonNode n;
    n.type_ = Type::Number;
    n.text_ = std::move(literal);
    return n;
}

bool JsonNode::HasKey(std::string_view key) const {
    if (type_ != Type::Object) {
        return false;
    }
    for (const auto& k : keys_) {
        if (k == key) {
            return true;
        }
    }
    return false;
}

// Never fails: a node that is not an object, or has no such key, gives the shared null node, so
// node["a"]["b"] works even when "a" is absent. Keys are searched in order, so the first of two
// equal keys is the one found.
const JsonNode& JsonNode::operator[](std::string_view key) const {
    if (type_ != Type::Object) {
        return NullNode();
    }
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            return items_[i];
        }
    }
    return NullNode();
}

const JsonNode& JsonNode::At(size_t index) const {
    // Also works on an object, giving its member values in key order.
    return index < items_.size() ? items_[index] : NullNode();
}

// Strings are read as numbers too; text that doesn't parse gives 0.
double JsonNode::AsDouble() const {
    if (type_ != Type::Number && type_ != Type::String) {
        return 0;
    }
    double v = 0;
    return Text::ParseDouble(text_, v) ? v : 0;
}

float JsonNode::AsFloat() const { return static_cast<float>(AsDouble()); }

int64_t JsonNode::AsLong() const {
    if (type_ != Type::Number && type_ != Type::String) {
        return 0;
    }
    int64_t v = 0;
    // Tried before the double, which holds whole numbers exactly only up to 2^53: 9007199254740993
    // would come back as 9007199254740992.
    if (Text::ParseLong(text_, v)) {
        return v;
    }
    double d = AsDouble();
    if (std::isnan(d)) {
        return 0;
    }
    // Converting a double outside the target's range is undefined, so such values are clamped
    // first. The bound is 2^63, one more than the largest int64_t, which a double can't hold;
    // hence >= and not >.
    if (d >= 9.2233720368547758e18) {
        return std::numeric_limits<int64_t>::max();
    }
    if (d <= -9.2233720368547758e18) {
        return std::numeric_limits<int64_t>::min();
    }
    // Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int64_t>(d);
}

// Clamps instead of wrapping: with a 32-bit int, 3000000000 gives 2147483647.
int JsonNode::AsInt() const {
    int64_t v = AsLong();
    if (v > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (v < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

bool JsonNode::AsBool() const {
    switch (type_) {
        case Type::Bool: return text_ == "true";
        case Type::Number: return AsDouble() != 0;
        case Type::String: {
            std::string t = Text::Trim(text_);
            if (Text::EqualsIgnoreCase(t, "true")) {
                return true;
            }
            if (Text::EqualsIgnoreCase(t, "false")) {
                return false;
            }
            // Any other string counts as true only if it reads as a number other than zero.
            return AsDouble() != 0;
        }
        default: return false;
    }
}

// Replaces the value in place when the key exists, which keeps member order, and appends
// otherwise. A node of another type first becomes an empty object and loses what it held.
JsonNode& JsonNode::Set(std::string_view key, JsonNode value) {
    if (type_ != Type::Object) {
        *this = Object();
    }
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            items_[i] = std::move(value);
            return *this;
        }
    }
    keys_.emplace_back(key);
    items_.push_back(std::move(value));
    return *this;
}

// Skips the search that Set makes, so building a large object stays linear. The key should be new:
// with a repeated key, both members are written out but lookups find only the first.
JsonNode& JsonNode::AddMember(std::string key, JsonNode value) {
    if (type_ != Type::Object) {
        *this = Object();
    }
    keys_.push_back(std::move(key));
    items_.push_back(std::move(value));
    return *this;
}

// A node that is not an array is replaced by an empty one first, so its former content is lost.
JsonNode& JsonNode::Add(JsonNode value) {
    if (type_ != Type::Array) {
        *this = Array();
    }
    items_.push_back(std::move(value));
    return *this;
}

bool JsonNode::Remove(std::string_view key) {
    if (type_ != Type::Object) {
        return false;
    }
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            // Both vectors lose the same position, or every later key would pair with the wrong
            // value. The order of the rest is kept.
            keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

std::string JsonNode::ToString() const {
    std::string out;
    AppendTo(out);
    return out;
}

// Appends compact JSON, with one level of recursion for each level of nesting. Strings are escaped
// again, while numbers and booleans are copied from their stored text.
void JsonNode::AppendTo(std::string& out) const {
    switch (type_) {
        case Type::Null: out += "null"; break;
        case Type::Bool:
        case Type::Number: out += text_; break;
        case Type::String: AppendEscaped(out, text_); break;
        case Type::Array:
            out += '[';
            for (size_t i = 0; i < items_.size(); ++i) {
                if (i) {
                    out += ',';
                }
                items_[i].AppendTo(out);
            }
            out += ']';
            break;
        case Type::Object:
            out += '{';
            for (size_t i = 0; i < items_.size(); ++i) {
                if (i) {
                    out += ',';
                }
                AppendEscaped(out, keys_[i]);
                out += ':';
                items_[i].AppendTo(out);
            }
            out += '}';
            break;
    }
}

// ---- JsonWriter ----

JsonWriter& JsonWriter::Open(char bracket) {
    Separate();
    out_ += bracket;
    // Nothing stands before the first item, so it must get no comma.
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
    // No Separate here, since a comma before a closing bracket is not valid JSON. Setting the flag
    // afterwards separates the next sibling, even when the container was empty. The bracket isn't
    // matched against the one opened, so callers must pair them.
    out_ += bracket;
    needsComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    Separate();
    AppendEscaped(out_, key);
    out_ += ':';
    // The value comes straight after the colon, so its own Separate call must add no comma.
    needsComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::Value(std::string_view text) {
    Separate();
    AppendEscaped(out_, text);
    return *this;
}

JsonWriter& JsonWriter::Value(bool value) {
    Separate();
    out_ += value ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Integer(int64_t value) {
    Separate();
    AppendInteger(out_, value);
    return *this;
}

JsonWriter& JsonWriter::Unsigned(uint64_t value) {
    Separate();
    AppendInteger(out_, value);
    return *this;
}

JsonWriter& JsonWriter::Value(double value) {
    Separate();
    // JSON has no spelling for NaN or infinity, so they are written as null and won't read back as
    // numbers.
    if (!std::isfinite(value)) {
        out_ += "null";
        return *this;
    }
    // The JSON library's own shortest round-trip digits and layout ("1.0", "1e-05"), so the
    // text is the one its dump would give.
    std::array<char, 64> digits{};
    const char* end =
        nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    // to_chars adds no terminating zero, so the length comes from the end pointer.
    out_.append(digits.data(), static_cast<size_t>(end - digits.data()));
    return *this;
}

JsonWriter& JsonWriter::Value(const JsonValue& value) {
    Separate();
    // dump() with its defaults gives compact text, and throws if a string in the value is not
    // valid UTF-8.
    out_ += value.dump();
    return *this;
}

}  // namespace engine
