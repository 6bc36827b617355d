#pragma once
// The doll dresses: a dress shows one of five suits on its picture parts; the dress form takes the
// suit of a dress put on it and hides the dress inside, giving the suit back when the dress comes
// off; the doll figure swaps suits with a dress given to it and lets the dress drop. Each keeps its
// suit.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class BarbieDress : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable, public IPrefabRequiredAssets {
 public:
  static constexpr int kSuits = 5;
  static constexpr int kParts = 7;
  static std::string PicturePath(int suit, int part);

  int SuitIndex = 0;
  std::vector<engine::Ref<engine::SpriteRenderer>> Sprites;
  std::vector<int> PathIndex;
  engine::Ref<Sandbox::SandboxObject> obj;
  std::string changeSound = "Particle_DressUp";

  // The class name that keys the saved suit.
  virtual const char* ClassName() const { return "BarbieDress"; }
  std::string SaveKey() const;

  void ChangeSuits(int index, bool playSound);
  // The suit the object's record holds, if this dress can show it (a suit without pictures is
  // logged and read as none).
  std::optional<int> SavedSuit() const;
  // Every picture part at this colour (transparent black hides the dress).
  void Tint(const engine::Color& colour);
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("SuitIndex", SuitIndex);
    v("Sprites", Sprites);
    v("PathIndex", PathIndex);
    v("obj", obj);
    v("changeSound", changeSound);
  }
};

class CustomActionAfterPlaceBarbieDressForm : public BarbieDress, public Sandbox::ICustomActionAfterPlace {
 public:
  engine::Ref<Sandbox::SandboxSlot> Container;

  const char* ClassName() const override { return "CustomActionAfterPlaceBarbieDressForm"; }
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    BarbieDress::VisitFields(v);
    v("Container", Container);
  }
};

class CustomActionAfterPlaceBarbieDressNpc : public BarbieDress, public Sandbox::ICustomActionAfterPlace {
 public:
  const char* ClassName() const override { return "CustomActionAfterPlaceBarbieDressNpc"; }
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    BarbieDress::VisitFields(v);
  }
};
