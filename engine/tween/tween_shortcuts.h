#pragma once
// Tweens of scene objects and colours, made in one call. Transform tweens take the transform as
// their target: they are killed with Tweens::KillTarget(transform) (or DOKill), and stop, killed
// without completing, once the transform's object is destroyed. A missing transform is logged and
// answers an empty handle, which ignores every call.
//
// Position, rotation and scale tweens read their start when they start (the next engine step, or
// the end of their delay) and write the whole vector at every step.

#include <functional>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_defaults.h"
#include "engine/tween/tween_target.h"

namespace engine {

enum class RotateMode {
  Fast,           // the shortest way to the end angles, never a whole turn or more
  FastBeyond360,  // from the start angles to the end angles as given: -360 is one turn clockwise
};

// ---- position (world and local), whole or one axis
Tween DOMove(Transform* transform, const Vector3& end, float duration);
Tween DOMoveX(Transform* transform, float end, float duration);
Tween DOMoveY(Transform* transform, float end, float duration);
Tween DOLocalMove(Transform* transform, const Vector3& end, float duration);
Tween DOLocalMoveX(Transform* transform, float end, float duration);
Tween DOLocalMoveY(Transform* transform, float end, float duration);
// A relative move by `by` that adds to the other blendable moves running on the same transform
// (and to whatever else moves it), instead of overwriting the position.
Tween DOBlendableMoveBy(Transform* transform, const Vector3& by, float duration);
Tween DOBlendableLocalMoveBy(Transform* transform, const Vector3& by, float duration);

// ---- rotation, as Euler angles in degrees. A relative rotation turns by the angles as given.
Tween DORotate(Transform* transform, const Vector3& end, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* transform, const Vector3& end, float duration,
                    RotateMode mode = RotateMode::Fast);

// ---- local scale
Tween DOScale(Transform* transform, const Vector3& end, float duration);
Tween DOScale(Transform* transform, float end, float duration);

// ---- punches: from rest out along `punch` and back, `vibrato` swings in all, each going back
// beyond the rest by `elasticity` (0 to 1) of its size; they end where they started.
Tween DOPunchPosition(Transform* transform, const Vector3& punch, float duration,
                      int vibrato = kDefaultVibrato, float elasticity = kDefaultElasticity);
Tween DOPunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = kDefaultVibrato,
                   float elasticity = kDefaultElasticity);
Tween DOPunchRotation(Transform* transform, const Vector3& punch, float duration,
                      int vibrato = kDefaultVibrato, float elasticity = kDefaultElasticity);

// ---- shakes in the x-y plane: `vibrato` random points, each turned from straight back by up to
// `randomness` degrees, scaled per axis by `strength`; with `fadeOut` they die away; with
// `snapping` every value is rounded to whole units. They end where they started.
Tween DOShakePosition(Transform* transform, float duration, const Vector3& strength,
                      int vibrato = kDefaultVibrato, float randomness = kDefaultShakeRandomness,
                      bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform* transform, float duration, float strength, int vibrato = kDefaultVibrato,
                      float randomness = kDefaultShakeRandomness, bool snapping = false, bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, const Vector3& strength,
                   int vibrato = kDefaultVibrato, float randomness = kDefaultShakeRandomness,
                   bool fadeOut = true);
Tween DOShakeScale(Transform* transform, float duration, float strength, int vibrato = kDefaultVibrato,
                   float randomness = kDefaultShakeRandomness, bool fadeOut = true);

// ---- jumps: to `end` along a straight line in the tween's ease, with `jumps` arcs of height
// `jumpPower` on top (along y).
Tween DOJump(Transform* transform, const Vector3& end, float jumpPower, int jumps, float duration);
Tween DOLocalJump(Transform* transform, const Vector3& end, float jumpPower, int jumps, float duration);

// ---- paths: from where the transform stands through the waypoints along straight lines, at
// constant speed in the tween's ease.
Tween DOPath(Transform* transform, std::vector<Vector3> waypoints, float duration);
Tween DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration);
// The same along a Catmull-Rom curve through the start and the waypoints, walked along
// `resolution` straight pieces per span.
enum class PathType { Linear, CatmullRom };
Tween DOLocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration, PathType type,
                  int resolution = 10);

// ---- colour of anything that has one (a renderer, a material), through its getter and setter.
// The fade tweens only the alpha and keeps the colour's other channels as they are at each step.
Tween DOColor(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end,
              float duration, TweenTarget target = {});
Tween DOFade(std::function<Color()> getter, std::function<void(const Color&)> setter, float endAlpha,
             float duration, TweenTarget target = {});

// Kills the tweens of a target (Tweens::KillTarget); answers how many.
int DOKill(const Object* target, bool complete = false);

}  // namespace engine
