/*
 * Builds ready-made tweens for transforms and colours out of the generic value tween. Each public
 * transform call first turns away a null transform, then picks a Property (a getter and setter
 * pair) and passes it to one of the private builders, so world and local variants share the same
 * code. Most builders start from PropertyTween and change its behaviour through two hooks on the
 * node: startupHook prepares data from the start value, and evaluate replaces the plain blend from
 * start to end. Data that both hooks need lives in a shared_ptr which their closures hold
 * together.
 */
#include "engine/tween/tween_shortcuts.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/math/mathf.h"
#include "engine/tween/linear_path.h"
#include "engine/tween/tween_motion.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

using Vector3Tween = detail::ValueTweener<Vector3>;

// Answers true when the caller has to give up, with the error already logged under the name in
// `what`.
bool Missing(const Transform* transform, const char* what) {
  if (transform) return false;
  Log::Error(Tagged("Tween", std::string(what) + " was asked for a missing transform"));
  return true;
}

// The getter and setter of one vector property of a transform, holding it by weak reference.
struct Property {
  // Plain function pointers are enough since the lambdas below capture nothing; this also lets the
  // properties be constexpr and be copied cheaply into the closures.
  Vector3 (*get)(const Transform&);
  void (*set)(Transform&, const Vector3&);
};

constexpr Property kPosition{[](const Transform& t) { return t.Position(); },
                             [](Transform& t, const Vector3& v) { t.SetPosition(v); }};
constexpr Property kLocalPosition{[](const Transform& t) { return t.LocalPosition(); },
                                  [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }};
constexpr Property kEulerAngles{[](const Transform& t) { return t.EulerAngles(); },
                                [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); }};
constexpr Property kLocalEulerAngles{[](const Transform& t) { return t.LocalEulerAngles(); },
                                     [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }};
constexpr Property kLocalScale{[](const Transform& t) { return t.LocalScale(); },
                               [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }};

// A vector tween of a transform property, targeting the transform. The tween checks the target
// before every read and write, so the references below are only used while the object lives.
std::shared_ptr<Vector3Tween> PropertyTween(Transform* transform, Property p, const Vector3& end,
                                            float duration) {
  Ref<Transform> ref(transform);
  auto node = detail::MakeValueTween<Vector3>([ref, p] { return p.get(*ref); },
                                              [ref, p](const Vector3& v) { p.set(*ref, v); }, end, duration);
  // The builders have to set the target themselves, as MakeValueTween is given only closures and
  // cannot tell which object they touch. Without it the tween would not be tied to the transform
  // that its closures dereference.
  node->target = TweenTarget::Of(transform);
  return node;
}

// A tween of one axis (0: x, 1: y) of a transform property.
Tween AxisTween(Transform* transform, Property p, int axis, float end, float duration) {
  Ref<Transform> ref(transform);
  // Answers a reference into the vector passed in, so the same lambda serves to read the axis and
  // to write it. Any axis other than 0 means y.
  auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : v.y; };
  auto node = detail::MakeValueTween<float>(
      [ref, p, component] {
        Vector3 v = p.get(*ref);
        return component(v);
      },
      [ref, p, component](const float& value) {
        // Reads the whole vector afresh at each step and changes one axis in it, so the other axes
        // keep whatever was written meanwhile. That lets an x tween and a y tween run on the same
        // transform together.
        Vector3 v = p.get(*ref);
        component(v) = value;
        p.set(*ref, v);
      },
      end, duration);
  node->target = TweenTarget::Of(transform);
  return Tween(node);
}

Tween BlendableMove(Transform* transform, Property p, const Vector3& by, float duration) {
  Ref<Transform> ref(transform);
  // Each step adds only what this tween moved since its last step.
  auto shown = std::make_shared<Vector3>();
  auto node = detail::MakeValueTween<Vector3>(
      [shown] {
        *shown = Vector3::Zero();
        // A start of zero makes the tweened value the distance moved so far, running from zero to
        // `by`, and not a position.
        return Vector3::Zero();
      },
      [ref, p, shown](const Vector3& v) {
        // With `by` at 10 along x, shares of 0.3 and then 0.5 add 3 and then 2. Going back to 0.3
        // adds -2, so playing backwards takes the movement off again without disturbing other
        // movers.
        p.set(*ref, p.get(*ref) + (v - *shown));
        *shown = v;
      },
      by, duration);
  node->target = TweenTarget::Of(transform);
  return Tween(node);
}

Tween Rotation(Transform* transform, Property p, const Vector3& end, float duration, RotateMode mode) {
  auto node = PropertyTween(transform, p, end, duration);
  if (mode == RotateMode::Fast) {
    // A raw pointer on purpose: the hook is stored in the node it points to, so a shared_ptr here
    // would keep the node alive for ever. The hook cannot outlast its node by itself.
    Vector3Tween* self = node.get();
    node->startupHook = [self](Vector3& start, Vector3& target) {
      // A relative rotation keeps its angles as given, so a turn of 270 is not shortened to -90.
      if (self->relative) return;
      // Moves the target to the equivalent angle nearest the start, axis by axis. From 350 to 10
      // the difference is 20, so the target becomes 370 and the tween turns 20 degrees on instead
      // of 340 back.
      target = start + Vector3(Mathf::DeltaAngle(start.x, target.x), Mathf::DeltaAngle(start.y, target.y),
                               Mathf::DeltaAngle(start.z, target.z));
    };
  }
  return Tween(node);
}

Tween Punch(Transform* transform, Property p, const Vector3& punch, float duration, int vibrato,
            float elasticity) {
  // The zero end is only a filler: evaluate ignores its second argument and works from the rest
  // value alone.
  auto node = PropertyTween(transform, p, Vector3::Zero(), duration);
  node->evaluate = [punch, vibrato, elasticity](const Vector3& rest, const Vector3&, float share) {
    // With one swing, share 0.5 gives a wave of 1 * 0.5, so a punch of 2 along y shows 1 above
    // rest. At share 1 the wave is multiplied by zero, which brings the value back to rest.
    return rest + punch * PunchWave(share, vibrato, elasticity);
  };
  return Tween(node);
}

Tween Shake(Transform* transform, Property p, float duration, const Vector3& strength, int vibrato,
            float randomness, bool snapping, bool fadeOut) {
  // As for a punch, the zero end is never looked at.
  auto node = PropertyTween(transform, p, Vector3::Zero(), duration);
  auto points = std::make_shared<std::vector<ShakePoint>>();
  // Drawn when the shake starts, so each restart of the same tween shakes the same way.
  node->startupHook = [points, vibrato, randomness, fadeOut](Vector3&, Vector3&) {
    *points = MakeShakePoints(vibrato, randomness, fadeOut, [] { return Random::Value(); });
  };
  // Holds the same list that the startup hook fills. Until then it is empty, and ShakeAt answers
  // no offset for an empty list.
  node->evaluate = [points, strength, snapping](const Vector3& rest, const Vector3&, float share) {
    ShakePoint at = ShakeAt(*points, share);
    // Only x and y are shaken, so z stays at rest and strength.z has no effect.
    Vector3 v = rest + Vector3(at.x * strength.x, at.y * strength.y, 0.0f);
    // Rounds the finished value and not just the offset: rest 2 with an offset of 0.6 shows 3. The
    // z axis is rounded as well, though it is not shaken.
    if (snapping) v = Vector3(std::round(v.x), std::round(v.y), std::round(v.z));
    return v;
  };
  return Tween(node);
}

Tween Jump(Transform* transform, Property p, const Vector3& end, float jumpPower, int jumps, float duration) {
  auto node = PropertyTween(transform, p, end, duration);
  node->evaluate = [jumpPower, jumps](const Vector3& start, const Vector3& target, float share) {
    // The line is unclamped so that an overshooting ease can carry past the end, while JumpArc
    // clamps its share and adds no height there. With power 2 and one jump, share 0.25 gives an
    // arc of 0.75, so 1.5 is added to y.
    return Vector3::LerpUnclamped(start, target, share) + Vector3::Up() * (jumpPower * JumpArc(share, jumps));
  };
  return Tween(node);
}

Tween Path(Transform* transform, Property p, std::vector<Vector3> waypoints, float duration,
           int curveResolution = 0) {
  // A provisional end, needed because the node wants one when it is made; the startup hook
  // replaces it.
  Vector3 last = waypoints.empty() ? Vector3::Zero() : waypoints.back();
  auto node = PropertyTween(transform, p, last, duration);
  auto path = std::make_shared<LinearPath>();
  // The path can only be built here, since its first point is where the transform stands when the
  // tween starts. The waypoints are moved into the hook but only read by it, so they stay whole
  // after it has run.
  node->startupHook = [path, curveResolution, waypoints = std::move(waypoints)](Vector3& start, Vector3& end) {
    std::vector<Vector3> points{start};
    points.insert(points.end(), waypoints.begin(), waypoints.end());
    // Taken before the list is moved into the path below, which would leave nothing to read. With
    // no waypoints the list holds just the start, so the end is the start.
    end = points.back();
    // Zero keeps the straight lines between waypoints; anything above swaps the list for the finer
    // points of the curve.
    if (curveResolution > 0) points = LinearPath::CatmullRom(points, curveResolution);
    *path = LinearPath(std::move(points));
  };
  // Start and end are ignored, as the path already contains both.
  node->evaluate = [path](const Vector3&, const Vector3&, float share) { return path->PointAt(share); };
  return Tween(node);
}

}  // namespace

Tween DOMove(Transform* transform, const Vector3& end, float duration) {
  if (Missing(transform, "DOMove")) return {};
  return Tween(PropertyTween(transform, kPosition, end, duration));
}

// Axis 0 is x; y and z are left to whatever else moves the transform.
Tween DOMoveX(Transform* transform, float end, float duration) {
  if (Missing(transform, "DOMoveX")) return {};
  return AxisTween(transform, kPosition, 0, end, duration);
}

Tween DOMoveY(Transform* transform, float end, float duration) {
  if (Missing(transform, "DOMoveY")) return {};
  return AxisTween(transform, kPosition, 1, end, duration);
}

Tween DOLocalMove(Transform* transform, const Vector3& end, float duration) {
  if (Missing(transform, "DOLocalMove")) return {};
  return Tween(PropertyTween(transform, kLocalPosition, end, duration));
}

Tween DOLocalMoveX(Transform* transform, float end, float duration) {
  if (Missing(transform, "DOLocalMoveX")) return {};
  return AxisTween(transform, kLocalPosition, 0, end, duration);
}

Tween DOLocalMoveY(Transform* transform, float end, float duration) {
  if (Missing(transform, "DOLocalMoveY")) return {};
  return AxisTween(transform, kLocalPosition, 1, end, duration);
}

// World and local variants differ only in the property they add to. The local one adds in the
// parent's space, so the same `by` can point elsewhere under a turned parent.
Tween DOBlendableMoveBy(Transform* transform, const Vector3& by, float duration) {
  if (Missing(transform, "DOBlendableMoveBy")) return {};
  return BlendableMove(transform, kPosition, by, duration);
}

Tween DOBlendableLocalMoveBy(Transform* transform, const Vector3& by, float duration) {
  if (Missing(transform, "DOBlendableLocalMoveBy")) return {};
  return BlendableMove(transform, kLocalPosition, by, duration);
}

Tween DORotate(Transform* transform, const Vector3& end, float duration, RotateMode mode) {
  if (Missing(transform, "DORotate")) return {};
  return Rotation(transform, kEulerAngles, end, duration, mode);
}

Tween DOLocalRotate(Transform* transform, const Vector3& end, float duration, RotateMode mode) {
  if (Missing(transform, "DOLocalRotate")) return {};
  return Rotation(transform, kLocalEulerAngles, end, duration, mode);
}

Tween DOScale(Transform* transform, const Vector3& end, float duration) {
  if (Missing(transform, "DOScale")) return {};
  return Tween(PropertyTween(transform, kLocalScale, end, duration));
}

// Passes a null transform on unchecked, so that the vector version logs it, once.
Tween DOScale(Transform* transform, float end, float duration) {
  return DOScale(transform, Vector3(end, end, end), duration);
}

// Works on the local position, so `punch` is given in the parent's space and a moving parent
// carries the punch along.
Tween DOPunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
  if (Missing(transform, "DOPunchPosition")) return {};
  return Punch(transform, kLocalPosition, punch, duration, vibrato, elasticity);
}

Tween DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato,
                   float elasticity) {
  if (Missing(transform, "DOPunchScale")) return {};
  return Punch(transform, kLocalScale, punch, duration, vibrato, elasticity);
}

Tween DOPunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato,
                      float elasticity) {
  if (Missing(transform, "DOPunchRotation")) return {};
  return Punch(transform, kLocalEulerAngles, punch, duration, vibrato, elasticity);
}

Tween DOShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato,
                      float randomness, bool snapping, bool fadeOut) {
  if (Missing(transform, "DOShakePosition")) return {};
  return Shake(transform, kLocalPosition, duration, strength, vibrato, randomness, snapping, fadeOut);
}

// The single strength fills all three axes, but Shake reads only x and y of it.
Tween DOShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
  return DOShakePosition(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                         snapping, fadeOut);
}

Tween DOShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato,
                   float randomness, bool fadeOut) {
  if (Missing(transform, "DOShakeScale")) return {};
  // Snapping is fixed to off for scales: rounded to whole units, a shake of 0.3 around a scale of
  // 1 would not show at all.
  return Shake(transform, kLocalScale, duration, strength, vibrato, randomness, false, fadeOut);
}

Tween DOShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
  return DOShakeScale(transform, duration, Vector3(strength, strength, strength), vibrato, randomness,
                      fadeOut);
}

Tween DOJump(Transform* transform, const Vector3& end, float jumpPower, int jumps, float duration) {
  if (Missing(transform, "DOJump")) return {};
  return Jump(transform, kPosition, end, jumpPower, jumps, duration);
}

Tween DOLocalJump(Transform* transform, const Vector3& end, float jumpPower, int jumps, float duration) {
  if (Missing(transform, "DOLocalJump")) return {};
  return Jump(transform, kLocalPosition, end, jumpPower, jumps, duration);
}

Tween DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration) {
  if (Missing(transform, "DOPath")) return {};
  // Leaves the curve resolution at its default of 0, which means straight lines.
  return Path(transform, kPosition, std::move(waypoints), duration);
}

Tween DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration) {
  if (Missing(transform, "DOLocalPath")) return {};
  return Path(transform, kLocalPosition, std::move(waypoints), duration);
}

Tween DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type,
                  int resolution) {
  if (Missing(transform, "DOLocalPath")) return {};
  // Path reads 0 as straight lines, so a curve asked for with a resolution of 0 or less is raised
  // to 1 and still goes through CatmullRom.
  int curve = type == PathType::CatmullRom ? std::max(1, resolution) : 0;
  return Path(transform, kLocalPosition, std::move(waypoints), duration, curve);
}

Tween DOColor(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end,
              float duration, TweenTarget target) {
  // Has to come before the moves below, which empty both functions. A missing one gives an empty
  // handle instead of a tween that would fail on its first step.
  ENGINE_FAIL_COND_V_MSG(!getter || !setter, Tween(), Tagged("Tween", "DOColor needs a getter and a setter"));
  auto node = detail::MakeValueTween<Color>(std::move(getter), std::move(setter), end, duration);
  node->target = std::move(target);
  return Tween(node);
}

Tween DOFade(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
             float duration, TweenTarget target) {
  ENGINE_FAIL_COND_V_MSG(!getter || !setter, Tween(), Tagged("Tween", "DOFade needs a getter and a setter"));
  // The getter is copied into both closures, since the setter needs it as well; moving it into the
  // first would leave the second without one.
  auto node = detail::MakeValueTween<float>([getter] { return getter().a; },
                                            [getter, setter](const float& alpha) {
                                              // The colour is read again at each step, so a change
                                              // to red, green or blue made by other code during
                                              // the fade is kept and not overwritten with old
                                              // values.
                                              Color c = getter();
                                              c.a = alpha;
                                              setter(c);
                                            },
                                            endAlpha, duration);
  node->target = std::move(target);
  return Tween(node);
}

int DOKill(const Object* target, bool complete) { return Tweens::KillTarget(target, complete); }

}  // namespace engine
