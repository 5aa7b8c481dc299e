#pragma once
// The content of a text file under the assets folder (.txt, .json, .csv or .bytes), as loaded by
// Resources. Immutable once made.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class TextAsset {
public:
    TextAsset(std::string name, std::string data) : name_(std::move(name)), data_(std::move(data)) {
        // Editors put a UTF-8 byte-order mark in front of JSON and CSV; parsers choke on it.
        if (data_.size() >= 3 && data_.compare(0, 3, "\xEF\xBB\xBF") == 0) textStart_ = 3;
    }

    // The file name without folder and extension.
    const std::string& name() const { return name_; }
    // The content as text, without a leading UTF-8 byte-order mark. Valid as long as the asset.
    std::string_view text() const { return std::string_view(data_).substr(textStart_); }
    // The content exactly as stored.
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(data_.data()), data_.size()};
    }

private:
    std::string name_;
    std::string data_;
    size_t textStart_ = 0;
};

}  // namespace engine
