/*
 * Forwards each static call, arguments unchanged, to the settings store of the current engine. The
 * store is looked up again on every call and never cached here, so a call reaches whichever engine
 * is current at that moment. Save returns the store's own result.
 */
#include "engine/core/PlayerPrefs.h"

#include "engine/core/Engine.h"
#include "engine/core/SettingsStore.h"

namespace engine {
namespace {
SettingsStore& S() { return Engine::Current().settings(); }
}  // namespace

int PlayerPrefs::GetInt(std::string_view k, int d) { return S().GetInt(k, d); }
void PlayerPrefs::SetInt(std::string_view k, int v) { S().SetInt(k, v); }
float PlayerPrefs::GetFloat(std::string_view k, float d) { return S().GetFloat(k, d); }
void PlayerPrefs::SetFloat(std::string_view k, float v) { S().SetFloat(k, v); }
std::string PlayerPrefs::GetString(std::string_view k, std::string_view d) {
    return S().GetString(k, d);
}
void PlayerPrefs::SetString(std::string_view k, std::string_view v) { S().SetString(k, v); }
bool PlayerPrefs::HasKey(std::string_view k) { return S().HasKey(k); }
void PlayerPrefs::DeleteKey(std::string_view k) { S().DeleteKey(k); }
void PlayerPrefs::DeleteAll() { S().DeleteAll(); }
bool PlayerPrefs::Save() { return S().Save(); }

}  // namespace engine
