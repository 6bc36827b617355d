/*
 * Runs the map's idle life as three independent loops started at the end of Preload. The building
 * pulse is one sequence that repeats itself, while the bubbles and the fish restart from their own
 * completion callbacks, so either chain ends once its page or target is gone. The last two bubble
 * indices are the only state carried from round to round. GotoPage stands apart from the loops and
 * is run as a coroutine by the entrances through Instance.
 */
#include "flow/pages/p101_main.h"

#include <memory>

#include "engine/core/random.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "flow/control_object.h"
#include "flow/pages/page_buttons.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/function.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sound/game_sound_manager.h"
#include "sound/sound_gate.h"

namespace {

// An index of [0, count) drawn uniformly among those `allowed` admits; none when it admits none.
template <class Allowed>
std::optional<int> DrawAllowed(int count, Allowed allowed) {
  // Collecting the admitted indices first keeps the draw uniform and needs no retries; the upper
  // bound of Range is the list's size, so it must be exclusive.
  std::vector<int> candidates;
  for (int i = 0; i < count; ++i)
    if (allowed(i)) candidates.push_back(i);
  if (candidates.empty()) return std::nullopt;
  return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

// The curve a building squashes along: its own click curve, else the common one.
const AnimationCurveAsset* ClickCurve(const Sandbox::SandboxObject* building) {
  if (building)
    if (const AnimationCurveAsset* own = building->configs().click.CustomCurve.Get()) return own;
  return Utilities::LoadByRelativePath<AnimationCurveAsset>(Function::kBounceCurvePath, "");
}

}  // namespace

std::optional<std::pair<int, int>> P101Main::PickBubbles(int count, int last1, int last2) {
  // The start values -1 match no index, so the first round excludes nothing here.
  std::optional<int> a = DrawAllowed(count, [&](int i) { return i != last1 && i != last2; });
  if (!a) return std::nullopt;
  // Odd indices pair downwards and even ones upwards: 3 gives 2, 2 gives 3. With four bubbles and
  // 0 and 2 shown last, a is 1 or 3; a = 1 has partner 0, which leaves 3 for b.
  const int partner = *a % 2 == 1 ? *a - 1 : *a + 1;
  std::optional<int> b =
      DrawAllowed(count, [&](int i) { return i != *a && i != last1 && i != last2 && i != partner; });
  if (!b) return std::nullopt;
  return std::make_pair(*a, *b);
}

engine::Routine P101Main::Preload() {
  Instance = this;
  co_await SandboxScene::Preload();
  // The gate is fetched anew after each frame, so one that disappears or is replaced during the
  // wait is not used again; with no gate the page goes straight on.
  for (SoundGate* gate = SoundGate::Current(); gate && !gate->SceneLoadedCanPlaySound; gate = SoundGate::Current())
    co_await engine::NextFrame{};

  std::shared_ptr<Framework::ControlObject> lock = Framework::ControlObject::Create();
  lock->isLocked(true);
  _buildingPulses = PulseBuildings();
  // Must come before ShowBubble, whose tweens grow each bubble from its current scale to 1.
  for (const engine::Ref<engine::Transform>& bubble : bubbles)
    if (bubble) bubble->SetLocalScale(engine::Vector3::Zero());
  ShowBubble();
  SwordFishJump();
  lock->isLocked(false);
  SoundManager::PlaySound("BGM_MainScene", engine::Ref<engine::Transform>(transform()));
}

engine::Sequence P101Main::PulseBuildings() const {
  engine::Sequence pulses = engine::Tweens::Sequence();
  for (const engine::Ref<engine::Transform>& ref : buildings) {
    engine::Transform* building = ref.Get();
    pulses.AppendInterval(kPulseWait);
    if (!building) {
      // An empty entry still takes its 0.4 seconds, so the rhythm of the others stays the same.
      pulses.AppendInterval(kPulseTime);
      continue;
    }
    const auto* object = building->gameObject()->GetComponent<Sandbox::SandboxObject>();
    // The object's initial scale is preferred to the current one, which another animation may have
    // changed at this moment.
    const engine::Vector2 rest =
        object ? object->initialLocalScale()
               : engine::Vector2(building->LocalScale().x, building->LocalScale().y);
    // Narrower by the factor it grows taller, which keeps the area: a rest scale of (1, 1) aims at
    // about (0.83, 1.2).
    engine::Tween squash = engine::DOScale(
        building, engine::Vector3(rest.x / kPulseStretch, rest.y * kPulseStretch, 1.0f), kPulseTime);
    if (const AnimationCurveAsset* curve = ClickCurve(object)) squash.SetEase(curve->curve.AsEase());
    // Sets the exact rest scale whatever value the curve ends on.
    squash.OnComplete([ref, rest] {
      if (engine::Transform* live = ref.Get()) live->SetLocalScale(engine::Vector3(rest.x, rest.y, 1.0f));
    });
    pulses.Append(squash);
  }
  // One loop lasts 2.4 seconds a building plus this rest: five buildings make 12 + 8 = 20 seconds.
  pulses.AppendInterval(kPulseRest);
  pulses.SetLoops(-1);
  return pulses;
}

void P101Main::ShowBubble() {
  if (bubbles.size() <= 1) return;
  std::optional<std::pair<int, int>> pick = PickBubbles(static_cast<int>(bubbles.size()), lastIndex1, lastIndex2);
  if (!pick) return;
  lastIndex1 = pick->first;
  lastIndex2 = pick->second;
  engine::Transform* first = bubbles[pick->first].Get();
  engine::Transform* second = bubbles[pick->second].Get();
  if (!first || !second) return;

  engine::Ref<P101Main> self = this;
  engine::Sequence show = engine::Tweens::Sequence();
  // Join runs the second bubble alongside the first, so a round takes 0.5 + 5 + 0.5 = 6 seconds.
  show.Append(engine::DOScale(first, 1.0f, kBubbleGrowTime).SetEase(engine::Ease::Linear))
      .Join(engine::DOScale(second, 1.0f, kBubbleGrowTime).SetEase(engine::Ease::Linear))
      .AppendInterval(kBubbleShowTime)
      .Append(engine::DOScale(first, 0.0f, kBubbleGrowTime).SetEase(engine::Ease::Linear))
      .Join(engine::DOScale(second, 0.0f, kBubbleGrowTime).SetEase(engine::Ease::Linear));
  show.OnComplete([self] {
    if (P101Main* page = self.Get()) page->ShowBubble();
  });
}

void P101Main::SwordFishJump() {
  engine::SkeletonAnimation* fish = swordFish.Get();
  if (!fish) return;
  std::shared_ptr<engine::TrackEntry> idle = fish->SetAnimation(0, "aniIdle", false);
  if (!idle) return;
  engine::Ref<P101Main> self = this;
  // Each handler sits on the entry of a single, non-looping play, so every round adds fresh ones.
  idle->Complete.Add([self, fish = swordFish] {
    engine::SkeletonAnimation* live = fish.Get();
    std::shared_ptr<engine::TrackEntry> jump = live ? live->SetAnimation(0, "aniJump", false) : nullptr;
    if (!jump) return;
    jump->Complete.Add([self] {
      if (P101Main* page = self.Get()) page->SwordFishJump();
    });
  });
}

engine::Routine P101Main::GotoPage(PageNumber pageNumber) {
  std::shared_ptr<Framework::ControlObject> lock = Framework::ControlObject::Create();
  lock->isLocked(true);
  SoundManager::PlaySound("Particle_Main", engine::Ref<engine::Transform>(transform()));
  co_await engine::WaitForSeconds{kGotoWait};
  lock->isLocked(false);
  PageButtons::GotoScene(pageNumber, kGotoEntryMode);
}
