#pragma once
// The server side of the local backend's accounts: the callable functions
// "generateAccessToken", "checkUserProvider" and "deleteAccount", registered in every new local
// functions registry.
#include <string>
#include <utility>
#include <vector>

#include "sdk/cloud/ICloudFunctions.h"

namespace sdk::backend {

constexpr const char* kUsers = "User";

std::vector<std::pair<std::string, FunctionHandler>> AccountFunctions();

}  // namespace sdk::backend
