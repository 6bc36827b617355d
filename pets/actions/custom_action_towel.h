#pragma once
// A towel (or sponge) with three looks: hanging on a rail, held while dragged, folded when lying.
// The main slot's collider follows the look, and the look is saved.

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"

namespace Sandbox {

enum class TowelType : int32_t { Hang = 0, Drag = 1, Fold = 2 };

class CustomActionTowel : public engine::Behaviour, public ICustomActionDrag, public IObjectSerializable {
 public:
  engine::Ref<engine::Transform> hangRt;
  engine::Ref<engine::Transform> dragRt;
  engine::Ref<engine::Transform> foldRt;

  // Shows the look, fits the main slot's box to the look's box (when it has one) and measures the
  // object again. The towel hanger calls it with Hang.
  void UpdateTowel(TowelType type);
  TowelType towelType() const { return _towelType; }
  std::string SaveKey() const;

  void StartCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void Serialize() override;
  // The towel always comes back folded; a hanger's replayed placement hangs it again.
  void Deserialize() override;

  template <class V>
  void VisitFields(V& v) {
    v("hangRt", hangRt);
    v("dragRt", dragRt);
    v("foldRt", foldRt);
  }

 private:
  TowelType _towelType = TowelType::Hang;
};

}  // namespace Sandbox
