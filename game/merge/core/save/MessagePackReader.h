#pragma once
// Reads MessagePack from a byte span with msgpack-c's parser, one value at a time. Reads never
// throw: the first failure is kept as Error() and every later read fails too. A declared array
// or text length is checked against the bytes left before anything is allocated for it, and
// nesting (records stepping in, skipped values) is capped by the depth guard.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace MergeGame::Save {

class MessagePackReader {
public:
    static constexpr int kDefaultMaximumDepth = 64;

    MessagePackReader(const uint8_t* data, size_t size, int maximumDepth = kDefaultMaximumDepth)
        : data_(data), size_(size), maximumDepth_(maximumDepth) {}

    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // Keeps the first message; always false, for `return reader.Fail(...)`.
    bool Fail(std::string message);

    size_t Offset() const { return offset_; }
    size_t Remaining() const { return size_ - offset_; }

    // Consumes a nil and answers true when the next value is one; otherwise reads nothing.
    bool TryReadNil();
    // An array header of up to Remaining() elements (each element takes a byte at least).
    bool ReadArrayHeader(uint32_t& count);
    // Any integer form whose value fits in 32 signed bits.
    bool ReadInt32(int32_t& value);
    // Float 32, float 64 or any integer form.
    bool ReadSingle(float& value);
    bool ReadBoolean(bool& value);
    bool ReadString(std::string& text);
    // Steps over the next value whole, nested arrays and maps included.
    bool Skip();

    // The depth guard: one level down per record; fails past the maximum depth.
    bool StepIn();
    void StepOut() { --depth_; }

private:
    struct Scalar;
    bool ReadScalar(Scalar& scalar, std::string_view expected);
    // Runs the parser over the value at the read position; `next` is where it stopped. A throw
    // fails the reader (false).
    template <class Visitor>
    bool Parse(Visitor& visitor, size_t& next, bool& parsed);
    // Puts the read position back on the value at `at` and fails: it is not of the kind expected.
    bool WrongType(size_t at, std::string_view expected);

    const uint8_t* data_;
    size_t size_;
    size_t offset_ = 0;
    int depth_ = 0;
    int maximumDepth_;
    std::string error_;
};

}  // namespace MergeGame::Save
