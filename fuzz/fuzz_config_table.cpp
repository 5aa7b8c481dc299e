// The CSV table loader: any text loads into every table type without a crash; the records of a
// table with one column of each type write back to CSV text that loads to the same records.
#include <cstring>
#include <string>
#include <variant>

#include "FuzzSupport.h"
#include "engine/core/Text.h"
#include "game/level/content/ConfigCollection.h"
#include "game/level/content/ConfigCollectionReward.h"
#include "game/level/content/ConfigDataTable.h"
#include "game/level/content/ConfigLevels.h"
#include "game/level/content/ConfigObjects.h"

namespace {

enum class Kind { Low = 0, Mid = 5, High = -3 };

struct Row {
    int A = 0;
    int16_t B = 0;
    int64_t C = 0;
    std::string S;
    bool F = false;
    float X = 0;
    double Y = 0;
    Kind K = Kind::Low;

    static const std::vector<ConfigColumn<Row>>& Columns() {
        static const std::vector<ConfigColumn<Row>> columns = {
            ConfigColumns::Int<&Row::A>("A"),
            ConfigColumns::Int<&Row::B>("B"),
            ConfigColumns::Int<&Row::C>("C"),
            ConfigColumns::Str<&Row::S>("S"),
            ConfigColumns::Bool<&Row::F>("F"),
            ConfigColumns::Real<&Row::X>("X"),
            ConfigColumns::Real<&Row::Y>("Y"),
            ConfigColumns::Enum<&Row::K>("K", {{"High", -3}, {"Low", 0}, {"Mid", 5}}),
        };
        return columns;
    }
};

class RowTable : public ConfigDataTable<Row> {
public:
    void RebuildIndex() override {
        RebuildIndexByField<int>("A");
        RebuildIndexByField<std::string>("S");
    }
};

// The cell text the loader reads back to the value.
std::string CellText(const ConfigColumn<Row>& column, const ConfigCellValue& value) {
    if (const auto* i = std::get_if<int64_t>(&value)) {
        if (column.type == ConfigCellType::Enum) {
            for (const auto& [name, v] : column.enumNames)
                if (v == *i) return name;
            return "";
        }
        return std::to_string(*i);
    }
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* d = std::get_if<double>(&value)) {
        return column.type == ConfigCellType::Float
                   ? engine::Text::FormatInvariant(static_cast<float>(*d))
                   : engine::Text::FormatInvariant(*d);
    }
    if (const auto* s = std::get_if<std::string>(&value))
        return engine::Text::Replace(*s, "\n", "\\n");
    return "";
}

bool Same(const ConfigCellValue& a, const ConfigCellValue& b) {
    const auto* x = std::get_if<double>(&a);
    const auto* y = std::get_if<double>(&b);
    // Numbers compare by value: the shortest text of -0 is "0".
    if (x && y) return *x == *y || (*x != *x && *y != *y);
    return a == b;
}

template <class Table>
void LoadOnly(const std::string& text) {
    Table table;
    table.LoadFromText(text);
    (void)table.Records().size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const std::string text(fuzz::Text(data, size));

    LoadOnly<ConfigLevels>(text);
    LoadOnly<ConfigObjects>(text);
    LoadOnly<ConfigCollection>(text);
    LoadOnly<ConfigCollectionReward>(text);
    for (auto type : {ConfigCellType::DateTime, ConfigCellType::Decimal, ConfigCellType::Other})
        (void)ConfigTableText::Convert(text, type, {});

    RowTable first;
    first.LoadFromText(text);
    std::string csv = "header\n";
    for (const auto& record : first.Records()) {
        std::string line;
        for (size_t i = 0; i < first.Fields().size(); ++i) {
            if (i) line += ',';
            line += CellText(first.Fields()[i], first.Fields()[i].get(*record));
        }
        csv += line + "\n";
    }
    RowTable second;
    second.LoadFromText(csv);
    fuzz::Check(second.Records().size() == first.Records().size(),
                "written rows load as another count");
    for (size_t r = 0; r < first.Records().size(); ++r) {
        for (const auto& column : first.Fields()) {
            if (!Same(column.get(*first.Records()[r]), column.get(*second.Records()[r])))
                fuzz::Fail("column " + column.name + " of row " + std::to_string(r) +
                           " changed on write and load");
        }
    }
    for (const auto& record : first.Records()) {
        fuzz::Check(first.GetRecordByIndex<int>("A", record->A) != nullptr,
                    "a row is missing from its index");
    }
    return 0;
}
