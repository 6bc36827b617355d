/*
 * The waits are constants that a routine awaits directly, as LaunchSceneScript::UpdateText does
 * with HalfSeconds; they hold no running state, so several routines can use the same one at once.
 */
#pragma once
// Shared waits of the launcher's routines and the download speed limit.

#include <cstdint>

#include "engine/core/routine.h"

struct G {
  static constexpr engine::WaitForSeconds QuarterSeconds{0.25f};
  static constexpr engine::WaitForSeconds HalfSeconds{0.5f};
  static constexpr engine::WaitForSeconds OneSecond{1.0f};
  static constexpr engine::WaitForSeconds TwoSeconds{2.0f};
  static constexpr engine::WaitForSeconds ThreeSeconds{3.0f};
  static constexpr engine::WaitForSeconds FiveSeconds{5.0f};
  static constexpr engine::WaitForSeconds TenSeconds{10.0f};
  static constexpr int64_t SPEED_LIMITATION = 400;
};
