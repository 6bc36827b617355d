#pragma once
// The 3D record and the loop settings of the sound-bearing containers.

#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

class SoundSourceConfig3D {
 public:
  static constexpr float MINDISTANCE = 0.1f;
  static constexpr float MINOFFSET = 1.0f;
  static constexpr float DEFAULTMIN = 1.0f;
  static constexpr float DEFAULTMAX = 500.0f;
  static constexpr float DEFAULTSPERAD = 180.0f;

  float mMinDistance = DEFAULTMIN;
  float mMaxDistance = DEFAULTMAX;
  bool mIsSound3D = false;
  float mSpread = DEFAULTSPERAD;
  RolloffCurveType mCustomRolloff = RolloffCurveType::CustomRolloff;

  float MinDistance() const { return mMinDistance; }
  float MaxDistance() const { return mMaxDistance; }
  float Spread() const { return mSpread; }
  void SetMinDistance(float distance);
  // Stores at least 1.1; a maximum below the minimum is kept with a warning.
  void SetMaxDistance(float distance);

  template <class V>
  void VisitFields(V& v) {
    v("mMinDistance", mMinDistance);
    v("mMaxDistance", mMaxDistance);
    v("mIsSound3D", mIsSound3D);
    v("mSpread", mSpread);
    v("mCustomRolloff", mCustomRolloff);
  }
};

class LoopModeBox {
 public:
  bool mIsLoop = false;
  LoopsType mLoopsType = LoopsType::Inifinite;
  int mLoopsCount = 0;

  // Asked after each finished pass with the caller's pass counter (starting at 0): false when not
  // looping; otherwise counts the pass and answers whether another follows. NoOfLoops with count N
  // plays N passes in all.
  bool GetIsLoop(int& loopsCount) const;

  template <class V>
  void VisitFields(V& v) {
    v("mIsLoop", mIsLoop);
    v("mLoopsType", mLoopsType);
    v("mLoopsCount", mLoopsCount);
  }
};

}  // namespace QVLibraryUnitySound
