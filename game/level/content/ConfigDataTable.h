#pragma once
// A comma-separated text table read into typed records, one record per row after the header.
// Cells go to columns by position; there is no quoting; a cell that does not convert leaves its
// field at the record's default. A record type lists its columns in declaration order through
//   static const std::vector<ConfigColumn<T>>& Columns();
// built with the ConfigColumns helpers (Int, Str, Bool, ...). Loads append and then rebuild the
// indexes, so callers use a fresh table per load.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/level/content/IConfigDataTable.h"

enum class ConfigCellType {
    Enum,
    Bool,
    Int16,
    Int32,
    Int64,
    Float,
    Decimal,
    Double,
    DateTime,
    String,
    Other
};

// A converted cell: integers widen to int64_t, floats to double; enumerations give their number.
using ConfigCellValue = std::variant<bool, int64_t, double, engine::DateTime, std::string>;

// One enumeration's names and values, ascending by value.
using ConfigEnumNames = std::vector<std::pair<std::string, int>>;

template <class T>
struct ConfigColumn {
    std::string name;
    ConfigCellType type = ConfigCellType::String;
    void (*set)(T&, ConfigCellValue&&) = nullptr;  // takes the value's text without a copy
    ConfigCellValue (*get)(const T&) = nullptr;
    ConfigEnumNames enumNames;  // for ConfigCellType::Enum
    bool serialized = true;     // false keeps the field out of the table
};

namespace ConfigTableText {
// Every line of the text (LF, CR or CRLF endings); the last one without an ending is kept.
std::vector<std::string_view> Lines(std::string_view text);
// The cells of a line, as views into it; `cells` is reused from row to row.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells);
// The cell read as the column type; none when it does not convert.
std::optional<ConfigCellValue> Convert(std::string_view cell, ConfigCellType type,
                                       const ConfigEnumNames& enumNames);
// The text of a file, else of the built-in text resource; none when neither can be read.
std::optional<std::string> ReadTable(const std::string& path, bool useAppDataPath);
void LogError(const std::string& line);
// "<label><subject> line n error cells,columns", put together only when logging is on (the
// subject can be the whole text of the table).
void LogShortRow(std::string_view label, std::string_view subject, size_t line, size_t cells,
                 size_t columns);
void LogNotFound(const std::string& path);
}  // namespace ConfigTableText

template <class T>
class ConfigDataTable : public IConfigDataTable {
public:
    using RecordPtr = std::shared_ptr<T>;
    using RecordList = std::vector<RecordPtr>;
    template <class TIndex>
    using IndexField = std::map<TIndex, RecordList>;

    ConfigDataTable() { ReadFieldInfo(); }
    ~ConfigDataTable() override = default;

    void LoadFromAssetPath(const std::string& path, bool useAppDataPath) override {
        if (fields.empty()) return;
        auto text = ConfigTableText::ReadTable(path, useAppDataPath);
        if (!text) {
            ConfigTableText::LogNotFound(path);
            return;
        }
        ReadRows(*text, "Load config ", path);
    }

    void LoadFromText(const std::string& text) { ReadRows(text, "Load textasset ", text); }

    static std::optional<ConfigCellValue> ConvertData(std::string_view cell, ConfigCellType type,
                                                      const ConfigEnumNames& enumNames = {}) {
        return ConfigTableText::Convert(cell, type, enumNames);
    }

    virtual void RebuildIndex() {}

    // Builds or replaces the index of a column. Throws std::invalid_argument for a name that is
    // no column of T (a programming error in the table type).
    template <class TIndex>
    void RebuildIndexByField(const std::string& fieldName) {
        static_assert(std::is_same_v<TIndex, int> || std::is_same_v<TIndex, std::string>,
                      "indexes are by int or string");
        const ConfigColumn<T>* column = nullptr;
        for (const auto& f : fields)
            if (f.name == fieldName) column = &f;
        if (!column) throw std::invalid_argument("Field [" + fieldName + "] not found");
        IndexField<TIndex> index;
        for (const auto& r : records) index[KeyOf<TIndex>(column->get(*r))].push_back(r);
        rebuildIndex[fieldName] = std::move(index);
    }

    // The first record in file order whose indexed field has the value; empty when none or when
    // that field has no index.
    template <class TIndex>
    RecordPtr GetRecordByIndex(const std::string& fieldName, const TIndex& value) const {
        const RecordList* list = GetRecordsByIndex<TIndex>(fieldName, value);
        return list ? list->front() : nullptr;
    }

    // The index's own list of records with the value; null when none.
    template <class TIndex>
    const RecordList* GetRecordsByIndex(const std::string& fieldName, const TIndex& value) const {
        auto it = rebuildIndex.find(fieldName);
        if (it == rebuildIndex.end()) return nullptr;
        const auto* index = std::get_if<IndexField<TIndex>>(&it->second);
        if (!index) return nullptr;
        auto list = index->find(value);
        if (list == index->end() || list->second.empty()) return nullptr;
        return &list->second;
    }

    void Clear() override {
        records.clear();
        rebuildIndex.clear();
    }

    const RecordList& Records() const { return records; }
    bool IsLoaded() const { return isLoaded; }
    const std::vector<ConfigColumn<T>>& Fields() const { return fields; }

protected:
    bool isLoaded = false;
    RecordList records;
    std::map<std::string, std::variant<IndexField<int>, IndexField<std::string>>> rebuildIndex;
    std::vector<ConfigColumn<T>> fields;

private:
    void ReadFieldInfo() {
        for (const auto& c : T::Columns())
            if (c.serialized) fields.push_back(c);
    }

    template <class TIndex>
    static TIndex KeyOf(const ConfigCellValue& v) {
        if constexpr (std::is_same_v<TIndex, int>) {
            if (auto* i = std::get_if<int64_t>(&v)) return static_cast<int>(*i);
            return 0;
        } else {
            if (auto* s = std::get_if<std::string>(&v)) return *s;
            return {};
        }
    }

    void ReadRows(std::string_view text, std::string_view errorLabel,
                  std::string_view errorSubject) {
        auto lines = ConfigTableText::Lines(text);
        std::vector<std::string_view> cells;
        // Line 0 is the header and is never read; the first empty line ends the table.
        for (size_t n = 1; n < lines.size(); ++n) {
            if (lines[n].empty()) break;
            ConfigTableText::SplitCells(lines[n], cells);
            if (cells.size() < fields.size()) {
                ConfigTableText::LogShortRow(errorLabel, errorSubject, n, cells.size(),
                                             fields.size());
                continue;
            }
            auto record = std::make_shared<T>();
            for (size_t i = 0; i < fields.size(); ++i) {
                auto value = ConvertData(cells[i], fields[i].type, fields[i].enumNames);
                if (value) fields[i].set(*record, std::move(*value));
            }
            records.push_back(std::move(record));
        }
        RebuildIndex();
        isLoaded = true;
    }
};

// Column builders for record types: ConfigColumns::Int<&R::Level>("Level").
namespace ConfigColumns {

template <class R>
ConfigColumn<R> Make(std::string name, ConfigCellType type, void (*set)(R&, ConfigCellValue&&),
                     ConfigCellValue (*get)(const R&)) {
    ConfigColumn<R> c;
    c.name = std::move(name);
    c.type = type;
    c.set = set;
    c.get = get;
    return c;
}

template <auto Member>
struct MemberOf;
template <class R, class F, F R::*M>
struct MemberOf<M> {
    using Record = R;
    using Field = F;
};

template <auto M>
ConfigColumn<typename MemberOf<M>::Record> Int(std::string name) {
    using R = typename MemberOf<M>::Record;
    using F = typename MemberOf<M>::Field;
    static_assert(std::is_integral_v<F> && !std::is_same_v<F, bool>);
    ConfigCellType type = sizeof(F) == 2   ? ConfigCellType::Int16
                          : sizeof(F) == 8 ? ConfigCellType::Int64
                                           : ConfigCellType::Int32;
    return Make<R>(
        std::move(name), type,
        [](R& r, ConfigCellValue&& v) { r.*M = static_cast<F>(std::get<int64_t>(v)); },
        [](const R& r) { return ConfigCellValue(static_cast<int64_t>(r.*M)); });
}

template <auto M>
ConfigColumn<typename MemberOf<M>::Record> Str(std::string name) {
    using R = typename MemberOf<M>::Record;
    return Make<R>(
        std::move(name), ConfigCellType::String,
        [](R& r, ConfigCellValue&& v) { r.*M = std::move(std::get<std::string>(v)); },
        [](const R& r) { return ConfigCellValue(r.*M); });
}

template <auto M>
ConfigColumn<typename MemberOf<M>::Record> Bool(std::string name) {
    using R = typename MemberOf<M>::Record;
    return Make<R>(
        std::move(name), ConfigCellType::Bool,
        [](R& r, ConfigCellValue&& v) { r.*M = std::get<bool>(v); },
        [](const R& r) { return ConfigCellValue(r.*M); });
}

template <auto M>
ConfigColumn<typename MemberOf<M>::Record> Real(std::string name) {
    using R = typename MemberOf<M>::Record;
    using F = typename MemberOf<M>::Field;
    static_assert(std::is_floating_point_v<F>);
    return Make<R>(
        std::move(name), sizeof(F) == 4 ? ConfigCellType::Float : ConfigCellType::Double,
        [](R& r, ConfigCellValue&& v) { r.*M = static_cast<F>(std::get<double>(v)); },
        [](const R& r) { return ConfigCellValue(static_cast<double>(r.*M)); });
}

template <auto M>
ConfigColumn<typename MemberOf<M>::Record> Date(std::string name) {
    using R = typename MemberOf<M>::Record;
    return Make<R>(
        std::move(name), ConfigCellType::DateTime,
        [](R& r, ConfigCellValue&& v) { r.*M = std::get<engine::DateTime>(v); },
        [](const R& r) { return ConfigCellValue(r.*M); });
}

template <auto M>
ConfigColumn<typename MemberOf<M>::Record> Enum(std::string name, ConfigEnumNames names) {
    using R = typename MemberOf<M>::Record;
    using F = typename MemberOf<M>::Field;
    static_assert(std::is_enum_v<F>);
    ConfigColumn<R> c = Make<R>(
        std::move(name), ConfigCellType::Enum,
        [](R& r, ConfigCellValue&& v) { r.*M = static_cast<F>(std::get<int64_t>(v)); },
        [](const R& r) { return ConfigCellValue(static_cast<int64_t>(r.*M)); });
    c.enumNames = std::move(names);
    return c;
}

}  // namespace ConfigColumns
