/*
 * Answers whether the settings asset turns edit mode on, and records the start-up time, which
 * keeps its default value until Init has run.
 */
#include "sandbox/sandbox_settings.h"

#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace Sandbox {

bool SandboxSettings::isEditSandboxDataMode() {
  const SandboxSettings* settings = engine::Resources::Load<SandboxSettings>("SandboxSettings");
  return settings != nullptr && settings->editSandboxDataMode;
}

void SandboxSettings::Init() {
  applicationStartUpDataTime = OSTREL::Time::DateTime::FromSeconds(engine::Time::WallClockSeconds());
}

}  // namespace Sandbox
