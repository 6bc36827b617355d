#pragma once
// The party's drinks. A liquid cup shows its drink through the liquid shader: a level and two
// colours, the surface kept level while the cup tilts. It fills while held under a drink machine
// or while a bottle is held over it, taking the colours of the source's DrinkData and mixing
// towards them when it already holds a drink; drinkers lower its level (IDrinkCup). The level and
// colours are kept in the cup's record. The drink stand shows one of its machines at a time,
// switched by a tap, and plays the shown machine's pouring effect while a cup fills under it.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "pets/pet_services.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class GameObject;
class Material;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

// The drink of a source (a machine or a bottle), and the bottle's own liquid when it has one.
class DrinkData : public Sandbox::SandboxMonoBehaviour {
 public:
  engine::Color currentcolor;
  engine::Color sufacecolor;
  engine::Ref<engine::SpriteRenderer> liquid;
  float MaxProgress = 0.0f;
  float UpSize = 0.0f;
  engine::Ref<engine::Material> mat;
  float matangle = 0.0f;
  float TopSaturate = 0.4f;

  void Start() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("currentcolor", currentcolor);
    v("sufacecolor", sufacecolor);
    v("liquid", liquid);
    v("MaxProgress", MaxProgress);
    v("UpSize", UpSize);
    v("TopSaturate", TopSaturate);
  }
};

class CustomActionAfterContactDrinkMachine : public Sandbox::SandboxMonoBehaviour,
                                             public Sandbox::ICustomActionContact,
                                             public Sandbox::IObjectSerializable,
                                             public IDrinkCup {
 public:
  static constexpr const char* kTypeName = "CustomActionAfterContactDrinkMachine";
  static constexpr const char* kMachinePrefix = "DrinkMechine";
  // The level at or below which a draining cup counts as empty.
  static constexpr float kEmptyLevel = 0.05f;

  // Settings of the template.
  engine::Ref<engine::SpriteRenderer> sp;
  float addtime = 2.0f;
  float ColorMixtime = 1.0f;
  engine::Ref<engine::Transform> soundsTF;
  std::string startSoundEventName;
  std::string stopSoundEventName;
  std::vector<std::string> BottlesVariety;

  engine::Event<> onEmpty;
  engine::Event<> onNotEmpty;

  // The liquid material, prepared at the first use.
  engine::Material* Mat();
  float liquidprogress() const override;
  float maxprogress() const override { return _maxprogress; }
  void SetMaxprogress(float value) { _maxprogress = value; }
  engine::Transform* sandobj() const { return _sandobj.Get(); }
  float matangle() const { return _matangle; }

  // Starts filling from the source's drink.
  void PickUp(DrinkData& data);
  // Stops filling; `receiver` is the slot poured at, or none.
  void EndPick(Sandbox::SandboxSlot* receiver);
  void ChangeMatData(const std::string& name, float value, const std::string& tweenId, float seconds) override;
  void ChangeMatColor(const std::string& name, const engine::Color& color, const std::string& tweenId, float seconds);
  void StopSound(bool forceStop);
  void InitMat();
  // "<input name><instance id>".
  std::string TweenId(const char* input) const;
  // Every fifth frame: the surface is kept level, and a full cup ends its fill sound.
  void FrameStep(int64_t frame);

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;
  void Serialize() override;
  void Deserialize() override;

  void Start() override;
  void Update() override;

  // The colour as four invariant numbers joined by ","; none unless the text holds four numbers.
  static std::string ColorText(const engine::Color& c);
  static std::optional<engine::Color> ParseColorText(const std::string& text);
  // The "_Angle" that keeps the surface level: the negated signed local z rotation.
  static float SurfaceAngle(float localZDegrees);

  template <class V>
  void VisitFields(V& v) {
    v("sp", sp);
    v("addtime", addtime);
    v("ColorMixtime", ColorMixtime);
    v("maxprogress", _maxprogress);
    v("soundsTF", soundsTF);
    v("startSoundEventName", startSoundEventName);
    v("stopSoundEventName", stopSoundEventName);
    v("BottlesVariety", BottlesVariety);
  }

 private:
  engine::Transform* SoundPlace();
  std::string Key(const char* suffix) const;

  float _maxprogress = 1.0f;
  engine::Ref<engine::Material> _mat;
  engine::Color _drinkDataColor1;
  engine::Color _drinkDataColor0;
  float _matangle = 0.0f;
  float _topSaturate = 0.0f;
  float _currentP = 0.0f;
  engine::Color _currentC1{0, 0, 0, 0};
  engine::Color _currentC0{0, 0, 0, 0};
  engine::Ref<engine::Transform> _sandobj;
  engine::Event<bool> _onSoundStop;
  int _soundStopId = -1;
};

// The drink stand: its machines, one shown at a time, switched by a tap on its slot.
class DrinkMachineManager : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable,
                            public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "DrinkMachineManager";
  static constexpr const char* kSwitchSound = "P007Magic_change";
  static constexpr const char* kSwitchEffect = "Particles/Prefabs/Common/UI/UIObjectIn.prefab";

  // Settings of the template.
  engine::Ref<Sandbox::SandboxSlot> m_slot;
  std::vector<engine::Ref<engine::GameObject>> DrinkMechines;
  std::vector<engine::Ref<engine::ParticleSystem>> DrinkMechinesPar;

  int currentIndex() const { return _currentIndex; }
  // The next machine, when the stand holds more than one child.
  void Switch();
  // Shows machine `index` alone.
  void Switch(int index);
  // The shown machine's pouring effect.
  void PlayDrinkMachinePar(bool play);
  void OnTap();

  void Start() override;
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override { assets.emplace_back(kSwitchEffect); }

  template <class V>
  void VisitFields(V& v) {
    v("m_slot", m_slot);
    v("DrinkMechines", DrinkMechines);
    v("DrinkMechinesPar", DrinkMechinesPar);
    v("_currentIndex", _currentIndex);
  }

 private:
  std::string Key() const;
  int _currentIndex = 0;
};
