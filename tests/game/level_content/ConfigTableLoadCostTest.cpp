// What loading a table costs in memory while logging is off: it must grow with the text, not
// with the text times its short rows (each short row's error line names the whole text).
#include <gtest/gtest.h>

#include <atomic>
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

// Counts the bytes asked for while a measurement runs; otherwise a plain malloc.
void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocated.fetch_add(size, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using level_content_test::LevelContentFixture;

struct Pair {
    int A = 0;
    int B = 0;
    int C = 0;
    static const std::vector<ConfigColumn<Pair>>& Columns() {
        using namespace ConfigColumns;
        static const std::vector<ConfigColumn<Pair>> columns = {Int<&Pair::A>("A"), Int<&Pair::B>("B"),
                                                                Int<&Pair::C>("C")};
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
