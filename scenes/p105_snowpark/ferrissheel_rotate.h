#pragma once
// The snow park's Ferris wheel: the hub turns endlessly while the carriages around it stay
// upright; the play button starts and stops the ride, two buttons step its speed (each step with
// a sound of its own) and a ring of lamps blinks while it runs. At the start of a ride the riders
// pull faces; while it runs an adult rider cheers now and then. Whether it runs is the play
// switch's saved index; the speed step is not saved, so a restored ride runs at 0.2, step 0.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p105_snowpark/custom_action_after_place_carriage.h"

class FerrissheelRotate : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kRunSound = "P105SnowPark_WheelRun";
  static constexpr const char* kStopSound = "P105SnowPark_WheelRun_Stop";
  // The time scale and step a ride starts with on every visit.
  static constexpr float kStartSpeed = 0.2f;

  // Whether the ride runs: one flag for the whole program, read by the carriages. Cleared when a
  // wheel goes, so that a later page does not read the run of a page left behind.
  static inline bool IsPlay = false;

  // Settings of the template.
  engine::Ref<Sandbox::SandboxObject> sandobj;
  engine::Ref<engine::Transform> Center;
  std::vector<engine::Ref<engine::Transform>> Bars;
  std::vector<engine::Ref<engine::Transform>> FerriswheelCarriages;
  std::vector<engine::Ref<CustomActionAfterPlaceCarriage>> CarriagesDG;
  float RotateTime = 5.0f;
  float RadiusBar = 3.5f;
  float RadiusCarriages = 5.0f;
  engine::Ref<Sandbox::SwitchActiveChild> sw;
  engine::Ref<engine::Transform> Play;
  std::vector<engine::Ref<Sandbox::SwitchActiveChild>> lamps;
  float flashtime = 0.0f;
  engine::Ref<Sandbox::SandboxSlot> SpeedUp;
  engine::Ref<Sandbox::SandboxSlot> SpeedDown;
  std::vector<float> Speeds;
  std::vector<std::string> Sounds;
  engine::Ref<engine::Transform> SoundTF;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> humanContainers;
  float npcVOCD = 3.0f;

  float CurrentSpeed = kStartSpeed;
  int SpeedIndex = 0;

  // The hub's turn and one counter-turn per carriage; the lamps' blinking.
  const std::vector<engine::Tween>& tweens() const { return _tweens; }
  const engine::Sequence& lampSequence() const { return _se; }

  // The play button's click: its pressed look, then one switch of the play switch and a save.
  void PressPlay(engine::Transform* button);
  // One step up (+1) or down (-1); a press while the ride stands starts it.
  void ChangeSpeed(int step);
  // The run state applied from the play button's look.
  void PlayRotate();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("sandobj", sandobj);
    v("Center", Center);
    v("Bars", Bars);
    v("FerriswheelCarriages", FerriswheelCarriages);
    v("CarriagesDG", CarriagesDG);
    v("RotateTime", RotateTime);
    v("RadiusBar", RadiusBar);
    v("RadiusCarriages", RadiusCarriages);
    v("sw", sw);
    v("Play", Play);
    v("lamps", lamps);
    v("flashtime", flashtime);
    v("SpeedUp", SpeedUp);
    v("SpeedDown", SpeedDown);
    v("Speeds", Speeds);
    v("Sounds", Sounds);
    v("SoundTF", SoundTF);
    v("humanContainers", humanContainers);
    v("npcVOCD", npcVOCD);
  }

 private:
  engine::Routine StartRoutine();
  void PlayAtSoundTF(const std::string& eventName);
  void Save();
  void Cheer();
  int StepCount() const;

  std::vector<engine::Tween> _tweens;
  engine::Sequence _se;
  float currentTimeCount = 0.0f;
  int _switchListener = -1;
};
