#pragma once
// A tool dragged over other objects (a wand, a brush, a sprayer): while it touches a matching slot
// of a matching object, one effect plays on the touched object and another on the tool; a third can
// run on the tool the whole time it is dragged.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/sequence.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {

class CustomActionPlayParticle : public SandboxMonoBehaviour, public ICustomActionContact, public ICustomActionDrag {
 public:
  // One reaction: the touched object's variety and slot, and the effects it gets.
  struct ContactNode {
    std::string variety;
    std::string responseSlot;
    engine::Ref<engine::GameObject> receiverParticle;
    float receiverDelayDestroy = 0.0f;
    std::string receiverParticlePoint;
    std::string receiverParticleSound;
    engine::Ref<engine::GameObject> giverParticle;
    float giverDelayDestroy = 0.0f;
    std::string giverParticlePoint;

    template <class V>
    void VisitFields(V& v) {
      v("variety", variety);
      v("responseSlot", responseSlot);
      v("receiverParticle", receiverParticle);
      v("receiverDelayDestroy", receiverDelayDestroy);
      v("receiverParticlePoint", receiverParticlePoint);
      v("receiverParticleSound", receiverParticleSound);
      v("giverParticle", giverParticle);
      v("giverDelayDestroy", giverDelayDestroy);
      v("giverParticlePoint", giverParticlePoint);
    }
  };

  std::vector<ContactNode> contactNodeList;
  // The effect under the tool shown while it is dragged, after the delay.
  engine::Ref<engine::GameObject> draggingParticle;
  float draggingPlayDelay = 0.0f;

  // The first node for the receiver's object variety and slot name.
  std::pair<bool, ContactNode> IsMatchContact(SandboxSlot* receiver) const;
  void PlayParticle(SandboxSlot* receiver, SandboxObject* giver, const ContactNode& node);
  void StopParticle(SandboxSlot* receiver, SandboxObject* giver, const ContactNode& node, bool immediately);
  void StopReceiverParticle(SandboxSlot* receiver, SandboxObject* giver, const ContactNode& node, bool immediately);
  void StopGiverParticle(SandboxSlot* receiver, SandboxObject* giver, const ContactNode& node, bool immediately);

  void EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void StartCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(SandboxSlot* receiver, SandboxObject* giver, SandboxBehaviour* behaviour) override;

  // The names of the objects already reported in this drag.
  const std::vector<std::string>& receivers() const { return _receivers; }

  template <class V>
  void VisitFields(V& v) {
    v("contactNodeList", contactNodeList);
    v("draggingParticle", draggingParticle);
    v("draggingPlayDelay", draggingPlayDelay);
  }

 private:
  std::vector<std::string> _receivers;
  engine::Sequence _seq;
};

}  // namespace Sandbox
