#include "game/level/content/ConfigDataTable.h"

#include <algorithm>
#include <limits>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/resources/Resources.h"

namespace ConfigTableText {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n' || c == '\r') {
            out.push_back(text.substr(start, i - start));
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < text.size()) out.push_back(text.substr(start));
    return out;
}

void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    size_t start = 0;
    while (true) {
        size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return;
        }
        cells.push_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

std::optional<ConfigCellValue> Convert(std::string_view cell, ConfigCellType type,
                                       const ConfigEnumNames& enumNames) {
    using engine::Text;
    switch (type) {
        case ConfigCellType::Enum: {
            if (enumNames.empty()) return std::nullopt;
            if (cell.empty()) {
                int smallest = std::min_element(
                                   enumNames.begin(), enumNames.end(),
                                   [](const auto& a, const auto& b) { return a.second < b.second; })
                                   ->second;
                return ConfigCellValue(static_cast<int64_t>(smallest));
            }
            const std::string_view name = Text::TrimView(cell);
            for (const auto& [n, v] : enumNames)
                if (Text::EqualsIgnoreCase(n, name))
                    return ConfigCellValue(static_cast<int64_t>(v));
            return std::nullopt;
        }
        case ConfigCellType::Bool: {
            const std::string_view word = Text::TrimView(cell);
            if (Text::EqualsIgnoreCase(word, "true")) return ConfigCellValue(true);
            if (Text::EqualsIgnoreCase(word, "false")) return ConfigCellValue(false);
            if (cell == "0") return ConfigCellValue(false);
            if (cell == "1") return ConfigCellValue(true);
            return std::nullopt;
        }
        case ConfigCellType::Int16:
        case ConfigCellType::Int32: {
            int v = 0;
            if (!Text::ParseInt(cell, v)) return std::nullopt;
            if (type == ConfigCellType::Int16 && (v < std::numeric_limits<int16_t>::min() ||
                                                  v > std::numeric_limits<int16_t>::max()))
                return std::nullopt;
            return ConfigCellValue(static_cast<int64_t>(v));
        }
        case ConfigCellType::Int64: {
            int64_t v = 0;
            if (!Text::ParseLong(cell, v)) return std::nullopt;
            return ConfigCellValue(v);
        }
        case ConfigCellType::Float:
        case ConfigCellType::Decimal: {
            float v = 0;
            if (!Text::ParseFloat(cell, v)) return std::nullopt;
            return ConfigCellValue(static_cast<double>(v));
        }
        case ConfigCellType::Double: {
            double v = 0;
            if (!Text::ParseDouble(cell, v)) return std::nullopt;
            return ConfigCellValue(v);
        }
        case ConfigCellType::DateTime: {
            engine::DateTime d;
            if (!engine::DateTime::TryParseExact(cell, "yyyy-MM-dd HH:mm:ss,fff", d,
                                                 engine::DateStyles::None,
                                                 engine::DateCulture::Invariant))
                return std::nullopt;
            return ConfigCellValue(d);
        }
        case ConfigCellType::String: return ConfigCellValue(Text::Replace(cell, "\\n", "\n"));
        case ConfigCellType::Other: break;
    }
    return std::nullopt;
}

std::optional<std::string> ReadTable(const std::string& path, bool useAppDataPath) {
    // A file in the data folder, when present, stands in for the built-in table (designers
    // drop a fixed table there without a new build).
    std::filesystem::path file =
        useAppDataPath ? engine::Files::InData(path + ".txt") : std::filesystem::path(path);
    try {
        if (engine::Files::Exists(file)) {
            if (auto text = engine::Files::ReadText(file)) return text;
        }
    } catch (const std::exception& e) {
        engine::Log::Error("ConfigDataTable - ", file.string(), ": ", e.what());
    }
    if (auto asset = engine::Resources::Load<engine::TextAsset>(path))
        return std::string(asset->text());
    return std::nullopt;
}

void LogError(const std::string& line) { engine::Log::Error("ConfigDataTable - ", line); }

void LogShortRow(std::string_view label, std::string_view subject, size_t line, size_t cells,
                 size_t columns) {
    if (!engine::Log::Enabled()) return;
    std::string message(label);
    message += subject;
    LogError(message + " line " + std::to_string(line) + " error " + std::to_string(cells) + "," +
             std::to_string(columns));
}

void LogNotFound(const std::string& path) {
    engine::Log::Error("ConfigDataTable - ", path, " not found or not readable");
}

}  // namespace ConfigTableText
