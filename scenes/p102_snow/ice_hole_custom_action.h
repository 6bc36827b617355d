#pragma once
// The ice hole of the snow village: an object dropped into its water either jumps out again (the
// varieties it spits, or anything carrying one) or sinks with a splash and comes back up frozen in
// an ice cube, small, medium or large as the object is. The cubes float and bob in the hole.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class IceHoleCustomAction : public Sandbox::SandboxMonoBehaviour,
                            public Sandbox::ICustomActionAfterPlace,
                            public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "IceHoleCustomAction";
  static constexpr const char* kWaterWavePath = "Contents/Common/Prefabs/Pool/WaterWave.prefab";
  static constexpr const char* kCubePathPrefix = "Contents/P102Snow/Prefabs/Object/IceCube_P102_00";
  static constexpr const char* kDropIceParticle = "Particles/Prefabs/p102/P102_DropIce.prefab";
  // The bobbing of a floating cube: its amplitude, and its period in seconds.
  static constexpr float kBobAmplitude = 0.1f;

  // The hole created last; it stays after its scene is left.
  static inline engine::Ref<IceHoleCustomAction> instance;

  // Settings of the template.
  std::vector<std::string> spitobj;
  engine::Vector3 offset;
  engine::Vector2 RandmX;
  engine::Vector2 RandmY;
  engine::Vector2 spitObjScale;
  std::string fallSound;
  engine::Ref<Sandbox::SandboxSlot> container;

  // The cube for a frozen object whose main slot is w wide and h high: 3 small, 2 medium, 1 large.
  static int CubeNumber(float width, float height);
  static std::string CubePath(int number);
  // True when the object's variety is spat, or an object held by its slots (at any depth) is.
  bool NeedsSpit(const Sandbox::SandboxObject* obj) const;

  // The wave ring of a swimming object: made under the object's parent at `localPoint`, sized to
  // the object, with the splash and its sound when `particle` is set. It becomes the hole's wave.
  engine::GameObject* PlaySwimmingAnimation(engine::Vector3 localPoint, Sandbox::SandboxObject* o, bool particle);
  // The up and down (or left and right) bobbing of a floating object on the sandbox clock.
  static engine::Routine UpDownAnimation(engine::Ref<Sandbox::SandboxObject> o);

  engine::GameObject* waterWaveGo() const { return _waterWaveGo.Get(); }
  Sandbox::SandboxObject* iceCubeObj() const { return _iceCubeObj.Get(); }

  void Awake() override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("spitobj", spitobj);
    v("offset", offset);
    v("RandmX", RandmX);
    v("RandmY", RandmY);
    v("spitObjScale", spitObjScale);
    v("fallSound", fallSound);
    v("container", container);
  }

 private:
  void KnockOffSnowman(Sandbox::SandboxObject* ball);
  void SpitOut(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, bool fallSoundWasNull);
  void Sink(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, bool fallSoundWasNull);
  void Freeze(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, bool fallSoundWasNull);
  void PlayDropIce(engine::Transform* parent, engine::Vector3 at);

  engine::Ref<engine::GameObject> _waterWaveGo;
  engine::Ref<Sandbox::SandboxObject> _iceCubeObj;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> containers;
};
