#pragma once
// The tack that hangs on the stable's walls: a saddle shelf that mirrors a saddle on its left
// half, a lanyard shelf that shows a rein's hanging picture ("_002") and its loose one ("_003")
// when taken off, and a stand whose big compartment shrinks what is put in to half size. None is
// saved.

#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustomActionAfterPlaceSaddleShelf : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kFolder = "Contents/P106Horse/Textures/HorseWear/Saddle/";

  // Setting of the template: extra local offset of a saddle on the shelf.
  engine::Vector2 Offset;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  template <class V>
  void VisitFields(V& v) {
    v("Offset", Offset);
  }

 private:
  static void Rescale(Sandbox::SandboxObject* giver);
};

class CustomActionAfterPlaceLanyardShelf : public Sandbox::SandboxMonoBehaviour,
                                           public Sandbox::ICustomActionAfterPlace,
                                           public IPrefabRequiredAssets {
 public:
  static constexpr const char* kFolder = "Contents/P106Horse/Textures/HorseWear/Lanyard/";

  // Setting of the template: extra local offset of a lanyard on the shelf.
  engine::Vector2 Offset;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("Offset", Offset);
  }
};

class CustomActionAfterPlaceStandContainer : public Sandbox::SandboxMonoBehaviour,
                                             public Sandbox::ICustomActionAfterPlace {
 public:
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V&) {}

 private:
  engine::Tween scaleTween;
};
