#include "game/merge/core/save/MessagePackReader.h"

#include <cfloat>
#include <cmath>
#include <exception>
#include <limits>
#include <msgpack.hpp>

namespace MergeGame::Save {

namespace {
uint32_t BigEndian(const uint8_t* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}
}  // namespace

// What the parser saw of one value.
struct MessagePackReader::Scalar {
    enum class Kind { None, Nil, Boolean, Positive, Negative, Float, Text, Other, Truncated };
    Kind kind = Kind::None;
    bool boolean = false;
    uint64_t positive = 0;
    int64_t negative = 0;
    double real = 0;
    std::string_view text;
};

namespace {
// Takes one scalar; a container or a bin/ext value stops the parse as the wrong type.
template <class Scalar>
struct OneValue : msgpack::null_visitor {
    using Kind = typename Scalar::Kind;
    Scalar& s;
    explicit OneValue(Scalar& scalar) : s(scalar) {}
    bool visit_nil() { return s.kind = Kind::Nil, true; }
    bool visit_boolean(bool v) { return s.kind = Kind::Boolean, s.boolean = v, true; }
    bool visit_positive_integer(uint64_t v) {
        return s.kind = Kind::Positive, s.positive = v, true;
    }
    bool visit_negative_integer(int64_t v) { return s.kind = Kind::Negative, s.negative = v, true; }
    bool visit_float32(float v) { return s.kind = Kind::Float, s.real = v, true; }
    bool visit_float64(double v) { return s.kind = Kind::Float, s.real = v, true; }
    bool visit_str(const char* v, uint32_t size) {
        s.kind = Kind::Text;
        s.text = std::string_view(v, size);
        return true;
    }
    bool visit_bin(const char*, uint32_t) { return s.kind = Kind::Other, false; }
    bool visit_ext(const char*, uint32_t) { return s.kind = Kind::Other, false; }
    bool start_array(uint32_t) { return s.kind = Kind::Other, false; }
    bool start_map(uint32_t) { return s.kind = Kind::Other, false; }
    void insufficient_bytes(size_t, size_t) { s.kind = Kind::Truncated; }
};

// Walks one value whole, counting its nesting against the depth left.
struct SkipVisitor : msgpack::null_visitor {
    int depthLeft;
    bool tooDeep = false;
    bool truncated = false;
    explicit SkipVisitor(int left) : depthLeft(left) {}
    bool Down() {
        if (--depthLeft < 0) return tooDeep = true, false;
        return true;
    }
    bool start_array(uint32_t) { return Down(); }
    bool end_array() { return ++depthLeft, true; }
    bool start_map(uint32_t) { return Down(); }
    bool end_map() { return ++depthLeft, true; }
    void insufficient_bytes(size_t, size_t) { truncated = true; }
};

const char* NameOf(uint8_t code) {
    if (code <= 0x7f || code >= 0xe0 || (code >= 0xcc && code <= 0xd3)) return "integer";
    if ((code >= 0x80 && code <= 0x8f) || code == 0xde || code == 0xdf) return "map";
    if ((code >= 0x90 && code <= 0x9f) || code == 0xdc || code == 0xdd) return "array";
    if ((code >= 0xa0 && code <= 0xbf) || (code >= 0xd9 && code <= 0xdb)) return "text";
    if (code == 0xc0) return "nil";
    if (code == 0xc2 || code == 0xc3) return "boolean";
    if (code == 0xca || code == 0xcb) return "float";
    if (code >= 0xc4 && code <= 0xc6) return "bin";
    if (code == 0xc1) return "never-used code";
    return "ext";
}
}  // namespace

bool MessagePackReader::Fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
    return false;
}

template <class Visitor>
bool MessagePackReader::Parse(Visitor& visitor, size_t& next, bool& parsed) {
    next = offset_;
    parsed = false;
    try {
        parsed = msgpack::parse(reinterpret_cast<const char*>(data_), size_, next, visitor);
    } catch (const std::exception& e) {
        return Fail(std::string("the value at byte ") + std::to_string(offset_) +
                    " does not parse: " + e.what());
    }
    return true;
}

bool MessagePackReader::WrongType(size_t at, std::string_view expected) {
    offset_ = at;
    return Fail(std::string(expected) + " was expected, the input holds " + NameOf(data_[at]) +
                " at byte " + std::to_string(at));
}

bool MessagePackReader::TryReadNil() {
    if (Failed() || Remaining() == 0 || data_[offset_] != 0xc0) return false;
    ++offset_;
    return true;
}

bool MessagePackReader::ReadArrayHeader(uint32_t& count) {
    if (Failed()) return false;
    if (Remaining() == 0) return Fail("the input ends where an array was expected");
    const uint8_t code = data_[offset_];
    int lengthBytes = 0;
    if (code >= 0x90 && code <= 0x9f) {
        count = code & 0x0f;
    } else if (code == 0xdc || code == 0xdd) {
        lengthBytes = code == 0xdc ? 2 : 4;
        if (Remaining() < 1u + lengthBytes) return Fail("the input ends inside an array header");
        count = BigEndian(data_ + offset_ + 1, lengthBytes);
    } else {
        return Fail(std::string("an array was expected, the input holds ") + NameOf(code) +
                    " (code " + std::to_string(code) + ") at byte " + std::to_string(offset_));
    }
    const size_t left = Remaining() - 1 - lengthBytes;
    if (count > left)
        return Fail("an array declares " + std::to_string(count) + " elements with " +
                    std::to_string(left) + " bytes left");
    offset_ += 1 + lengthBytes;
    return true;
}

bool MessagePackReader::ReadScalar(Scalar& scalar, std::string_view expected) {
    if (Failed()) return false;
    if (Remaining() == 0)
        return Fail("the input ends where " + std::string(expected) + " was expected");
    const uint8_t code = data_[offset_];
    // A text's declared length is checked here, before the parser waits for its bytes.
    if (code >= 0xd9 && code <= 0xdb) {
        const int lengthBytes = code == 0xd9 ? 1 : code == 0xda ? 2 : 4;
        if (Remaining() < 1u + lengthBytes) return Fail("the input ends inside a text header");
        const size_t declared = BigEndian(data_ + offset_ + 1, lengthBytes);
        if (declared > Remaining() - 1 - lengthBytes)
            return Fail("a text declares " + std::to_string(declared) + " bytes with " +
                        std::to_string(Remaining() - 1 - lengthBytes) + " left");
    }
    OneValue<Scalar> visitor(scalar);
    size_t next = 0;
    bool parsed = false;
    if (!Parse(visitor, next, parsed)) return false;
    if (scalar.kind == Scalar::Kind::Truncated)
        return Fail("the input ends inside the value at byte " + std::to_string(offset_));
    if (!parsed || scalar.kind == Scalar::Kind::None || scalar.kind == Scalar::Kind::Other)
        return Fail(std::string(expected) + " was expected, the input holds " + NameOf(code) +
                    " (code " + std::to_string(code) + ") at byte " + std::to_string(offset_));
    offset_ = next;
    return true;
}

bool MessagePackReader::ReadInt32(int32_t& value) {
    const size_t at = offset_;
    Scalar s;
    if (!ReadScalar(s, "an integer")) return false;
    constexpr auto kMin = std::numeric_limits<int32_t>::min();
    constexpr auto kMax = std::numeric_limits<int32_t>::max();
    if (s.kind == Scalar::Kind::Positive && s.positive <= static_cast<uint64_t>(kMax)) {
        value = static_cast<int32_t>(s.positive);
        return true;
    }
    if (s.kind == Scalar::Kind::Negative && s.negative >= kMin && s.negative <= kMax) {
        value = static_cast<int32_t>(s.negative);
        return true;
    }
    if (s.kind != Scalar::Kind::Positive && s.kind != Scalar::Kind::Negative)
        return WrongType(at, "an integer");
    offset_ = at;
    return Fail("the integer at byte " + std::to_string(at) + " is outside 32 signed bits");
}

bool MessagePackReader::ReadSingle(float& value) {
    const size_t at = offset_;
    Scalar s;
    if (!ReadScalar(s, "a float")) return false;
    switch (s.kind) {
        case Scalar::Kind::Float:
            // A double beyond the float range becomes an infinity rather than an undefined cast.
            if (std::isfinite(s.real) && std::fabs(s.real) > FLT_MAX)
                value = s.real > 0 ? std::numeric_limits<float>::infinity()
                                   : -std::numeric_limits<float>::infinity();
            else
                value = static_cast<float>(s.real);
            return true;
        case Scalar::Kind::Positive: value = static_cast<float>(s.positive); return true;
        case Scalar::Kind::Negative: value = static_cast<float>(s.negative); return true;
        default: return WrongType(at, "a float");
    }
}

bool MessagePackReader::ReadBoolean(bool& value) {
    const size_t at = offset_;
    Scalar s;
    if (!ReadScalar(s, "a boolean")) return false;
    if (s.kind != Scalar::Kind::Boolean) return WrongType(at, "a boolean");
    value = s.boolean;
    return true;
}

bool MessagePackReader::ReadString(std::string& text) {
    const size_t at = offset_;
    Scalar s;
    if (!ReadScalar(s, "a text")) return false;
    if (s.kind != Scalar::Kind::Text) return WrongType(at, "a text");
    text.assign(s.text);
    return true;
}

bool MessagePackReader::Skip() {
    if (Failed()) return false;
    if (Remaining() == 0) return Fail("the input ends where a value was expected");
    SkipVisitor visitor(maximumDepth_ - depth_);
    size_t next = 0;
    bool parsed = false;
    if (!Parse(visitor, next, parsed)) return false;
    if (visitor.tooDeep)
        return Fail("the value at byte " + std::to_string(offset_) + " nests deeper than " +
                    std::to_string(maximumDepth_) + " levels");
    if (visitor.truncated || !parsed)
        return Fail("the value at byte " + std::to_string(offset_) + " is cut off or invalid");
    offset_ = next;
    return true;
}

bool MessagePackReader::StepIn() {
    if (Failed()) return false;
    if (depth_ >= maximumDepth_)
        return Fail("the records nest deeper than " + std::to_string(maximumDepth_) + " levels");
    ++depth_;
    return true;
}

}  // namespace MergeGame::Save
