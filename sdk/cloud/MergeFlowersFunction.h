#pragma once
// The callable "mergeFlowers" of the local backend: the image generator of bred flowers. Data
// {"prompt": text, "filePath": "MergedFlowers/{genre}_{order}"}; the order must be an existing
// flower of the genre whose image is not available yet. It draws a small picture from the
// prompt, stores it as JPEG at "/" + filePath + ".jpg" of the default bucket and answers
// {"success": true, "base64Data": the JPEG in standard Base64}. Refusals are errors
// ("unauthenticated", "invalid-argument", "failed-precondition"). On demand it answers
// {"success": false, ...} instead (SetAnswerWithoutSuccess); CloudControl's Function faults and
// delays give errors and silence. Register it with LocalCloudFunctions::Register.
#include <string>
#include <utility>

#include "sdk/cloud/ICloudFunctions.h"

namespace sdk::backend {

constexpr const char* kMergeFlowersFunction = "mergeFlowers";
constexpr size_t kMaxPromptBytes = 2000;

std::pair<std::string, FunctionHandler> MergeFlowersFunction();
// The next n calls answer "success" false (with an image all the same).
void SetAnswerWithoutSuccess(int n);

}  // namespace sdk::backend
