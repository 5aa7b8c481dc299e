#include "sdk/cloud/ICloudAuth.h"

#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
namespace {
// The slot LocalCloudAuth::Shared reads too.
using Slot = ServiceSlot<ICloudAuth, LocalCloudAuth>;
}  // namespace

ICloudAuth& ICloudAuth::Current() { return Slot::Current(); }

void ICloudAuth::Install(std::shared_ptr<ICloudAuth> auth) { Slot::Install(std::move(auth)); }

}  // namespace sdk
