#include "game/merge/core/save/MessagePackWriter.h"

#include <msgpack/pack.hpp>

namespace MergeGame::Save {

namespace {
// The packer's stream: appends to the writer's bytes.
struct Sink {
    std::vector<uint8_t>& bytes;
    void write(const char* data, size_t size) {
        bytes.insert(bytes.end(), reinterpret_cast<const uint8_t*>(data),
                     reinterpret_cast<const uint8_t*>(data) + size);
    }
};
}  // namespace

void MessagePackWriter::WriteNil() {
    Sink sink{bytes_};
    msgpack::packer<Sink>(sink).pack_nil();
}

void MessagePackWriter::WriteArrayHeader(uint32_t count) {
    Sink sink{bytes_};
    msgpack::packer<Sink>(sink).pack_array(count);
}

void MessagePackWriter::Write(int32_t value) {
    Sink sink{bytes_};
    msgpack::packer<Sink>(sink).pack_int32(value);
}

void MessagePackWriter::Write(float value) {
    Sink sink{bytes_};
    msgpack::packer<Sink>(sink).pack_float(value);
}

void MessagePackWriter::Write(bool value) {
    Sink sink{bytes_};
    if (value)
        msgpack::packer<Sink>(sink).pack_true();
    else
        msgpack::packer<Sink>(sink).pack_false();
}

void MessagePackWriter::Write(std::string_view text) {
    Sink sink{bytes_};
    msgpack::packer<Sink> packer(sink);
    packer.pack_str(static_cast<uint32_t>(text.size()));
    packer.pack_str_body(text.data(), static_cast<uint32_t>(text.size()));
}

}  // namespace MergeGame::Save
