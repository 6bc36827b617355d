/*
 * Stores the local position of the cart, which is the parent of the generator's transform, as
 * three extra-data entries in its sandbox object's record. Serialize and Deserialize both fill in
 * missing references first, so neither relies on Start having run.
 */
#include "scenes/hair_machines/hair_cart_serialization.h"

#include "dolls/deployers_generator.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

void HairCartSerialization::Start() { Find(); }

void HairCartSerialization::Find() {
  // Only empty references are filled, and the slot comes before the object because the object is
  // reached through it.
  if (!generator) generator = GetComponent<DeployersGenerator>();
  if (!slot) slot = GetComponent<Sandbox::SandboxSlot>();
  if (!sandboxObject && slot) sandboxObject = slot->sandboxObject();
}

std::string HairCartSerialization::Key(const char* suffix) const {
  // Saving and loading must build the same key, so renaming the object or changing kTypeName
  // leaves earlier entries unread.
  return ToyKit::SaveKey(slot ? slot->gameObject()->Name() : gameObject()->Name(), kTypeName, suffix);
}

engine::Transform* HairCartSerialization::Cart() const { return generator ? generator->transform()->Parent() : nullptr; }

void HairCartSerialization::Serialize() {
  Find();
  engine::Transform* cart = Cart();
  if (!sandboxObject || cart == nullptr) return;
  const engine::Vector3 at = cart->LocalPosition();
  Sandbox::SandboxObjectDataT& record = sandboxObject->objectSerializeInfo();
  Sandbox::Extensions::UpdateExtraData(record, Key("_HCx"), at.x);
  Sandbox::Extensions::UpdateExtraData(record, Key("_HCy"), at.y);
  Sandbox::Extensions::UpdateExtraData(record, Key("_HCz"), at.z);
}

void HairCartSerialization::Deserialize() {
  Find();
  engine::Transform* cart = Cart();
  if (!sandboxObject || cart == nullptr) return;
  const Sandbox::SandboxObjectDataT& record = sandboxObject->objectSerializeInfo();
  engine::Vector3 at;
  // The chain stops at the first missing number, and the half-filled vector is dropped.
  if (Sandbox::Extensions::GetExtraData(record, Key("_HCx"), at.x) && Sandbox::Extensions::GetExtraData(record, Key("_HCy"), at.y) &&
      Sandbox::Extensions::GetExtraData(record, Key("_HCz"), at.z))
    cart->SetLocalPosition(at);
}
