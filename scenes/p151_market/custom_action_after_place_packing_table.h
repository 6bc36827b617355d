#pragma once
// The market's gift-wrapping counter. What is put on its table is wrapped: with a rustle it
// vanishes and, `delay` seconds later, a gift bag of one of eight designs stands in its place with
// the object inside. Objects too big, of varieties the table refuses or carrying such objects are
// put back down beside it; bags are never wrapped, and a snowball is wrapped bare.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionAfterPlacePackingTable : public Sandbox::SandboxMonoBehaviour,
                                           public Sandbox::ICustomActionAfterPlace,
                                           public IPrefabRequiredAssets {
 public:
  static constexpr const char* kPackingParticle = "Particles/Prefabs/p151/P151_packing.prefab";
  static constexpr const char* kBagParticle = "Particles/Prefabs/p102/P102_PackagingBag.prefab";
  static constexpr const char* kBagTemplate = "Contents/P151Market/Prefabs/Object/Gift/Obj_P151_GiftBag00{0}.prefab";
  static constexpr int kBagDesigns = 8;
  static constexpr float kUnlockAfter = 0.25f;
  static constexpr const char* kGiftVariety = "Gift";
  static constexpr const char* kBagSubvariety = "Bag";

  engine::Ref<Sandbox::SandboxSlot> packingSlot;
  float delay = 0.5f;
  engine::Vector2 offset{0, 0};
  float maxWidth = 999.0f;
  float maxHeight = 999.0f;
  std::vector<std::string> limits;
  std::string soundEvent = "P151Market_Gift";
  std::string soundEvent2 = "P151Market_Finish";

  // The template of bag design n (1 to 8).
  static std::string BagPath(int n);
  static bool IsGiftBag(const Sandbox::SandboxObject* obj);
  // Whether the object, and everything it holds at any depth, may be wrapped.
  bool CanPack(const Sandbox::SandboxObject* obj) const;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void GetRequiredAssets(std::vector<std::string>& assets) override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("packingSlot", packingSlot);
    v("delay", delay);
    v("offset", offset);
    v("maxWidth", maxWidth);
    v("maxHeight", maxHeight);
    v("limits", limits);
    v("soundEvent", soundEvent);
    v("soundEvent2", soundEvent2);
  }

 private:
  bool IsLimited(const Sandbox::SandboxObject* obj) const;
  std::string TweenId() const;
  void PackingObject(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* obj);
  void DropBagsInside(Sandbox::SandboxObject* obj);
  void TakeOffDecorations(Sandbox::SandboxObject* obj);
  void Wrap(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* obj);
};
