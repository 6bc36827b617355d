#pragma once
// The snow park's cotton-candy machine. A sugar jar or an empty stick dragged over it spins a new
// cotton candy on a stick: it grows out of the machine, rises, flies to a free place of the
// machine's shelves and stays there as an ordinary food. A jar chooses the flavour group by its
// variety number and a random stick; a stick chooses its own look and a random flavour and is used
// up. With every place taken the new candy takes place 2 or 3 and the one there goes. The candy
// keeps its stick look across visits. A balloon button cycles the machine's balloon through three
// looks.

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/tween.h"
#include "foundation/animation_curve_asset.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomMarshmallmachine : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kVariety = "Marshmallowmachine";
  static constexpr const char* kFoodFolder = "Contents/P105SnowPark/Prefabs/Object/Food/";
  static constexpr int kSticks = 6;
  static constexpr int kFoods = 21;
  static constexpr int kGroups = 20;

  struct MarshmallInfo {
    int marshmallIndex = 0;
    std::vector<std::string> marshmallowFoodNames;

    template <class V>
    void VisitFields(V& v) {
      v("marshmallIndex", marshmallIndex);
      v("marshmallowFoodNames", marshmallowFoodNames);
    }
  };

  engine::Ref<Sandbox::SandboxSlot> createSlot;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> placeSlots;
  engine::Ref<engine::Transform> particleTF;
  engine::Ref<Sandbox::SandboxSlot> balloonSlot;
  engine::Ref<engine::SkeletonAnimation> balloonSA;
  engine::Ref<engine::Transform> parPos;
  std::vector<MarshmallInfo> marshmallInfo;
  std::string runSound = "P105SnowPark_SpunRun";
  std::string getSound = "P105SnowPark_Bubble_Get";
  std::string particlePath1 = "Particles/Prefabs/p105/P105_Marshmallow001.prefab";
  std::string particlePath2 = "Particles/Prefabs/p105/P105_Marshmallow002.prefab";
  std::string particlePath3 = "Particles/Prefabs/p105/P105_Marshmallow003.prefab";
  std::string parPrefix = "Particles/Prefabs/p105/P105_balloonFly00";
  float scaleTime = 1.0f;
  engine::Ref<AnimationCurveAsset> scaleCurve;
  float interval1 = 0.0f;
  float upOffset = 2.0f;
  float upTime = 1.0f;
  engine::Ref<AnimationCurveAsset> upCurve;
  float interval2 = 0.2f;
  float flyTime = 1.0f;
  engine::Ref<AnimationCurveAsset> flyCurve;

  int balloonIndex = 1;

  template <class V>
  void VisitFields(V& v) {
    v("createSlot", createSlot);
    v("placeSlots", placeSlots);
    v("particleTF", particleTF);
    v("balloonSlot", balloonSlot);
    v("balloonSA", balloonSA);
    v("parPos", parPos);
    v("marshmallInfo", marshmallInfo);
    v("runSound", runSound);
    v("getSound", getSound);
    v("particlePath1", particlePath1);
    v("particlePath2", particlePath2);
    v("particlePath3", particlePath3);
    v("parPrefix", parPrefix);
    v("scaleTime", scaleTime);
    v("scaleCurve", scaleCurve);
    v("interval1", interval1);
    v("upOffset", upOffset);
    v("upTime", upTime);
    v("upCurve", upCurve);
    v("interval2", interval2);
    v("flyTime", flyTime);
    v("flyCurve", flyCurve);
  }

  // "Food_P105_Stick" + n in three digits, the stick look's sprite, and its atlas.
  static std::string StickName(int n);
  static std::string StickAtlas(int n);
  // A stick look outside 1..6 is 1 (logged).
  static int CheckedStick(int n);
  // Shows stick look `n` on the renderer; false without its atlas or sprite.
  static bool ShowStick(engine::SpriteRenderer* stick, int n);

  // Spins one candy of the group (entry 0 when no entry has it) with stick look `stick` (random
  // for less than 1); answers the new food, or none.
  Sandbox::SandboxObject* CreateMarshmall(int group, int stick);
  // The balloon button's tap.
  void ClickBalloon();
  // The skin the balloon was last given.
  const std::string& balloonSkin() const { return _balloonSkin; }
  // Shelf places held for a candy in flight.
  bool IsLocked(const Sandbox::SandboxSlot* place) const;

  void GetRequiredAssets(std::vector<std::string>& assets) override;
  void Start() override;

 private:
  engine::Routine StartRoutine();
  void Arrive(engine::Ref<Sandbox::SandboxObject> food, engine::Ref<Sandbox::SandboxSlot> place, int stick);
  void Particle(const std::string& path, float destroyTime);

  std::map<const Sandbox::SandboxSlot*, bool> lockedContainerDic;
  std::string _balloonSkin;
};

class CustomActionMarshmallow : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  engine::Ref<Sandbox::SandboxObject> obj;
  engine::Ref<Sandbox::SwitchActiveChild> swtich;
  engine::Ref<engine::GameObject> particleGO;
  float contactRotateAngle = 120.0f;
  std::string sugerSound = "P105SnowPark_CandyJar";
  std::string sugerStopSound = "P105SnowPark_CandyJar_Stop";

  template <class V>
  void VisitFields(V& v) {
    v("obj", obj);
    v("swtich", swtich);
    v("particleGO", particleGO);
    v("contactRotateAngle", contactRotateAngle);
    v("sugerSound", sugerSound);
    v("sugerStopSound", sugerStopSound);
  }

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;

 private:
  void Tilt(float degrees);
  engine::Tween tween;
};

class CustomActionMarshmallowStick : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  engine::Ref<Sandbox::SandboxObject> obj;

  template <class V>
  void VisitFields(V& v) {
    v("obj", obj);
  }

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
};

class CustomActionMarshmallowFood : public Sandbox::SandboxMonoBehaviour,
                                    public Sandbox::IObjectSerializable,
                                    public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "CustomActionMarshmallowFood";

  engine::Ref<Sandbox::SandboxObject> obj;
  engine::Ref<engine::SpriteRenderer> stickSR;
  int stickIndex = 0;

  template <class V>
  void VisitFields(V& v) {
    v("obj", obj);
    v("stickSR", stickSR);
  }

  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;
};
