#pragma once
// The catmint box: filled with pieces at every scene start, a tap drops one random piece out of
// it, and a piece put back lies in it again. Its heap picture shows while it holds any piece.

#include <cstdint>

#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"

class CustomActionAfterPlaceCatmint : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace,
                                      public engine::IMessageReceiver {
 public:
  static constexpr const char* kPiecePath = "Contents/P006PetRoom/Prefabs/PetFood/Obj_P006_Catmint.prefab";
  static constexpr const char* kContainer = "Container";
  static constexpr const char* kHeap = "Part002";

  // Setting: pieces made at scene start.
  int32_t catminCount = 10;

  int CatmintCount() const;
  void Start() override;
  // Shows the heap picture while the box holds a piece.
  void CheckCatmintCount();
  // Drops one random piece out of the box.
  void OnClickCatmint();
  // Makes one piece in the box.
  engine::Routine CreateNew();
  // One more piece (a template or scene binding).
  void OnDestroyCatmint() { StartCoroutine(CreateNew()); }
  Sandbox::SandboxSlot* containerSlot() const { return _containerSlot.Get(); }

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  // "OnDestroyCatmint", as templates bind it.
  bool ReceiveMessage(std::string_view methodName, const std::any&) override {
    if (methodName != "OnDestroyCatmint") return false;
    OnDestroyCatmint();
    return true;
  }

  template <class V>
  void VisitFields(V& v) {
    v("catminCount", catminCount);
  }

 private:
  engine::Routine Fill();

  engine::Ref<Sandbox::SandboxSlot> _sandSlot;
  engine::Ref<Sandbox::SandboxSlot> _containerSlot;
};
