/*
 * Turns a stored level, either an already parsed JSON tree or the raw text, into a
 * SavedLevelRecord, or gives none with the reason in `wrong`. The tree overload checks the
 * required members first and then copies values through small readers that fall back to defaults.
 * The text overload makes one forward pass with RecordText, filling the record as it goes and
 * checking the required members at the end, so no tree is built for the bulk of the data. Both
 * paths share the same defaults, ranges and messages, so a change to a key or default in one has
 * to be made in the other.
 */
#include "game/level/play/runner/SavedLevelRecord.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace {

using Record = nlohmann::ordered_json;

// Readers of untrusted values: a missing key or one of another type gives the default.
const Record* Field(const Record& j, const char* key) {
    if (!j.is_object()) return nullptr;
    // The returned pointer leads into `j`, so it is good only while that tree lives and is not
    // changed.
    const auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// Integers and floats both count, so 90 and 90.5 are both read. The value is taken as a double
// first so its size can be checked before narrowing: 1e39 is a finite double but exceeds float's
// largest value, about 3.4e38, and gives `def`.
float NumberOr(const Record& j, const char* key, float def) {
    const Record* v = Field(j, key);
    if (!v || !v->is_number()) return def;
    const double d = v->get<double>();
    // A number beyond float range would turn into infinity: treat it as missing too.
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()
               ? static_cast<float>(d)
               : def;
}

int IntOf(const Record* v, int def) {
    if (!v) return def;
    // Unsigned has to be tested first, because the library's is_number_integer is also true for
    // unsigned values. A value too big for int gives the default instead of wrapping: 3000000000
    // is above INT_MAX and gives `def`. A float such as 3.0 matches neither branch and gives `def`
    // too.
    if (v->is_number_unsigned()) {
        const auto u = v->get<unsigned long long>();
        return u > static_cast<unsigned long long>(INT_MAX) ? def : static_cast<int>(u);
    }
    if (v->is_number_integer()) {
        const auto i = v->get<long long>();
        return i < INT_MIN || i > INT_MAX ? def : static_cast<int>(i);
    }
    return def;
}

int IntOr(const Record& j, const char* key, int def) { return IntOf(Field(j, key), def); }

// No conversion from other kinds: a stored 0 or 1 is not a boolean and gives `def`.
bool BoolOr(const Record& j, const char* key, bool def) {
    const Record* v = Field(j, key);
    return v && v->is_boolean() ? v->get<bool>() : def;
}

std::string StringOr(const Record& j, const char* key) {
    const Record* v = Field(j, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

const Record& ArrayOrEmpty(const Record& j, const char* key) {
    // The result is a reference, so the fallback needs static storage. Callers can loop over it
    // without first asking whether the key exists.
    static const Record kEmpty = Record::array();
    const Record* v = Field(j, key);
    return v && v->is_array() ? *v : kEmpty;
}

// Each coordinate falls back to 0 by itself, so one bad member does not spoil the other five. When
// `j` is not an object, all six are 0.
SavedLevelRecord::Place ReadPlace(const Record& j) {
    return {{NumberOr(j, "posx", 0), NumberOr(j, "posy", 0), NumberOr(j, "posz", 0)},
            {NumberOr(j, "rotx", 0), NumberOr(j, "roty", 0), NumberOr(j, "rotz", 0)}};
}

// "index": an integer or its text; missing, empty or anything else gives -1.
int ReadTableIndex(const Record& j) {
    const Record* index = Field(j, "index");
    if (index && index->is_string()) {
        // Text and integer forms meet here: "12" and 12 both give 12, while text that ParseInt
        // refuses gives -1.
        int v = -1;
        return engine::Text::ParseInt(index->get<std::string>(), v) ? v : -1;
    }
    return IntOf(index, -1);
}

// What the reader needs before it touches the board; empty when usable, else what is wrong.
std::string WhatIsWrong(const Record& data) {
    // The order of the checks decides which fault is reported when there are several, and
    // RecordText::Record repeats it.
    if (!data.is_object()) return "not an object";
    // Only presence and kind are checked, not range. A time of 1e39 passes here and is then read
    // as the default 0 by NumberOr.
    for (const char* key : {"remainTime", "maxTime"})
        if (const Record* v = Field(data, key); !v || !v->is_number())
            return std::string("no number \"") + key + "\"";
    if (const Record* v = Field(data, "starCount"); !v || !v->is_number_integer())
        return "no integer \"starCount\"";
    for (const char* key : {"usingExtraBox", "isOutOfBox"})
        if (const Record* v = Field(data, key); !v || !v->is_boolean())
            return std::string("no boolean \"") + key + "\"";
    // Counts entries of any kind: a list holding only the number 1 passes, although the tile loop
    // in Read then skips that entry and leaves no tiles.
    if (ArrayOrEmpty(data, "dragableObjs").empty()) return "no tile";
    return {};
}

}  // namespace

std::optional<SavedLevelRecord> SavedLevelRecord::Read(const Record& data, std::string& wrong) {
    // An empty `wrong` means the record is usable, so a caller's earlier message is cleared on
    // success as well.
    wrong = WhatIsWrong(data);
    if (!wrong.empty()) return std::nullopt;

    SavedLevelRecord level;
    level.remainTime = NumberOr(data, "remainTime", 0);
    level.maxTime = NumberOr(data, "maxTime", 0);
    level.starCount = IntOr(data, "starCount", 0);
    level.usingExtraBox = BoolOr(data, "usingExtraBox", false);
    level.isOutOfBox = BoolOr(data, "isOutOfBox", false);

    const Record& tiles = ArrayOrEmpty(data, "dragableObjs");
    level.tiles.reserve(tiles.size());
    for (const Record& r : tiles) {
        // An entry that is not an object adds no tile, so later tiles move up and positions in
        // `tiles` can differ from those in the stored list.
        if (!r.is_object()) continue;
        Tile& t = level.tiles.emplace_back();
        t.place = ReadPlace(r);
        t.index = ReadTableIndex(r);
        t.kind = StringOr(r, "uniqueID");
        t.cloneIndex = IntOr(r, "cloneIndex", 0);
        t.isHold = BoolOr(r, "isHold", false);
        // Once one tile sets the flag it stays set for the whole level.
        level.anyEventObject = level.anyEventObject || BoolOr(r, "isEventObject", false);
    }

    // Unlike the tiles, an entry that is not an object is kept here, with a zero place and an
    // empty path, so the list keeps its length.
    for (const Record& r : ArrayOrEmpty(data, "wcDragableObjs"))
        level.collectibles.push_back({ReadPlace(r), StringOr(r, "wcObjectPath")});

    // A missing or non-object value skips the whole block, so hasButterflies tells a stored state
    // from none at all.
    if (const Record* b = Field(data, "bcLogicManager"); b && b->is_object()) {
        level.hasButterflies = true;
        Butterflies& bc = level.butterflies;
        // The fallbacks here are not all zero: a missing flag reads as a first spawn and a missing
        // theme as -1.
        bc.isFirstTimeSpawn = BoolOr(*b, "bcIsFirstTimeSpawn", true);
        bc.matchCount = IntOr(*b, "bcMatchCount", 0);
        bc.nextAppear = IntOr(*b, "bcNextAppear", 0);
        bc.themeIndex = IntOr(*b, "bcThemeIndex", -1);
        bc.path = StringOr(*b, "bcGOPath");
        for (const Record& o : ArrayOrEmpty(*b, "bcDraggableObjs"))
            bc.objects.push_back(
                {ReadPlace(o), IntOr(o, "bcObjectState", 0), IntOr(o, "bcObjectBox", 0)});
    }

    // Extra objects are copied whole and unchecked, whatever their shape.
    for (const Record& e : ArrayOrEmpty(data, "extraObjs")) level.extraObjects.push_back(e);
    return level;
}

// ---- straight from the stored text -----------------------------------------------------------

namespace {

// One JSON value as the record's readers see it: its kind and, for a scalar, its value.
struct Value {
    // Signed and Unsigned are kept apart as in the JSON library: -5 is Signed, 5 is Unsigned.
    // Compound stands for an array or object, whose content is not kept.
    enum class Kind { Null, Bool, Signed, Unsigned, Float, String, Compound };
    Kind kind = Kind::Null;
    // `kind` says which of the fields below is current. A Value that is reused keeps old content
    // in the others, so read it through the helpers that test `kind` first.
    bool boolean = false;
    long long integer = 0;
    unsigned long long whole = 0;
    double number = 0;
    std::string text;

    bool IsNumber() const {
        return kind == Kind::Signed || kind == Kind::Unsigned || kind == Kind::Float;
    }
    bool IsInteger() const { return kind == Kind::Signed || kind == Kind::Unsigned; }
};

// The same conversions as the tree readers above, over a Value.
float NumberOr(const Value& v, float def) {
    if (!v.IsNumber()) return def;
    // Picks the one field that Number filled for this kind; the other two may hold values from an
    // earlier read.
    const double d = v.kind == Value::Kind::Float    ? v.number
                     : v.kind == Value::Kind::Signed ? static_cast<double>(v.integer)
                                                     : static_cast<double>(v.whole);
    return std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max()
               ? static_cast<float>(d)
               : def;
}

int IntOr(const Value& v, int def) {
    // A Float falls through to the default even when it is whole, so 3.0 and 3e0 are not integers
    // here.
    if (v.kind == Value::Kind::Unsigned)
        return v.whole > static_cast<unsigned long long>(INT_MAX) ? def : static_cast<int>(v.whole);
    if (v.kind == Value::Kind::Signed)
        return v.integer < INT_MIN || v.integer > INT_MAX ? def : static_cast<int>(v.integer);
    return def;
}

bool BoolOr(const Value& v, bool def) { return v.kind == Value::Kind::Bool ? v.boolean : def; }

std::string StringOr(const Value& v) {
    return v.kind == Value::Kind::String ? v.text : std::string();
}

// A strict JSON reader over the record's shape: it accepts exactly what the JSON library's
// parser accepts (a leading byte-order mark, UTF-8 checked, no comments, nothing after the value,
// nesting up to kMaxJsonDepth) and reads the values the record needs as it goes, skipping the
// rest. The first fault stops it with its reason and offset.
class RecordText {
public:
    // Keeps pointers into the caller's text and copies nothing, so the text must outlive the
    // reader. `begin_` never moves and is the base for fault offsets.
    explicit RecordText(std::string_view text)
        : begin_(text.data()), p_(begin_), end_(p_ + text.size()) {}

    const std::string& fault() const { return fault_; }

    // Reads the whole text into `level`; false when it is not JSON. `isObject`: its value is one.
    bool Read(SavedLevelRecord& level, bool& isObject, std::string& wrong) {
        // Fault offsets still count these three bytes, since they are measured from `begin_`.
        if (end_ - p_ >= 3 && std::string_view(p_, 3) == "\xEF\xBB\xBF") p_ += 3;
        Space();
        // Only peeks at the first character. A value of another kind is still checked to its end,
        // so the caller can tell text that is not JSON from JSON that is not an object.
        isObject = p_ < end_ && *p_ == '{';
        const bool ok = isObject ? Record(level, wrong) : Skip(0);
        if (!ok) return false;
        Space();
        // The JSON library reads a NUL byte as the end of its input.
        return p_ == end_ || *p_ == '\0' || Fail("text after the value");
    }

private:
    bool Fail(const char* why) {
        // The first reason wins, because callers further out may fail again while unwinding.
        // Returning false lets every check be written as `return Fail(...)`.
        if (fault_.empty()) fault_ = std::string(why) + " at byte " + std::to_string(p_ - begin_);
        return false;
    }

    void Space() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    bool Expect(char c) {
        Space();
        if (p_ < end_ && *p_ == c) {
            ++p_;
            return true;
        }
        return Fail("unexpected character");
    }

    // After an element or member: true with `more` for ",", true without for `close`.
    bool Next(char close, bool& more) {
        Space();
        if (p_ < end_ && (*p_ == ',' || *p_ == close)) {
            // Steps past the character in both cases. A comma before the close, as in `[1,]`,
            // needs no test here: the loop goes round again and the next element or key fails on
            // the bracket.
            more = *p_++ == ',';
            return true;
        }
        return Fail("expected ',' or the end of a list");
    }

    // Opens an array or object; true with `empty` when it closes at once.
    bool Open(char open, char close, size_t depth, bool& empty) {
        // `depth` is the number of arrays and objects already around this one, so the outermost is
        // opened with 0. Skip and Scalar call each other, and this test is what bounds their
        // recursion on deeply nested text.
        if (depth + 1 > engine::kMaxJsonDepth) return Fail("nested too deeply");
        if (!Expect(open)) return false;
        Space();
        // An empty container is closed here, because the callers' loops expect at least one
        // element. When `empty` is false the reader stands at the first element or key.
        empty = p_ < end_ && *p_ == close;
        if (empty) ++p_;
        return true;
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool Code(unsigned& out) {
        if (end_ - p_ < 4) return Fail("short \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = Hex(p_[i]);
            if (h < 0) return Fail("bad \\u escape");
            // Each digit shifts the earlier ones up by one hex place: 00e9 goes 0, 0, 14, 14 * 16
            // + 9 = 233.
            out = out * 16 + static_cast<unsigned>(h);
        }
        p_ += 4;
        return true;
    }

    // Expects a code point that is not a lone surrogate; String joins pairs before calling. For
    // 0xE9 the two-byte branch gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // One well-formed UTF-8 sequence of two to four bytes (no overlong form, no surrogate,
    // nothing beyond U+10FFFF), copied to `out`.
    bool Utf8(std::string* out) {
        const auto b = [this](ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
        const unsigned char c = b(0);
        int n = 0;
        // Range allowed for the second byte, narrowed below for four lead bytes: after E0 a lower
        // byte would be an overlong form, after ED a higher one a surrogate, after F0 a lower one
        // overlong, and after F4 a higher one beyond U+10FFFF. Later bytes use the full 80 to BF.
        unsigned char lo = 0x80, hi = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return Fail("invalid UTF-8");
        }
        // The lead byte and `n` more must be left, so exactly `n` remaining bytes is already too
        // few. This must come before the loop, which reads them.
        if (end_ - p_ <= n) return Fail("invalid UTF-8");
        for (int i = 1; i <= n; ++i) {
            const unsigned char x = b(i);
            if (x < (i == 1 ? lo : 0x80) || x > (i == 1 ? hi : 0xBF)) return Fail("invalid UTF-8");
        }
        if (out) out->append(p_, static_cast<size_t>(n + 1));
        p_ += n + 1;
        return true;
    }

    // A string after its opening quote, unescaped into `out` when given.
    bool String(std::string* out) {
        if (out) out->clear();
        for (;;) {
            // Plain ASCII is copied as one run instead of byte by byte. The run ends at a quote, a
            // backslash, a control character, a non-ASCII byte or the end of the text, and each of
            // these is handled below.
            const char* run = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\' &&
                   static_cast<unsigned char>(*p_) >= 0x20 &&
                   static_cast<unsigned char>(*p_) < 0x80)
                ++p_;
            if (out) out->append(run, static_cast<size_t>(p_ - run));
            if (p_ == end_) return Fail("unterminated string");
            const unsigned char c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return Fail("control character in a string");
            // Utf8 appends the sequence itself and moves past it, so the loop can start a new run.
            if (c >= 0x80) {
                if (!Utf8(out)) return false;
                continue;
            }
            // An escape.
            if (++p_ == end_) return Fail("unterminated string");
            const char e = *p_++;
            char plain = 0;
            switch (e) {
                case '"': plain = '"'; break;
                case '\\': plain = '\\'; break;
                case '/': plain = '/'; break;
                case 'b': plain = '\b'; break;
                case 'f': plain = '\f'; break;
                case 'n': plain = '\n'; break;
                case 'r': plain = '\r'; break;
                case 't': plain = '\t'; break;
                case 'u': {
                    unsigned cp = 0;
                    if (!Code(cp)) return false;
                    // A low surrogate is valid only as the second half of a pair, which the branch
                    // below consumes, so one met here has no partner.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("lone low surrogate");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        unsigned low = 0;
                        if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u')
                            return Fail("lone high surrogate");
                        p_ += 2;
                        if (!Code(low)) return false;
                        if (low < 0xDC00 || low > 0xDFFF) return Fail("lone high surrogate");
                        // Joins the halves, ten bits from each: D83D and DE00 give 0x10000 + (0x3D
                        // << 10) + 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    if (out) AppendUtf8(*out, cp);
                    continue;
                }
                default: return Fail("bad escape");
            }
            if (out) *out += plain;
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // A number in JSON's grammar; integers that fit 64 bits stay integers, as the library keeps
    // them (a negative one signed, any other unsigned), everything else is a double.
    bool Number(Value& v) {
        const char* start = p_;
        bool integer = true;
        if (p_ < end_ && *p_ == '-') ++p_;
        // A leading zero must stand alone. In 012 the number ends after the 0, and the caller then
        // fails on the 1, where it expects a comma, a close or the end.
        if (p_ < end_ && *p_ == '0') {
            ++p_;
        } else if (p_ < end_ && *p_ >= '1' && *p_ <= '9') {
            while (p_ < end_ && Digit(*p_)) ++p_;
        } else {
            return Fail("bad number");
        }
        if (p_ < end_ && *p_ == '.') {
            integer = false;
            ++p_;
            if (p_ == end_ || !Digit(*p_)) return Fail("bad number");
            while (p_ < end_ && Digit(*p_)) ++p_;
        }
        if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
            integer = false;
            ++p_;
            if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
            if (p_ == end_ || !Digit(*p_)) return Fail("bad number");
            while (p_ < end_ && Digit(*p_)) ++p_;
        }
        // An integer too large for 64 bits makes from_chars fail and falls through to the double
        // below. So 99999999999999999999 becomes a Float, and IntOr gives its default for it.
        if (integer) {
            if (*start == '-') {
                if (std::from_chars(start, p_, v.integer).ec == std::errc()) {
                    v.kind = Value::Kind::Signed;
                    return true;
                }
            } else if (std::from_chars(start, p_, v.whole).ec == std::errc()) {
                v.kind = Value::Kind::Unsigned;
                return true;
            }
        }
        v.kind = Value::Kind::Float;
        if (std::from_chars(start, p_, v.number).ec == std::errc()) return true;
        // Beyond double's range: the JSON library takes what the C library makes of it near
        // zero, and refuses an overflow.
        v.number = std::strtod(std::string(start, p_).c_str(), nullptr);
        // 1e-400 comes out of strtod as a finite value at or near zero and is kept; 1e400 comes
        // out infinite and stops the reader.
        return std::isfinite(v.number) || Fail("number overflow");
    }

    bool Literal(std::string_view word) {
        // The length is compared first so the view never reaches past the end. Letters that follow
        // directly, as in `truex`, are refused by whoever reads next.
        if (static_cast<size_t>(end_ - p_) < word.size() ||
            std::string_view(p_, word.size()) != word)
            return Fail("bad literal");
        p_ += word.size();
        return true;
    }

    // Any value; a scalar's value into `v` when given, an array or object only checked.
    bool Scalar(Value* v, size_t depth) {
        Space();
        if (p_ == end_) return Fail("unexpected end");
        // Gives the cases below a place to write when the caller wants no value; the text of a
        // string is then checked but not stored.
        Value ignored;
        Value& out = v ? *v : ignored;
        switch (*p_) {
            case '"':
                ++p_;
                out.kind = Value::Kind::String;
                return String(v ? &out.text : nullptr);
            case 't':
                out.kind = Value::Kind::Bool;
                out.boolean = true;
                return Literal("true");
            case 'f':
                out.kind = Value::Kind::Bool;
                out.boolean = false;
                return Literal("false");
            case 'n': out.kind = Value::Kind::Null; return Literal("null");
            // The value is walked to its end although nothing is kept, so an array or object where
            // a scalar is expected gives the default and reading goes on after it.
            case '[':
            case '{': out.kind = Value::Kind::Compound; return Skip(depth);
            default: return Number(out);
        }
    }

    bool Skip(size_t depth) {
        Space();
        if (p_ == end_) return Fail("unexpected end");
        // Scalars go to Scalar and containers stay here, while Scalar sends containers back. Each
        // handles what the other passes on, so the two cannot bounce one value between them.
        if (*p_ != '[' && *p_ != '{') return Scalar(nullptr, depth);
        const bool object = *p_ == '{';
        bool empty = false;
        if (!Open(*p_, object ? '}' : ']', depth, empty)) return false;
        if (empty) return true;
        for (bool more = true; more;) {
            // Keys are checked but not stored, so `key_` keeps its content while a value is
            // skipped. Callbacks that compare their key after reading a value depend on this.
            if (object && !(Expect('"') && String(nullptr) && Expect(':'))) return false;
            if (!Skip(depth + 1) || !Next(object ? '}' : ']', more)) return false;
        }
        return true;
    }

    // The members of an object at `depth`, each key given to `member` with the reader placed
    // at its value; `member` reads the value.
    template <class Member>
    bool Members(size_t depth, Member&& member) {
        bool empty = false;
        if (!Open('{', '}', depth, empty)) return false;
        if (empty) return true;
        for (bool more = true; more;) {
            // `key_` is shared by all nesting levels. Reading an inner object through Members
            // overwrites it, and the outer callback's `key` view with it, so a callback must not
            // use its key after such a read.
            if (!Expect('"') || !String(&key_) || !Expect(':')) return false;
            Space();
            // `member` has to consume exactly one value even for an unknown key, because Next
            // expects to stand right behind it.
            if (!member(std::string_view(key_)) || !Next('}', more)) return false;
        }
        return true;
    }

    // The elements of an array at `depth`, the reader placed at each for `element`.
    template <class Element>
    bool Elements(size_t depth, Element&& element) {
        bool empty = false;
        if (!Open('[', ']', depth, empty)) return false;
        if (empty) return true;
        for (bool more = true; more;) {
            Space();
            if (!element() || !Next(']', more)) return false;
        }
        return true;
    }

    bool At(char c) const { return p_ < end_ && *p_ == c; }

    // A place's key: read into `place` and true, or false when `key` is none of them.
    bool PlaceMember(std::string_view key, SavedLevelRecord::Place& place, bool& ok, size_t depth) {
        float* field = key == "posx"   ? &place.position.x
                       : key == "posy" ? &place.position.y
                       : key == "posz" ? &place.position.z
                       : key == "rotx" ? &place.rotation.x
                       : key == "roty" ? &place.rotation.y
                       : key == "rotz" ? &place.rotation.z
                                       : nullptr;
        // Nothing has been read yet at this point, so the caller can still match the key against
        // its own names or skip the value.
        if (!field) return false;
        // The result of reading travels in `ok`, while the return value only says that the key was
        // recognised. The field is written even after a fault, which does no harm because Read
        // then drops the whole record.
        ok = Scalar(&value_, depth);
        *field = NumberOr(value_, 0);
        return true;
    }

    // An object read member by member through `read(key)`; anything else in its place is
    // skipped and leaves the defaults (a record reader looks into objects only).
    template <class Read>
    bool ObjectOrSkip(size_t depth, Read&& read) {
        if (!At('{')) return Skip(depth);
        return Members(depth, [&](std::string_view key) {
            bool ok = true;
            // False from `read` means the value is still unread, so it is skipped here. A `read`
            // that has consumed the value must return true and report any fault through `ok`.
            if (!read(key, ok)) ok = Skip(depth + 1);
            return ok;
        });
    }

    // Needs the reader to stand at an opening brace; Record tests for it before adding the tile.
    // Keys that are absent leave the tile's initial values, so those have to match the defaults of
    // the tree reader.
    bool Tile(SavedLevelRecord::Tile& t, bool& isEvent, size_t depth) {
        return Members(depth, [&](std::string_view key) {
            bool ok = true;
            if (PlaceMember(key, t.place, ok, depth + 1)) return ok;
            if (key == "index") {
                ok = Scalar(&value_, depth + 1);
                int i = -1;
                t.index = value_.kind == Value::Kind::String
                              ? (engine::Text::ParseInt(value_.text, i) ? i : -1)
                              : IntOr(value_, -1);
            } else if (key == "uniqueID") {
                ok = Scalar(&value_, depth + 1);
                t.kind = StringOr(value_);
            } else if (key == "cloneIndex") {
                ok = Scalar(&value_, depth + 1);
                t.cloneIndex = IntOr(value_, 0);
            } else if (key == "isHold") {
                ok = Scalar(&value_, depth + 1);
                t.isHold = BoolOr(value_, false);
            } else if (key == "isEventObject") {
                ok = Scalar(&value_, depth + 1);
                // Assigned, not accumulated, so with a repeated key the last one counts. Record
                // merges the flag into the level once the tile is complete.
                isEvent = BoolOr(value_, false);
            } else {
                ok = Skip(depth + 1);
            }
            return ok;
        });
    }

    bool Butterflies(SavedLevelRecord::Butterflies& bc, size_t depth) {
        return Members(depth, [&](std::string_view key) {
            if (key == "bcDraggableObjs") {
                // A repeated key replaces the earlier list instead of adding to it, and a value
                // that is not an array leaves the list empty.
                bc.objects.clear();
                if (!At('[')) return Skip(depth + 1);
                return Elements(depth + 1, [&] {
                    // The entry is added before its kind is known, so one that is not an object
                    // still takes a place in the list, as in the tree reader.
                    SavedLevelRecord::Butterfly& o = bc.objects.emplace_back();
                    return ObjectOrSkip(depth + 2, [&](std::string_view k, bool& ok) {
                        if (PlaceMember(k, o.place, ok, depth + 3)) return true;
                        int* field = k == "bcObjectState" ? &o.state
                                     : k == "bcObjectBox" ? &o.box
                                                          : nullptr;
                        if (!field) return false;
                        ok = Scalar(&value_, depth + 3);
                        *field = IntOr(value_, 0);
                        return true;
                    });
                });
            }
            // The value is read before the key is compared, which works because Scalar never
            // writes `key_`. Unknown keys need no branch of their own, since their value is
            // already consumed.
            if (!Scalar(&value_, depth + 1)) return false;
            if (key == "bcIsFirstTimeSpawn")
                bc.isFirstTimeSpawn = BoolOr(value_, true);
            else if (key == "bcMatchCount")
                bc.matchCount = IntOr(value_, 0);
            else if (key == "bcNextAppear")
                bc.nextAppear = IntOr(value_, 0);
            else if (key == "bcThemeIndex")
                bc.themeIndex = IntOr(value_, -1);
            else if (key == "bcGOPath")
                bc.path = StringOr(value_);
            return true;
        });
    }

    // The top-level members; `seen` keeps each checked value's kind for the checks after.
    bool Record(SavedLevelRecord& level, std::string& wrong) {
        // These start as Null, so a missing key fails the checks below in the same way as a value
        // of the wrong kind.
        Value remain, max, stars, extraBox, outOfBox;
        // Counts every entry, including those that are not objects and add no tile, so that "no
        // tile" is reported in the same cases as by WhatIsWrong.
        size_t tileRecords = 0;
        const bool ok = Members(0, [&](std::string_view key) {
            if (key == "dragableObjs") {
                // If the key appears twice the last one counts, so everything gathered from an
                // earlier list is reset, including the event flag and the count.
                level.tiles.clear();
                level.anyEventObject = false;
                tileRecords = 0;
                if (!At('[')) return Skip(1);
                return Elements(1, [&] {
                    ++tileRecords;
                    if (!At('{')) return Skip(2);
                    bool isEvent = false;
                    if (!Tile(level.tiles.emplace_back(), isEvent, 2)) return false;
                    level.anyEventObject = level.anyEventObject || isEvent;
                    return true;
                });
            }
            if (key == "wcDragableObjs") {
                level.collectibles.clear();
                if (!At('[')) return Skip(1);
                return Elements(1, [&] {
                    SavedLevelRecord::Collectible& c = level.collectibles.emplace_back();
                    return ObjectOrSkip(2, [&](std::string_view k, bool& ok) {
                        if (PlaceMember(k, c.place, ok, 3)) return true;
                        if (k != "wcObjectPath") return false;
                        ok = Scalar(&value_, 3);
                        c.path = StringOr(value_);
                        return true;
                    });
                });
            }
            if (key == "bcLogicManager") {
                // Resets the whole state first, so a second occurrence does not mix with the
                // first. If the last one is not an object, hasButterflies ends up false.
                level.butterflies = {};
                level.hasButterflies = At('{');
                return level.hasButterflies ? Butterflies(level.butterflies, 1) : Skip(1);
            }
            if (key == "extraObjs") {
                level.extraObjects.clear();
                if (!At('[')) return Skip(1);
                // Few and of many shapes: each is checked here, then parsed on its own.
                return Elements(1, [&] {
                    // Skip moves `p_` just past the element, so `start` to `p_` is exactly its
                    // text, and the parse below gets input that has already passed the checks.
                    const char* start = p_;
                    if (!Skip(2)) return false;
                    level.extraObjects.push_back(
                        SavedLevelRecord::Json::parse(start, p_, nullptr, false));
                    return true;
                });
            }
            Value* checked = key == "remainTime"      ? &remain
                             : key == "maxTime"       ? &max
                             : key == "starCount"     ? &stars
                             : key == "usingExtraBox" ? &extraBox
                             : key == "isOutOfBox"    ? &outOfBox
                                                      : nullptr;
            return checked ? Scalar(checked, 1) : Skip(1);
        });
        // False means broken JSON, with the reason in `fault_`. A record that is valid JSON but
        // lacks something returns true with `wrong` set, and Read relies on that difference to set
        // `isJson`.
        if (!ok) return false;
        // The same checks, in the same order, as for a parsed record.
        if (!remain.IsNumber())
            wrong = "no number \"remainTime\"";
        else if (!max.IsNumber())
            wrong = "no number \"maxTime\"";
        else if (!stars.IsInteger())
            wrong = "no integer \"starCount\"";
        else if (extraBox.kind != Value::Kind::Bool)
            wrong = "no boolean \"usingExtraBox\"";
        else if (outOfBox.kind != Value::Kind::Bool)
            wrong = "no boolean \"isOutOfBox\"";
        else if (tileRecords == 0)
            wrong = "no tile";
        // Filled in even when `wrong` is set, since the caller then discards the level. An integer
        // star count outside int's range passes the check above and becomes 0.
        level.remainTime = NumberOr(remain, 0);
        level.maxTime = NumberOr(max, 0);
        level.starCount = IntOr(stars, 0);
        level.usingExtraBox = BoolOr(extraBox, false);
        level.isOutOfBox = BoolOr(outOfBox, false);
        return true;
    }

    const char* begin_;
    // The next unread byte. It moves forward only, and each reading method leaves it just behind
    // what it consumed.
    const char* p_;
    const char* end_;
    std::string fault_;
    std::string key_;
    // Scratch for one scalar, reused so its string buffer is too. The next Scalar call overwrites
    // it, so its content must be copied out before reading on.
    Value value_;
};

}  // namespace

std::optional<SavedLevelRecord> SavedLevelRecord::Read(std::string_view text, std::string& wrong,
                                                       bool& isJson) {
    SavedLevelRecord level;
    RecordText reader(text);
    bool isObject = false;
    wrong.clear();
    isJson = reader.Read(level, isObject, wrong);
    // On a syntax fault the level may be half filled, so it is dropped here and the message gives
    // the byte where reading stopped.
    if (!isJson) {
        wrong = "does not parse: " + reader.fault();
        return std::nullopt;
    }
    // Text such as `[1]` ends here: `isJson` is true, yet there is no record.
    if (!isObject) wrong = "not an object";
    if (!wrong.empty()) return std::nullopt;
    return level;
}
