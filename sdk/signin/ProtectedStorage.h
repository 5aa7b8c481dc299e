#pragma once
// The platform's protected credential storage, kept apart from the settings store: one file of
// its own under the data folder ("Protected.json"), replaced atomically on every write. Reads
// and writes fail on demand. Values are credentials: never logged.
#include <optional>
#include <string>

namespace sdk {

class ProtectedStorage {
public:
    static constexpr const char* kFileName = "Protected.json";
    static ProtectedStorage& Shared();

    // The value, or none when absent or when the read fails.
    std::optional<std::string> Get(const std::string& key);
    bool Set(const std::string& key, const std::string& value);
    // True when the key is gone afterwards.
    bool Remove(const std::string& key);

    // The next n reads (or writes) fail.
    void FailReads(int n) { failReads_ = n; }
    void FailWrites(int n) { failWrites_ = n; }

private:
    int failReads_ = 0;
    int failWrites_ = 0;
};

}  // namespace sdk
