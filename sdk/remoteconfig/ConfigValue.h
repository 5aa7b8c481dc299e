#pragma once
// One remote-configuration value: its text and where it came from, with the typed reads the
// service offers. A typed read answers none when the text is not of that type.
#include <cstdint>
#include <optional>
#include <string>

namespace sdk {

enum class ValueSource { Static, Default, Remote };

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    const std::string& StringValue() const { return text_; }
    ValueSource Source() const { return source_; }
    // "true", "1", "yes", "on", "t", "y" (any case) and their opposites.
    std::optional<bool> TryBoolean() const;
    // A decimal number; a fraction is cut toward zero ("120.7" is 120).
    std::optional<int64_t> TryLong() const;
    std::optional<double> TryDouble() const;
    // The typed reads with the service's fallbacks (false, 0).
    bool BooleanValue() const { return TryBoolean().value_or(false); }
    int64_t LongValue() const { return TryLong().value_or(0); }
    double DoubleValue() const { return TryDouble().value_or(0.0); }

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

}  // namespace sdk
