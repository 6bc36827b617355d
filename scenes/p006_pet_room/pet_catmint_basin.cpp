/*
 * The static count ties all basins together: OnClick raises it for a new piece, a catmint placed
 * in any basin lowers it, and Start sets it back to zero.
 */
#include "scenes/p006_pet_room/pet_catmint_basin.h"

#include "engine/math/quaternion.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "state/sandbox_object_system.h"

void PetCatmintBasin::Start() {
  CatmintBasinCount = 0;
  _sandboxObject = GetComponent<Sandbox::SandboxObject>();
  if (_sandboxObject) _mainSlot = _sandboxObject->mainSlot();
  if (Sandbox::SandboxSlot* main = _mainSlot.Get()) main->onClick().AddListener([this] { OnClick(); });
}

void PetCatmintBasin::OnClick() {
  // With a limit of 10 this stops at a count above 9: the tap at 9 still makes the tenth piece,
  // and the next one does nothing.
  if (CatmintBasinCount > kMaxOut - 1) return;
  auto* system = GetSystem<SandboxObjectSystem>();
  if (system == nullptr || foodPrefab.empty()) return;
  ++CatmintBasinCount;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  // A plain copy: not marked New, so it does not come back with the saved scene.
  engine::Ref<Sandbox::SandboxObject> piece = system->CreateObject(foodPrefab, world ? world->transform() : nullptr);
  if (!piece) return;
  // The piece hangs under the world, not the basin, so its scale, place and rotation are set here;
  // it starts at the basin's position but upright, however the basin is turned.
  piece->transform()->SetLocalScale(engine::Vector3::One());
  piece->transform()->SetPosition(transform()->Position());
  piece->transform()->SetRotation(engine::Quaternion::Identity());
  const engine::Vector3 at = piece->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(piece.Get(), {at.x, at.y});
}

void PetCatmintBasin::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                  Sandbox::SandboxBehaviour*) {
  // Other objects placed in the basin stay there and leave the count alone.
  if (giver == nullptr || giver->variety() != "Catmint") return;
  --CatmintBasinCount;
  engine::Object::Destroy(giver->gameObject());
}
