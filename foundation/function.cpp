/*
 * Starts particle effects, scale bounces, delayed calls and input-locked waits, and offers an
 * ancestor search and a colour conversion. It keeps no state of its own: particles, sounds, lock
 * handles and the host for long waits come from SceneServices, while timing is left to tweens and
 * coroutines. Work that goes on after a call returns captures what it needs by value, and scene
 * objects are held as Refs that are tested before use.
 */
#include "foundation/function.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/tween/tweens.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/particle_info.h"
#include "foundation/scene_services.h"
#include "foundation/utilities.h"

namespace {

constexpr const char* kTag = "Function";

// Looks at direct children only and takes the first with the wanted name; node itself serves when
// there is none.
engine::Transform* BounceSoundParent(engine::Transform* node) {
  for (int i = 0; i < node->ChildCount(); ++i) {
    engine::Transform* child = node->GetChild(i);
    if (child->Name() == Function::kBounceSoundParent) return child;
  }
  return node;
}

// The false and the true are a frame apart so that the animator can see the bool change; set back
// to back, only the true would be left. The animator is tested again after the wait because it may
// have gone in the meantime.
engine::Routine SpecialQ(engine::Ref<engine::Transform> node, std::string parametername,
                         engine::Vector3 savedscale) {
  if (!node) co_return;
  engine::Ref<engine::Animator> animator = node->GetComponent<engine::Animator>();
  if (animator) animator->SetBool(parametername, false);
  node->SetLocalScale(savedscale);
  co_await engine::NextFrame{};
  if (animator) animator->SetBool(parametername, true);
}

}  // namespace

engine::GameObject* Function::PlayParticleOnSandObject(const std::string& path, engine::Transform* parent,
                                                       int sortGroup, float destroyTime, bool autoDestroy) {
  return SceneServices::PlayParticle(
      ParticleInfo(path, parent, engine::Vector3::Zero(), sortGroup, destroyTime, autoDestroy, nullptr));
}

engine::GameObject* Function::PlayParticleOnSandObject(const std::string& path, engine::Transform* parent,
                                                       const engine::Vector3& correctPos, int sortGroup,
                                                       float destroyTime, bool autoDestroy) {
  return SceneServices::PlayParticle(
      ParticleInfo(path, parent, correctPos, sortGroup, destroyTime, autoDestroy, nullptr));
}

engine::GameObject* Function::PlayParticleOnSandObject(const std::string& path, engine::Transform* parent,
                                                       std::function<void(float)> action, int sortGroup,
                                                       float destroyTime, bool autoDestroy) {
  return SceneServices::PlayParticle(ParticleInfo(path, parent, engine::Vector3::Zero(), sortGroup,
                                                  destroyTime, autoDestroy, std::move(action)));
}

float Function::PlayQAction(engine::Transform* node, engine::Vector3 originscale,
                            const AnimationCurveAsset* m_curve, float power, float time, bool playSound,
                            std::function<void()> callback, bool isP001Building) {
  ENGINE_FAIL_COND_V_MSG(node == nullptr, 0.0f, engine::Tagged(kTag, "PlayQAction without an object"));
  // Mirroring is read from the node's current scale: with no originscale given, a node at x -1.1
  // gets the rest scale (-1, 1, 1).
  engine::Vector3 rest = originscale == engine::Vector3::Zero() ? engine::Vector3::One() : originscale;
  if (node->LocalScale().x < 0.0f) rest.x = -rest.x;
  // The tween starts from the scale its getter reads, so the leftover of an interrupted bounce has
  // to be cleared first.
  node->SetLocalScale(rest);
  if (!m_curve) m_curve = Utilities::LoadByRelativePath<AnimationCurveAsset>(kBounceCurvePath, "");
  if (playSound) SceneServices::PlaySound(kBounceSoundEvent, BounceSoundParent(node));
  // Without a curve the callback is not called, so a caller that waits for it must look at the
  // returned 0.
  if (!m_curve) return 0.0f;

  // The id comes from the node's hash, so Kill reaches an earlier bounce of the same node. It has
  // to run before the new tween takes the id, or it would end that one too.
  std::string id = std::to_string(node->GetHashCode()) + "playQAction";
  engine::Tweens::Kill(id);
  // For a rest scale of (1, 1, 1) and a power of 1.25, the flag gives (0.8, 1.25, 1), narrower and
  // taller; without it all three axes become 1.25.
  engine::Vector3 target =
      isP001Building ? engine::Vector3(rest.x / power, rest.y * power, rest.z) : rest * power;
  // Not a transform tween: one of those dies with its object, and the callback must still run then.
  engine::Ref<engine::Transform> ref = node;
  engine::Tween tween =
      engine::Tweens::To<engine::Vector3>([ref, rest] { return ref ? ref->LocalScale() : rest; },
                                          [ref](const engine::Vector3& scale) {
                                            if (ref) ref->SetLocalScale(scale);
                                          },
                                          target, time);
  // The ease curve shapes the way out and back. OnComplete then writes the exact rest scale, so a
  // curve that does not end at its starting value leaves no residue.
  tween.SetEase(m_curve->curve.AsEase())
      .SetId(id)
      .SetTarget({node, {}})
      .OnComplete([ref, rest, callback = std::move(callback)] {
        if (ref) ref->SetLocalScale(rest);
        if (callback) callback();
      });
  return tween.Duration(true);
}

engine::Routine Function::PlaySpecialQ(engine::Transform* node, std::string parametername,
                                       engine::Vector3 savedscale) {
  // The raw pointer becomes a Ref at the call itself, so the routine can tell later whether the
  // node still exists.
  return SpecialQ(node, std::move(parametername), savedscale);
}

engine::Sequence Function::DelayCall(float time, std::function<void()> action, const std::string& id) {
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.AppendInterval(time).AppendCallback([action = std::move(action)] {
    if (action) action();
  });
  // An empty id is not set, so unnamed calls do not end up sharing one.
  if (!id.empty()) sequence.SetId(id);
  return sequence;
}

void Function::DelayActionWithLock(float delay, std::function<void()> action) {
  // A null handle is tolerated: the action still runs, only without a lock.
  std::shared_ptr<IControlObject> lock = SceneServices::CreateControlObject();
  if (lock) lock->isLocked(true);
  // The pending step owns the handle: a sequence killed unrun takes its lock with it.
  engine::Sequence sequence = engine::Tweens::Sequence();
  // The lock is released before the action, so the action starts free of it and can take a lock of
  // its own.
  sequence.AppendInterval(delay).AppendCallback([lock, action = std::move(action)] {
    if (lock) lock->isLocked(false);
    if (action) action();
  });
}

engine::Routine Function::WaitFunc(engine::Wait wait, std::function<void()> action) {
  // The handle is a local of the coroutine, so destroying the routine while it waits also drops
  // this reference to the lock.
  std::shared_ptr<IControlObject> lock = SceneServices::CreateControlObject();
  if (lock) lock->isLocked(true);
  co_await std::move(wait);
  if (lock) lock->isLocked(false);
  if (action) action();
}

void Function::WaitActionWithLock(engine::Wait wait, std::function<void()> action) {
  SceneServices::StartControllerCoroutine(WaitFunc(std::move(wait), std::move(action)));
}

engine::Transform* Function::GetTFInParentsRecursivly(const engine::Transform* child,
                                                      std::string_view parentName) {
  if (!child) return nullptr;
  for (engine::Transform* t = child->Parent(); t; t = t->Parent())
    if (t->Name() == parentName) return t;
  return nullptr;
}

engine::Vector3 Function::HSVToRGB(const engine::Vector3& c) {
  // Each channel is the same wave over the hue, shifted by these amounts for red, green and blue.
  // For a hue of 0.5, f is about (0.5, 0.17, 0.83), p is (0, 2, 2) and q is (0, 1, 1), which is
  // cyan.
  const engine::Vector3 k(1.0f, 0.6666667f, 0.33333334f);
  engine::Vector3 f = m_frac(engine::Vector3(c.x, c.x, c.x) + k);
  engine::Vector3 p = m_abs(f * 6.0f - engine::Vector3(3.0f, 3.0f, 3.0f));
  engine::Vector3 q = m_clamp(p - engine::Vector3::One());
  float s = std::clamp(c.y, 0.0f, 1.0f);
  engine::Vector3 grey = engine::Vector3::One();
  // Saturation blends from white to the pure hue, then value scales the result: red at saturation
  // 0.5 and value 0.8 gives (0.8, 0.4, 0.4). Value is not clamped, so one above 1 yields
  // components above 1.
  return (grey + (q - grey) * s) * c.z;
}

// Using floor wraps negative input upwards: -0.25 gives 0.75, so a hue below zero still lands on
// the colour circle.
engine::Vector3 Function::m_frac(const engine::Vector3& _frac) {
  return {_frac.x - std::floor(_frac.x), _frac.y - std::floor(_frac.y), _frac.z - std::floor(_frac.z)};
}

engine::Vector3 Function::m_abs(const engine::Vector3& _abs) {
  return {std::fabs(_abs.x), std::fabs(_abs.y), std::fabs(_abs.z)};
}

engine::Vector3 Function::m_clamp(const engine::Vector3& _clamp) {
  auto clamp01 = [](float x) { return x < 0.0f ? 0.0f : std::min(x, 1.0f); };
  return {clamp01(_clamp.x), clamp01(_clamp.y), clamp01(_clamp.z)};
}
