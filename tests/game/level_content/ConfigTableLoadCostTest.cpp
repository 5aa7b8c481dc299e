// What loading a table costs in memory while logging is off: it must grow with the text, not
// with the text times its short rows (each short row's error line names the whole text).
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>

#include "LevelContentFixture.h"
#include "engine/core/Log.h"
#include "game/level/content/ConfigDataTable.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<size_t> allocated{0};

}  // namespace

// Counts the bytes asked for while a measurement runs; otherwise a plain malloc. Every form of
// the global operators is replaced: a form left to the library (or to a sanitizer's allocator)
// would pair its allocation with our free.
namespace {
void* Allocate(std::size_t size, std::size_t alignment = 0) {
    if (counting.load(std::memory_order_relaxed))
        allocated.fetch_add(size, std::memory_order_relaxed);
    if (size == 0) size = 1;
    if (alignment > alignof(std::max_align_t)) {
        size = (size + alignment - 1) / alignment * alignment;  // aligned_alloc wants a multiple
        return std::aligned_alloc(alignment, size);
    }
    return std::malloc(size);
}
void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0) {
    if (void* p = Allocate(size, alignment)) return p;
    throw std::bad_alloc();
}
}  // namespace

// These replacements pair malloc with free themselves; GCC sees the sized delete's free as a
// mismatch with the new expression it was handed.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return AllocateOrThrow(size, static_cast<std::size_t>(a));
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return Allocate(size, static_cast<std::size_t>(a));
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {
using level_content_test::LevelContentFixture;

struct Pair {
    int A = 0;
    int B = 0;
    int C = 0;
    static const std::vector<ConfigColumn<Pair>>& Columns() {
        using namespace ConfigColumns;
        static const std::vector<ConfigColumn<Pair>> columns = {
            Int<&Pair::A>("A"), Int<&Pair::B>("B"), Int<&Pair::C>("C")};
        return columns;
    }
};

class ConfigTableLoadCostTest : public LevelContentFixture {
protected:
    // Bytes allocated by loading a table of `rows` short rows.
    size_t LoadCost(int rows) {
        std::string text = "A,B,C\n";
        for (int i = 0; i < rows; ++i) text += "1,2\n";
        ConfigDataTable<Pair> table;
        allocated = 0;
        counting = true;
        table.LoadFromText(text);
        counting = false;
        EXPECT_TRUE(table.Records().empty());
        return allocated;
    }
};

TEST_F(ConfigTableLoadCostTest, ShortRowsCostLinearlyWhileLoggingIsOff) {
    engine::Log::SetEnabled(false);
    const size_t small = LoadCost(2000), large = LoadCost(4000);
    engine::Log::SetEnabled(true);
    ASSERT_GT(small, 0u);
    // Twice the rows, about twice the memory; building each error line anyway makes it four times.
    EXPECT_LT(large, 3 * small) << small << " then " << large;
}

TEST_F(ConfigTableLoadCostTest, ShortRowsStillNameTheWholeTextWhenLogged) {
    ConfigDataTable<Pair> table;
    table.LoadFromText("A,B,C\n1,2\n");
    EXPECT_TRUE(Logged("ConfigDataTable - Load textasset A,B,C\n1,2\n line 1 error 2,3"));
}

}  // namespace
