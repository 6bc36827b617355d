#include "scenes/p006_pet_room/pet_catmint_basin.h"

#include "engine/math/quaternion.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"

void PetCatmintBasin::Start() {
  CatmintBasinCount = 0;
  _sandboxObject = GetComponent<Sandbox::SandboxObject>();
  if (_sandboxObject) _mainSlot = _sandboxObject->mainSlot();
  if (Sandbox::SandboxSlot* main = _mainSlot.Get()) main->onClick().AddListener([this] { OnClick(); });
}

void PetCatmintBasin::OnClick() {
  if (CatmintBasinCount > kMaxOut - 1) return;
  engine::GameObject* prefab = foodPrefab.Get();
  if (prefab == nullptr) return;
  ++CatmintBasinCount;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::GameObject* copy = engine::Object::Instantiate(prefab, transform()->Position(), engine::Quaternion::Identity(),
                                                         world ? world->transform() : nullptr);
  copy->transform()->SetLocalScale(engine::Vector3::One());
  if (auto* piece = copy->GetComponent<Sandbox::SandboxObject>()) {
    const engine::Vector3 at = piece->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(piece, {at.x, at.y});
  }
}

void PetCatmintBasin::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                  Sandbox::SandboxBehaviour*) {
  if (giver == nullptr || giver->variety() != "Catmint") return;
  --CatmintBasinCount;
  engine::Object::Destroy(giver->gameObject());
}
