/*
 * Holds one process-wide table of callbacks that Set replaces whole and Get hands out by const
 * reference.
 */
#include "state/sandbox_object_access.h"

namespace Sandbox {

namespace {
SandboxObjectAccess& Installed() {
  static SandboxObjectAccess access;
  return access;
}
}  // namespace

void SandboxObjectAccess::Set(SandboxObjectAccess access) { Installed() = std::move(access); }
const SandboxObjectAccess& SandboxObjectAccess::Get() { return Installed(); }

}  // namespace Sandbox
