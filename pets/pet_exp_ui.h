#pragma once
// The small experience bar over a child pet: it shows the pet's experience against its growth
// threshold, counts food and drink up with a tween, hides again and reports the result to the pet.

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/ui/image.h"

class PetExpUI : public engine::Behaviour {
 public:
  // Told when a count-up ends: whether the threshold was reached, and the experience shown.
  using GrowUpCall = std::function<void(bool growUp, int exp)>;

  engine::Ref<engine::Transform> mainTF;
  engine::Ref<engine::Transform> contentRt;
  engine::Ref<engine::Image> fill;
  int curExp = 0;
  int growExp = 0;

  // Minus the horizontal scale of the pet's body: which way the bar's holder is mirrored.
  float flip() const;
  // Puts the holder of the content on the side the pet faces.
  void SetUIOffest();
  void ShowUI(bool enable);
  void SetExp(int curValue, int growValue);
  // Eating: counts `value` up over `time` seconds (capped at the threshold), waits that long,
  // hides and calls back.
  engine::Routine UpdateExp(int value, GrowUpCall growUpCall, float time);
  // Drinking: counts up over `time` scaled by the share still missing to the threshold; a tween
  // sequence named `tweenid`, which calls back when it completes (never when it is killed).
  engine::Sequence UpdateRealExp(int value, float time, const std::string& tweenid, GrowUpCall growUpCall);

  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("mainTF", mainTF);
    v("contentRt", contentRt);
    v("fill", fill);
  }

 private:
  // curExp / growExp, or 1 (logged) for a threshold that is not positive.
  float Progress(int exp) const;
  void SetFill(float amount);
};
