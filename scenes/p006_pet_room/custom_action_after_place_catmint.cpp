/*
 * Runs the catmint box around its container slot, whose object list is the one source for the
 * number of pieces. Start finds the slots and launches a routine that creates the pieces one after
 * another and places them. A tap takes a random piece out, gives it the loose look and lets it go
 * at the box's position, while the place hook gives an arriving piece the box look. Taps and
 * placements end by showing or hiding the heap picture to match the list.
 */
#include "scenes/p006_pet_room/custom_action_after_place_catmint.h"

#include "engine/core/game_object.h"
#include "foundation/my_collections.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p006_pet_room/custom_action_after_drag_catmint.h"
#include "state/sandbox_object_system.h"

using Look = CustomActionAfterDragCatmint::CatmintType;

// Reads the list each time instead of keeping a counter, so no add or remove can leave it out of
// step. Before Start, or without a container, the answer is 0.
int CustomActionAfterPlaceCatmint::CatmintCount() const {
  const Sandbox::SandboxSlot* container = _containerSlot.Get();
  return container ? static_cast<int>(container->objects().size()) : 0;
}

void CustomActionAfterPlaceCatmint::Start() {
  auto* box = GetComponent<Sandbox::SandboxObject>();
  if (box == nullptr) return;
  _sandSlot = box->mainSlot();
  _containerSlot = box->FindSlot(kContainer);
  if (Sandbox::SandboxSlot* container = _containerSlot.Get()) container->onClick().AddListener([this] { OnClickCatmint(); });
  StartCoroutine(Fill());
}

engine::Routine CustomActionAfterPlaceCatmint::Fill() {
  co_await engine::NextFrame{};
  // Each piece is finished before the next begins and waits a frame of its own, so the default 10
  // pieces are spread over several frames. A count of zero or less makes none.
  for (int i = 0; i < catminCount; ++i) co_await CreateNew();
}

engine::Routine CustomActionAfterPlaceCatmint::CreateNew() {
  auto* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  if (system == nullptr) co_return;
  // Not marked New: the box makes its pieces anew at every scene start.
  engine::Ref<Sandbox::SandboxObject> piece = system->CreateObject(kPiecePath, world ? world->transform() : nullptr);
  if (!piece) co_return;
  // The piece must know its box before it is placed, since Reset and the beginning of a drag reach
  // the container and heap through it.
  if (auto* catmint = piece->GetComponent<CustomActionAfterDragCatmint>()) catmint->Init(transform());
  co_await engine::NextFrame{};
  // The piece or the slot may have gone during the frame's wait, so the slot is fetched after it
  // and both are checked before use.
  Sandbox::SandboxSlot* container = _containerSlot.Get();
  if (!piece || container == nullptr) co_return;
  if (Sandbox::SandboxBehaviour* place =
          Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, container, piece.Get()))
    place->DeserializeStart();
}

void CustomActionAfterPlaceCatmint::CheckCatmintCount() {
  Sandbox::SandboxSlot* main = _sandSlot.Get();
  if (engine::Transform* heap = main ? TransformUtility::GetChildByName(main->transform(), kHeap) : nullptr)
    heap->gameObject()->SetActive(CatmintCount() > 0);
}

void CustomActionAfterPlaceCatmint::OnClickCatmint() {
  Sandbox::SandboxSlot* container = _containerSlot.Get();
  if (container == nullptr || container->objects().empty()) return;
  // Held by a reference, because the removal changes the list it was picked from and the piece is
  // tested again afterwards.
  engine::Ref<Sandbox::SandboxObject> piece = MyCollections::GetRandom(container->objects());
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  container->RemoveObject(piece.Get(), world ? world->transform() : nullptr);
  if (piece) {
    if (auto* catmint = piece->GetComponent<CustomActionAfterDragCatmint>()) catmint->UpdateStatus(Look::World);
    const engine::Vector3 at = GetComponent<Sandbox::SandboxObject>()->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(piece.Get(), {at.x, at.y});
  }
  // Counted after the removal: taking the last piece brings the list from 1 to 0 and hides the
  // heap.
  CheckCatmintCount();
}

void CustomActionAfterPlaceCatmint::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                                Sandbox::SandboxBehaviour*) {
  // An object that isn't a catmint piece has no look to switch, but the heap is still checked.
  if (auto* catmint = giver ? giver->GetComponent<CustomActionAfterDragCatmint>() : nullptr)
    catmint->UpdateStatus(Look::Box);
  CheckCatmintCount();
}
