#pragma once
// Writes MessagePack with msgpack-c's packer, each value in its smallest form: integers as the
// shortest fixint/uint/int form, floats as float 32, texts under the shortest str header, array
// headers as fixarray, array 16 or array 32. A formatter that cannot write its value (no
// formatter for a nested type) marks the writer failed; the bytes are then not to be used.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace MergeGame::Save {

class MessagePackWriter {
public:
    void WriteNil();
    void WriteArrayHeader(uint32_t count);
    void Write(int32_t value);
    void Write(float value);
    void Write(bool value);
    void Write(std::string_view text);

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // Keeps the first message.
    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
    std::string error_;
};

}  // namespace MergeGame::Save
