#include "game/social/services/CloudFunctionManager.h"

#include <algorithm>

#include "game/social/services/FirebaseManager.h"
#include "game/social/services/SocialCommon.h"
#include "sdk/cloud/ICloudFunctions.h"

namespace {
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}
}  // namespace

std::string CachingManager::GetCachingKey(const std::string& name,
                                          const std::optional<nlohmann::ordered_json>& parameters) {
    std::string key = name;
    if (!parameters || !parameters->is_object()) return key;
    for (const auto& [k, v] : parameters->items()) {
        if (v.is_null()) continue;
        key += "#";
        key += v.is_string()
                   ? v.get<std::string>()
                   : v.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    return key;
}

bool CachingManager::InCaching(const std::string& key) const {
    if (!IsCaching || !Data) return false;
    auto it = Data->find(key);
    return it != Data->end() && it->second.Data &&
           Utils::CurrentTime() <= it->second.Time + CachingTime;
}

void CachingManager::Save(const std::string& key, CloudValue data) {
    if (!IsCaching) return;
    if (!Data) Data.emplace();
    (*Data)[key] = CachingInfo{Utils::CurrentTime(), std::move(data)};
}

void CachingManager::Clear(const std::string& prefix) {
    if (prefix.empty()) {
        Data.emplace();
        return;
    }
    if (!Data) return;
    std::erase_if(*Data, [&](const auto& e) { return Trim(e.first).starts_with(prefix); });
}

void CloudFunctionManager::Awake() { SetInstance(this); }

void CloudFunctionManager::Call(const std::string& funcName,
                                const std::optional<nlohmann::ordered_json>& parameters,
                                const std::shared_ptr<CachingManager>& caching, Callback callback) {
    if (!FirebaseManager::IsInitialized()) {
        Logger::LogError("Please wait to Firebase App initiatlized.");
        if (callback) callback({false, ErrorMessage::FIREBASE_ERROR, nullptr});
        return;
    }
    const std::string key = CachingManager::GetCachingKey(funcName, parameters);
    if (caching && caching->InCaching(key)) {
        if (callback) callback({true, std::nullopt, caching->Data->at(key).Data});
        return;
    }
    if (std::find(_callingFunctions.begin(), _callingFunctions.end(), key) !=
        _callingFunctions.end()) {
        Logger::LogError(Logger::Format("{0}: call too fast (Limit {1}s).", {funcName, "1"}));
        if (callback) callback({false, ErrorMessage::FUNCTION_ERROR, nullptr});
        return;
    }
    _callingFunctions.push_back(key);
    StartRoutine(IDelay(key));
    StartRoutine(ICall(funcName, parameters, caching, std::move(callback)));
}

engine::Routine CloudFunctionManager::IDelay(std::string key) {
    co_await engine::Wait::RealSeconds(LIMIT_DELAY_TIME);
    std::erase(_callingFunctions, key);
}

engine::Routine CloudFunctionManager::ICall(std::string funcName,
                                            std::optional<nlohmann::ordered_json> parameters,
                                            std::weak_ptr<CachingManager> caching,
                                            Callback callback) {
    const std::string key = CachingManager::GetCachingKey(funcName, parameters);
    struct Task {
        bool done = false;
        sdk::FunctionResult result;
    };
    auto task = std::make_shared<Task>();
    sdk::ICloudFunctions::Current().Call(funcName, parameters.value_or(nlohmann::ordered_json()),
                                         [task](sdk::FunctionResult r) {
                                             task->result = std::move(r);
                                             task->done = true;
                                         });
    auto done = [task] { return task->done; };
    co_await engine::Wait::Until(done);
    if (!task->result.ok) {
        if (callback) callback({false, task->result.message, nullptr});
        co_return;
    }
    auto value = std::make_shared<const nlohmann::ordered_json>(std::move(task->result.value));
    if (auto cache = caching.lock()) cache->Save(key, value);
    if (callback) callback({true, std::nullopt, value});
}
