#include "sdk/cloud/ICloudApp.h"

#include "sdk/cloud/LocalCloudApp.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
namespace {
// The slot LocalCloudApp::Shared reads too.
using Slot = ServiceSlot<ICloudApp, LocalCloudApp>;
}  // namespace

ICloudApp& ICloudApp::Current() { return Slot::Current(); }

void ICloudApp::Install(std::shared_ptr<ICloudApp> app) { Slot::Install(std::move(app)); }

}  // namespace sdk
