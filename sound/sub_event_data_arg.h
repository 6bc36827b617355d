#pragma once
// The value record handed with every sound action: fade curve and time, the action's value and
// whether it is relative.

#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

struct SubEventDataArg {
  CurveEase ease = CurveEase::Logarithmic1;
  float timeLength = 0.0f;  // fade seconds
  float setData = 0.0f;     // dB for volume, pitch, percent for the filters
  SetValueType ValueType = SetValueType::Relative;
};

}  // namespace QVLibraryUnitySound
