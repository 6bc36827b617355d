/*
 * Drives a progress bar from two numbers, the current experience and the threshold, which SetExp
 * must supply before a count-up makes sense. UpdateExp runs as a routine that starts a tween and
 * waits beside it, while UpdateRealExp returns a sequence that finishes through its own completion
 * callback. Both write curExp while they run, show the bar first and hide it before they report.
 */
#include "pets/pet_exp_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "foundation/number_rules.h"

namespace {

constexpr const char* kTag = "PetExpUI";

}  // namespace

// Without a body this is 0, which makes SetUIOffest put the holder at x 0.
float PetExpUI::flip() const { return mainTF ? -mainTF->LocalScale().x : 0.0f; }

void PetExpUI::SetUIOffest() {
  engine::Transform* holder = contentRt ? contentRt->Parent() : nullptr;
  if (holder == nullptr) return;
  engine::Vector3 p = holder->LocalPosition();
  // The old sign is dropped first, so a second call does not swap sides: with a body scale of 1,
  // both 30 and -30 give -30; with a scale of -1 both give 30.
  p.x = flip() * std::fabs(p.x);
  holder->SetLocalPosition(p);
}

void PetExpUI::ShowUI(bool enable) {
  // The side is worked out again at each showing, because the body's scale may have changed since
  // the last one.
  if (enable) SetUIOffest();
  if (contentRt) contentRt->gameObject()->SetActive(enable);
}

void PetExpUI::Start() {
  SetUIOffest();
  if (contentRt) contentRt->gameObject()->SetActive(false);
  SetFill(0.0f);
}

void PetExpUI::SetExp(int curValue, int growValue) {
  curExp = curValue;
  growExp = growValue;
  SetFill(Progress(curExp));
}

// A threshold of 0 or less would divide by zero: such a pet counts as standing at its threshold.
float PetExpUI::Progress(int exp) const {
  if (growExp <= 0) {
    engine::Log::Warning(kTag, "growExp " + std::to_string(growExp) + " is not positive; counted as reached");
    return 1.0f;
  }
  return static_cast<float>(exp) / static_cast<float>(growExp);
}

void PetExpUI::SetFill(float amount) {
  if (fill) fill->fillAmount = amount;
}

engine::Routine PetExpUI::UpdateExp(int value, GrowUpCall growUpCall, float time) {
  engine::Ref<PetExpUI> self(this);
  ShowUI(true);
  bool growUp = false;
  int target = curExp + value;
  // With curExp 80, growExp 100 and value 30 the sum of 110 is cut to 100 and growUp is set;
  // reaching exactly 100 counts as well.
  if (target >= growExp) {
    target = growExp;
    growUp = true;
  }
  // The count moves in whole points, rounded as the tweening of integers rounds.
  auto count = std::make_shared<float>(static_cast<float>(curExp));
  engine::Tweens::To<float>(
      [count] { return *count; },
      [self, count](const float& v) {
        *count = v;
        // The tween can outlive the component, so the reference is tested at each step, and again
        // after the wait below.
        if (!self) return;
        self->curExp = static_cast<int>(NumberRules::RoundToEven(v));
        self->SetFill(self->Progress(self->curExp));
      },
      static_cast<float>(target), time)
      .SetEase(engine::Ease::Linear)
      .SetTarget(engine::TweenTarget::Of(this));
  co_await engine::WaitForSeconds{time};
  if (!self) co_return;
  ShowUI(false);
  if (growUpCall) growUpCall(growUp, curExp);
}

engine::Sequence PetExpUI::UpdateRealExp(int value, float time, const std::string& tweenid, GrowUpCall growUpCall) {
  engine::Ref<PetExpUI> self(this);
  ShowUI(true);
  // How long depends on how far the bar still has to go, not on what is drunk.
  const float missing = growExp > 0 ? static_cast<float>(growExp - curExp) / static_cast<float>(growExp) : 0.0f;
  // Experience past the threshold makes the missing share negative; the duration is then held at
  // 0.
  const float duration = std::max(0.0f, time * missing);
  // For curExp 40, growExp 100, time 2 and value 80, the missing share is 0.6, so the run takes
  // 1.2 seconds; the count stops at 100 and the bar at 1.
  const int targetExp = std::min(curExp + value, growExp);
  const float targetFill = std::min(Progress(curExp + value), 1.0f);
  auto count = std::make_shared<float>(static_cast<float>(curExp));
  engine::Sequence s = engine::Tweens::Sequence();
  s.Join(engine::Tweens::To<float>(
      [count] { return *count; },
      [self, count](const float& v) {
        *count = v;
        if (self) self->curExp = static_cast<int>(NumberRules::RoundToEven(v));
      },
      static_cast<float>(targetExp), duration));
  // The bar has its own tween, starting from the fill it shows now, so it glides between whole
  // points instead of stepping with curExp.
  s.Join(engine::Tweens::To<float>(
      [self] { return self && self->fill ? self->fill->fillAmount : 0.0f; },
      [self](const float& v) {
        if (self) self->SetFill(v);
      },
      targetFill, duration));
  s.SetId(tweenid);
  s.OnComplete([self, growUpCall] {
    if (!self) return;
    self->ShowUI(false);
    if (growUpCall) growUpCall(self->curExp >= self->growExp, self->curExp);
  });
  return s;
}
