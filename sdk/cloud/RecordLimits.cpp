#include "sdk/cloud/RecordLimits.h"

#include <vector>

#include "engine/core/Utf8.h"

namespace sdk::record {
namespace {

bool Refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

// One open array, map, tag or chunked string: the items it still waits for (none when it runs
// to a break), and, for a chunked string, the major type its chunks must have. Each counts as a
// level of nesting.
struct Open {
    uint64_t left = 0;
    bool untilBreak = false;
    int chunksOf = -1;
};

}  // namespace

bool CborWithin(const uint8_t* data, size_t size, size_t maxDepth, size_t maxBytes,
                std::string* why) {
    if (size > maxBytes) return Refuse(why, "larger than the record limit");
    if (size == 0) return Refuse(why, "empty");
    std::vector<Open> open;
    size_t at = 0;
    // The top level is one item, like the last item of an open level.
    open.push_back({1, false, -1});
    while (!open.empty()) {
        Open& top = open.back();
        if (!top.untilBreak && top.left == 0) {
            open.pop_back();
            continue;
        }
        if (at >= size) return Refuse(why, "cut short");
        const uint8_t initial = data[at++];
        const int major = initial >> 5;
        const int info = initial & 31;
        if (initial == 0xFF) {
            if (!top.untilBreak) return Refuse(why, "a break outside an open level");
            open.pop_back();  // its place in the level around was counted at its head
            continue;
        }
        if (top.chunksOf >= 0 && major != top.chunksOf)
            return Refuse(why, "a chunked string holds something else than chunks");
        uint64_t arg = 0;
        bool indefinite = false;
        if (info < 24) {
            arg = static_cast<uint64_t>(info);
        } else if (info <= 27) {
            const size_t n = size_t{1} << (info - 24);
            if (size - at < n) return Refuse(why, "cut short");
            for (size_t i = 0; i < n; ++i) arg = (arg << 8) | data[at++];
        } else if (info == 31 && major >= 2 && major <= 5) {
            indefinite = true;
        } else if (!(major == 7 && info == 31)) {
            return Refuse(why, "a reserved length");
        }
        // This item fills one place of the level it sits in.
        if (!top.untilBreak) --top.left;
        const size_t rest = size - at;
        switch (major) {
            case 0:
            case 1:
            case 7: break;
            case 2:
            case 3:
                if (indefinite) {
                    // Chunks may come in chunks again (the decoder follows them): a level too.
                    if (open.size() - 1 >= maxDepth) return Refuse(why, "nested too deeply");
                    open.push_back({0, true, major});
                } else {
                    if (arg > rest) return Refuse(why, "a string runs past the end");
                    at += static_cast<size_t>(arg);
                }
                break;
            case 4:
            case 5:
            case 6: {
                // Every item takes a byte at least, so a count beyond the bytes left is a lie.
                const uint64_t items = major == 6 ? 1 : (major == 5 ? 2 : 1);
                if (!indefinite && arg > rest / items) return Refuse(why, "a count past the end");
                if (open.size() - 1 >= maxDepth) return Refuse(why, "nested too deeply");
                if (indefinite)
                    open.push_back({0, true, -1});
                else if (major == 6)
                    open.push_back({1, false, -1});
                else
                    open.push_back({arg * items, false, -1});
                break;
            }
        }
    }
    if (at != size) return Refuse(why, "bytes after the value");
    return true;
}

std::optional<nlohmann::json> Decode(const uint8_t* data, size_t size, std::string* why) {
    if (!CborWithin(data, size, kMaxDepth, kMaxRecordBytes, why)) return std::nullopt;
    // The decoder throws on a few inputs even when asked not to (a count beyond what a container
    // can hold): the reader answers nothing for them too.
    nlohmann::json v(nlohmann::json::value_t::discarded);
    try {
        v = nlohmann::json::from_cbor(data, data + size, true, false);
    } catch (const nlohmann::json::exception&) {
        v = nlohmann::json(nlohmann::json::value_t::discarded);
    }
    if (v.is_discarded()) {
        if (why) *why = "not a value the database wrote";
        return std::nullopt;
    }
    return v;
}

bool ValidUtf8(std::string_view text) { return engine::Utf8::Valid(text); }

bool TextsValid(const nlohmann::json& value) {
    std::vector<const nlohmann::json*> open{&value};
    while (!open.empty()) {
        const nlohmann::json* at = open.back();
        open.pop_back();
        if (at->is_string()) {
            if (!ValidUtf8(at->get_ref<const std::string&>())) return false;
        } else if (at->is_object()) {
            for (auto it = at->begin(); it != at->end(); ++it) {
                if (!ValidUtf8(it.key())) return false;
                open.push_back(&it.value());
            }
        } else if (at->is_array()) {
            for (const auto& child : *at) open.push_back(&child);
        }
    }
    return true;
}

}  // namespace sdk::record
