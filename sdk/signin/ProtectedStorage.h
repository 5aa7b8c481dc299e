#pragma once
// The platform's protected credential storage, kept apart from the settings store: one file of
// its own under the data folder ("Protected.json"), kept like the settings store's file
// (engine::BackedUpFile: a backup of the previous write, a damaged file kept aside as
// ".corrupt-<n>"). A damaged file gives up what the backup holds, and then any entry still
// readable in the damaged text itself; what was recovered is written back at once. A file that
// cannot be read is left in place and never saved over. Reads and writes fail on demand.
// Values are credentials: never logged.
#include <map>
#include <optional>
#include <string>

namespace sdk {

class ProtectedStorage {
public:
    static constexpr const char* kFileName = "Protected.json";
    static ProtectedStorage& Shared();

    // What the last read found on disk.
    enum class State {
        Ok,          // a good file, or none (nothing stored yet)
        Recovered,   // the file was lost or damaged; what the backup and the damaged text held
                     // was recovered and written back
        Unreadable,  // a file is there that cannot be read: nothing may replace it (reads give
                     // what its backup holds, if anything)
    };

    // The value, or none when absent or when the read fails.
    std::optional<std::string> Get(const std::string& key);
    bool Set(const std::string& key, const std::string& value);
    // True when the key is gone afterwards.
    bool Remove(const std::string& key);
    State LastState() const { return state_; }

    // The string entries still readable in a damaged store's text: every "key": "value" pair
    // whose two texts are whole JSON strings, the first of a repeated key kept.
    static std::map<std::string, std::string> Salvage(const std::string& text);

    // The next n reads (or writes) fail.
    void FailReads(int n) { failReads_ = n; }
    void FailWrites(int n) { failWrites_ = n; }

private:
    struct Loaded;
    std::optional<std::map<std::string, std::string>> ReadAll();
    bool WriteAll(const std::map<std::string, std::string>& all);

    State state_ = State::Ok;
    int failReads_ = 0;
    int failWrites_ = 0;
};

}  // namespace sdk
