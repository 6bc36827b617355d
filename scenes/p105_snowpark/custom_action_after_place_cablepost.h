#pragma once
// The snow park's cable-car line: the cars run round a closed line (the points of an edge
// collider, a lap from point 0 to the last point and a jump back), started and stopped by a play
// button, their speed stepped by two buttons with a running sound per step. The cars swing when
// they pass the two station points and change their drawing order at two other points, so that
// they pass behind and in front of the scenery. The run state is the play switch's saved index;
// the speed step and the cars' places along the line are not saved.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "foundation/animation_curve_asset.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterPlaceCablepost : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kRunSound = "P105SnowPark_CableRun";
  static constexpr const char* kRunStopSound = "P105SnowPark_CableRun_Stop";
  static constexpr const char* kStopSound = "P105SnowPark_CableStop";
  // The swing's turn about the screen's normal, in degrees.
  static constexpr float kShakeAngle = 10.0f;
  // How near a car comes to a drawing-order point and to a swing point to count as passing it.
  static constexpr float kSortReach = 0.1f;
  static constexpr float kShakeReach = 0.01f;

  // Settings of the template.
  engine::Ref<engine::EdgeCollider2D> PlaceCollider;
  std::vector<engine::Ref<engine::SkeletonAnimation>> Spines;
  float speed = 1.0f;
  std::vector<engine::Ref<Sandbox::SandboxObject>> CableCars;
  std::vector<float> Speeds;
  std::vector<std::string> Sounds;
  float ShakeTime = 1.0f;
  engine::Ref<AnimationCurveAsset> _curve;
  engine::Ref<engine::Transform> Play;
  engine::Ref<Sandbox::SandboxSlot> SpeedUp;
  engine::Ref<Sandbox::SandboxSlot> SpeedDown;
  engine::Ref<engine::Transform> SoundTF;
  engine::Ref<Sandbox::SwitchActiveChild> sw;
  engine::Ref<Sandbox::SandboxObject> sandobj;

  std::vector<engine::Ref<engine::Transform>> ShakeObj;
  std::vector<engine::Tween> Tweens;
  engine::Tween CurrentTween;
  int SpeedIndex = 0;
  float CurrentSpeed = 1.0f;
  bool IsPlay = false;

  // The line's points in the world, in order.
  std::vector<engine::Vector3> WorldPoints() const;

  void PressPlay(engine::Transform* button);
  void ChangeSpeed(int index);
  void PlayRotate();
  // Swings a car once; a car swinging now is left as it is.
  void DoShake(engine::Transform* car);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("PlaceCollider", PlaceCollider);
    v("Spines", Spines);
    v("speed", speed);
    v("CableCars", CableCars);
    v("Speeds", Speeds);
    v("Sounds", Sounds);
    v("ShakeTime", ShakeTime);
    v("_curve", _curve);
    v("Play", Play);
    v("SpeedUp", SpeedUp);
    v("SpeedDown", SpeedDown);
    v("SoundTF", SoundTF);
    v("sw", sw);
    v("sandobj", sandobj);
  }

 private:
  struct NamedPoint {
    bool known = false;
    engine::Vector3 at;
  };

  engine::Routine StartRoutine();
  // Starts one car's lap: from where it stands to the line's end (the nearest segment's end
  // first), or with `full` from point 1.
  void GeneratePath(engine::Transform* car, bool full);
  void LapEnd(engine::Transform* car);
  void SetRideTimeScale(float scale);
  void ShakeAll();
  void PlayAtSoundTF(const std::string& eventName);
  int StepCount() const;

  NamedPoint ShakePos1, ShakePos2, SortPos1, SortPos2;
  int _switchListener = -1;
  bool _lineUsable = false;
};
