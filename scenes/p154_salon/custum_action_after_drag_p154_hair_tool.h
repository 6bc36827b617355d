#pragma once
// The salon's hair tools, one component on each tool template: the dryer animates while dragged,
// the scissors swap their blades, the styler runs its animator; over a doll's hair a tool shows its
// working look, and the scissors and the styler give the doll a new hair style half a second after
// they reach her hair, taking off a hair roller she wears. The doll saves her new hair herself.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustumActionAfterDragP154HairTool : public Sandbox::SandboxMonoBehaviour,
                                          public Sandbox::ICustomActionDrag,
                                          public Sandbox::ICustomActionContact,
                                          public IPrefabRequiredAssets {
 public:
  static constexpr const char* kVariety = "P154HairTool";
  static constexpr float kHaircutDelay = 0.5f;

  template <class V>
  void VisitFields(V&) {}

  // The hair style the tool gives (for "4" and "7" the draw of 0 or 1 chooses); 0 for none.
  static int HairStyleOf(const std::string& subvariety, int draw);

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  // A haircut is waiting.
  bool HaircutPending() const;

 private:
  static bool IsTool(const Sandbox::SandboxObject* giver);
  static bool IsScissors(const std::string& subvariety);
  void PlaySpecialEffect(Sandbox::SandboxObject* tool);
  void StopSpecialEffect(Sandbox::SandboxObject* tool);
  static void ChangeOpenOrClose(Sandbox::SandboxObject* tool, bool open);
  static void SwapBlades(Sandbox::SandboxObject* tool);
  void CancelHaircut();
  static engine::Routine DoHairCut(engine::Ref<Sandbox::SandboxSlot> slot, int hairStyle);
  static void ShowHairAgain(Sandbox::SandboxSlot* hair);

  engine::RoutineHandle haircutCor;
  engine::Ref<Sandbox::SandboxObject> _host;
};
