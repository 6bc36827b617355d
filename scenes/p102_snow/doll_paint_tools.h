#pragma once
// Two doll tools of the snow village, acting when the dragged tool touches a doll's "ParticleHair"
// slot: the face-paint disc paints the doll's face with a face painting drawn at random from its
// list (a new object the doll wears and the scene keeps); the skin-colour liquid gives the doll
// its colour. Neither saves anything of its own.

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

class EyeShadowDiscCustomAction : public Sandbox::SandboxMonoBehaviour,
                                  public Sandbox::ICustomActionContact,
                                  public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "EyeShadowDiscCustomAction";
  static constexpr const char* kContactSlot = "ParticleHair";
  static constexpr const char* kFaceSlot = "FacePainting";

  std::vector<std::string> facePaintingPaths;

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("facePaintingPaths", facePaintingPaths);
  }
};

class LiquidToolCustomAction : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  static constexpr const char* kTypeName = "LiquidToolCustomAction";

  // The skin colour's channels, 0 to 255.
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
  engine::Color realColor;

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};
