/*
 * Runs each car along the points of an edge collider with one path tween per lap, and controls
 * running, stopping and speed through the time scale of those tweens. StartRoutine sets the cars
 * on the line, starts their laps and wires the buttons, then waits until sounds are allowed before
 * PlayRotate applies the run state. When a lap's tween completes, LapEnd moves the car to point 0
 * and GeneratePath starts the next one. Later changes of the play switch reach PlayRotate through
 * the listener set in Awake. Update compares the cars' positions with the named points to swing
 * them and change their drawing order.
 */
#include "scenes/p105_snowpark/custom_action_after_place_cablepost.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/animation_curve_asset.h"
#include "pets/actions/switch_active_child.h"
#include "pets/pet_saving.h"
#include "sandbox/sandbox_component.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p105_snowpark/ride_steps.h"
#include "sound/game_sound_manager.h"

namespace {

constexpr const char* kTag = "CustomActionAfterPlaceCablepost";
constexpr const char* kMoveId = "CableCarMove";
// The line's named points: the swings' and the drawing orders'.
constexpr int kShakePoint1 = 1;
constexpr int kShakePoint2 = 8;
constexpr int kSortPoint1 = 3;
constexpr int kSortPoint2 = 9;
constexpr int kBehindOrder = -1;
constexpr int kInFrontOrder = 2;

// Leaves z out, because the cars keep their own z while travelling along the line.
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// How far `p` lies from the straight line through `a` and `b`; a segment of no length counts as
// its first point.
float DistanceToLine(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float lengthSquared = dx * dx + dy * dy;
  // Points that coincide would make the division below one by zero.
  if (lengthSquared < std::numeric_limits<float>::min()) return FlatDistance(p, a);
  // t is not limited to 0..1, so the foot may lie beyond the segment. With a = (0,0), b = (4,0)
  // and p = (6,3), t is 24 / 16 = 1.5, the foot is (6,0) and the distance 3.
  const float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

// Computed afresh on each call, so a lap started after the line has moved follows its new place.
// Without a collider the list is empty, which callers must handle.
std::vector<engine::Vector3> CustomActionAfterPlaceCablepost::WorldPoints() const {
  std::vector<engine::Vector3> points;
  const engine::EdgeCollider2D* line = PlaceCollider.Get();
  if (line == nullptr) return points;
  // Collider points are local and exclude the offset, so it is added before the transform is
  // applied and gets scaled and turned with them.
  const engine::Vector2 offset = line->offset();
  for (const engine::Vector2& p : line->points())
    points.push_back(line->transform()->TransformPoint({p.x + offset.x, p.y + offset.y, 0}));
  return points;
}

int CustomActionAfterPlaceCablepost::StepCount() const { return RideSteps::Count(Speeds, Sounds); }

void CustomActionAfterPlaceCablepost::PlayAtSoundTF(const std::string& eventName) {
  SoundManager::PlaySound(eventName, SoundTF);
}

void CustomActionAfterPlaceCablepost::Awake() {
  engine::Ref<CustomActionAfterPlaceCablepost> self = this;
  _switchListener = RideSteps::ListenToSwitch(sw.Get(), [self] {
    if (self) self->PlayRotate();
  });
}

void CustomActionAfterPlaceCablepost::OnDestroy() {
  // The swings are not kept in Tweens, so they are killed separately through the cars still listed
  // in ShakeObj.
  RideSteps::Stop(sw.Get(), _switchListener, Tweens);
  for (const engine::Ref<engine::Transform>& car : ShakeObj)
    if (car) engine::Tweens::KillTarget(car.Get());
}

void CustomActionAfterPlaceCablepost::Start() { StartCoroutine(StartRoutine()); }

engine::Routine CustomActionAfterPlaceCablepost::StartRoutine() {
  const std::vector<engine::Vector3> points = WorldPoints();
  auto named = [&points](int index) {
    NamedPoint p;
    // An index past the end leaves `known` false, and Update then skips that point. A line of nine
    // points has indices 0 to 8: it has the second swing point but not the second order point.
    if (index < static_cast<int>(points.size())) p = {true, points[static_cast<size_t>(index)]};
    return p;
  };
  ShakePos1 = named(kShakePoint1);
  ShakePos2 = named(kShakePoint2);
  SortPos1 = named(kSortPoint1);
  SortPos2 = named(kSortPoint2);

  _lineUsable = points.size() >= 2;
  if (!_lineUsable) {
    engine::Log::Error(kTag, gameObject()->Name() + ": the cable line has " + std::to_string(points.size()) +
                                 " points, at least two are needed; the cars stay where they are");
  }
  RideSteps::CheckSteps(Speeds, Sounds, gameObject()->Name());
  if (_lineUsable) {
    for (const engine::Ref<Sandbox::SandboxObject>& car : CableCars) {
      if (!car) continue;
      engine::Transform* t = car->transform();
      const engine::Vector3 at = t->Position();
      const engine::Vector2 onLine = PlaceCollider->ClosestPoint({at.x, at.y});
      // The car is snapped to the line before its path is made, so that it starts its lap on the
      // line; z stays its own.
      t->SetPosition({onLine.x, onLine.y, at.z});
      GeneratePath(t, false);
    }
  }

  engine::Ref<CustomActionAfterPlaceCablepost> self = this;
  RideSteps::WireButtons(
      SpeedUp.Get(), SpeedDown.Get(), Play.Get(),
      [self](int step) {
        if (self) self->ChangeSpeed(step);
      },
      [self] {
        if (self) self->PressPlay(self->Play.Get());
      });

  // PlayRotate plays sounds, so the first reading of the run state waits for them to be allowed.
  co_await engine::WaitUntil{[] { return RideSteps::SoundsAllowed(); }};
  PlayRotate();
}

void CustomActionAfterPlaceCablepost::GeneratePath(engine::Transform* car, bool full) {
  const std::vector<engine::Vector3> points = WorldPoints();
  if (car == nullptr || points.size() < 2) return;
  const engine::Vector3 at = car->Position();
  // A full lap begins on point 0, so point 1 is the first target. Otherwise the target is the end
  // of the nearest segment.
  size_t a = 1;
  if (!full) {
    engine::Physics2D::SyncTransforms();
    size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const float d = DistanceToLine(at, points[i], points[i + 1]);
      // The strict comparison lets the earlier segment win a tie. A car exactly on a corner is at
      // distance 0 from both segments and gets the corner itself as its first waypoint.
      if (d < bestDistance) {
        bestDistance = d;
        best = i;
      }
    }
    a = best + 1;
  }
  std::vector<engine::Vector3> waypoints;
  // The length is what remains from the car to the last point. On a square with sides of 2 a full
  // lap visits points 1, 2 and 3, a length of 6; at speed 1.5 it takes 4 seconds, and at a time
  // scale of 2 it takes 2.
  float length = FlatDistance(at, points[a]);
  for (size_t i = a; i < points.size(); ++i) {
    waypoints.push_back({points[i].x, points[i].y, at.z});
    if (i + 1 < points.size()) length += FlatDistance(points[i], points[i + 1]);
  }
  // The duration is a division by speed, so zero or a negative value starts no tween.
  if (speed <= 0.0f) {
    engine::Log::Error(kTag, gameObject()->Name() + ": a travel speed of " + std::to_string(speed) + " moves no car");
    return;
  }
  engine::Ref<CustomActionAfterPlaceCablepost> self = this;
  engine::Ref<engine::Transform> carRef = car;
  CurrentTween = engine::DOPath(car, std::move(waypoints), length / speed)
                     .SetEase(engine::Ease::Linear)
                     .SetId(std::to_string(car->GetInstanceID()) + kMoveId)
                     .OnComplete([self, carRef] {
                       if (self && carRef) self->LapEnd(carRef.Get());
                     });
  // The duration uses the base speed alone and the speed step comes in as time scale, so a new
  // step needs no new path.
  CurrentTween.SetTimeScale(CurrentSpeed);
  // Each lap adds a tween, so those no longer playing are dropped to keep the list from growing.
  std::erase_if(Tweens, [](const engine::Tween& t) { return !t.IsPlaying(); });
  Tweens.push_back(CurrentTween);
}

void CustomActionAfterPlaceCablepost::LapEnd(engine::Transform* car) {
  const std::vector<engine::Vector3> points = WorldPoints();
  if (points.empty()) return;
  const engine::Vector3 at = car->Position();
  car->SetPosition({points[0].x, points[0].y, at.z});
  GeneratePath(car, true);
}

void CustomActionAfterPlaceCablepost::SetRideTimeScale(float scale) {
  // The skeleton animations get the same scale as the laps, so at 0 they halt together with the
  // cars.
  RideSteps::SetTimeScale(Tweens, scale);
  for (const engine::Ref<engine::SkeletonAnimation>& spine : Spines)
    if (spine) spine->timeScale = scale;
}

void CustomActionAfterPlaceCablepost::ShakeAll() {
  for (const engine::Ref<Sandbox::SandboxObject>& car : CableCars)
    if (car) DoShake(car->transform());
}

void CustomActionAfterPlaceCablepost::PlayRotate() {
  // The run state is read from the play button's shown state, not toggled here, so a repeated call
  // cannot reverse it.
  IsPlay = RideSteps::Shown(Play.Get());
  // A scale of 0 holds the tweens instead of killing them, so the cars go on from where they
  // stopped.
  SetRideTimeScale(IsPlay ? CurrentSpeed : 0.0f);
  if (IsPlay) {
    PlayAtSoundTF(kRunSound);
    // With no usable step there is no sound to index.
    if (SpeedIndex < StepCount()) PlayAtSoundTF(Sounds[static_cast<size_t>(SpeedIndex)]);
  } else {
    PlayAtSoundTF(kRunStopSound);
  }
  ShakeAll();
  PlayAtSoundTF(kStopSound);
}

void CustomActionAfterPlaceCablepost::ChangeSpeed(int index) {
  // A refused step changes nothing here: no swing, no switch and no stop sound.
  if (!RideSteps::TakeStep(SpeedIndex, CurrentSpeed, index, Speeds, Sounds, SoundTF, gameObject()->Name())) return;
  if (IsPlay) {
    SetRideTimeScale(CurrentSpeed);
  } else {
    // A speed button also starts a standing ride. The switch's listener leads to PlayRotate, which
    // applies the speed, and the save below keeps the new run state.
    if (Sandbox::SwitchActiveChild* play = sw.Get()) play->Switch();
    PlayAtSoundTF(kRunSound);
    PetSaving::Save(*this, sandobj.Get());
  }
  ShakeAll();
  PlayAtSoundTF(kStopSound);
}

void CustomActionAfterPlaceCablepost::PressPlay(engine::Transform* button) {
  RideSteps::PressPlay(this, button, sw, sandobj);
}

void CustomActionAfterPlaceCablepost::DoShake(engine::Transform* car) {
  if (car == nullptr) return;
  engine::Ref<engine::Transform> ref = car;
  // Update calls this on each frame in which a car is within reach of a swing point. The entry in
  // ShakeObj keeps a second swing from starting until the first one completes.
  if (std::find(ShakeObj.begin(), ShakeObj.end(), ref) != ShakeObj.end()) return;
  ShakeObj.push_back(ref);
  engine::Ref<CustomActionAfterPlaceCablepost> self = this;
  engine::Tween swing = engine::DORotate(car, {0, 0, kShakeAngle}, ShakeTime);
  if (const AnimationCurveAsset* curve = _curve.Get()) {
    // The curve is copied into the easing function, so the swing does not need the asset to stay
    // alive.
    const AnimationCurve shape = curve->curve;
    swing.SetEase([shape](float t) { return shape.Evaluate(t); });
  }
  swing.OnComplete([self, ref] {
    if (self) std::erase(self->ShakeObj, ref);
  });
}

void CustomActionAfterPlaceCablepost::Update() {
  for (const engine::Ref<Sandbox::SandboxObject>& car : CableCars) {
    if (!car) continue;
    const engine::Vector3 at = car->transform()->Position();
    // Nothing here resets the order between the two points, so a car stays behind from point 3
    // until it reaches point 9, then in front until point 3 of the next lap.
    if (SortPos1.known && FlatDistance(at, SortPos1.at) <= kSortReach) car->SetOrder(kBehindOrder);
    if (SortPos2.known && FlatDistance(at, SortPos2.at) <= kSortReach) car->SetOrder(kInFrontOrder);
    if ((ShakePos1.known && FlatDistance(at, ShakePos1.at) <= kShakeReach) ||
        (ShakePos2.known && FlatDistance(at, ShakePos2.at) <= kShakeReach)) {
      DoShake(car->transform());
      SoundManager::PlaySound(kStopSound, car->transform());
    }
  }
}
