/*
 * Both static accessors hand over to one slot type, so callers work with the interface while the
 * slot is told LocalCloudFunctions as its local service.
 */
#include "sdk/cloud/ICloudFunctions.h"

#include "sdk/cloud/LocalCloudFunctions.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
namespace {
// The slot LocalCloudFunctions::Shared reads too.
using Slot = ServiceSlot<ICloudFunctions, LocalCloudFunctions>;
}  // namespace

ICloudFunctions& ICloudFunctions::Current() { return Slot::Current(); }

void ICloudFunctions::Install(std::shared_ptr<ICloudFunctions> functions) {
    Slot::Install(std::move(functions));
}

}  // namespace sdk
