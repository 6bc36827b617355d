/*
 * Keeps a rack stocked and limits how much of its stock lies about. Start makes one forage per
 * spawn point with its Forage component disabled; the first drag enables that component, whose
 * Start calls AddForage, and puts a successor at the same point. AddForage evicts the oldest entry
 * when the list is too long, and a destroyed forage leaves the list through RemoveForage.
 */
#include "scenes/p106_horse/forage_creator.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "pets/actions/click_to_play_particle.h"
#include "pets/actions/custom_action_after_drag_item.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p106_horse/forage.h"
#include "scenes/p106_horse/stable_kit.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

// The renderer of the first child of the object's main slot.
engine::SpriteRenderer* PictureOf(SandboxObject* obj) {
  // Gives null when the object, its main slot or that slot's first child is missing, so callers
  // must test the result.
  SandboxSlot* main = obj ? obj->mainSlot() : nullptr;
  if (main == nullptr || main->transform()->ChildCount() == 0) return nullptr;
  return main->transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
}

}  // namespace

void ForageCreator::Start() {
  if (engine::Transform* points = tra.Get()) {
    // The points as they stand now: the forage made there become their children.
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    for (int i = 0; i < points->ChildCount(); ++i) spawnPoints.emplace_back(points->GetChild(i));
    for (const engine::Ref<engine::Transform>& point : spawnPoints)
      if (point) MakeForage(point.Get());
  }
  if (coverGroup && switchChild) {
    // The handler holds its own reference to the cover instead of `this`; index 0 puts the cover
    // at order -1, index 1 or above at 100.
    engine::Ref<engine::SortingGroup> cover = coverGroup;
    _switchId = switchChild->onSwitch.Add([cover](int32_t index) {
      if (engine::SortingGroup* group = cover.Get()) group->SetSortingOrder(index < 1 ? -1 : 100);
    });
  }
}

void ForageCreator::OnDestroy() {
  // The id stays -1 when Start never subscribed, and then there is nothing to remove.
  if (Sandbox::SwitchActiveChild* sw = switchChild.Get(); sw && _switchId >= 0) sw->onSwitch.Remove(_switchId);
}

void ForageCreator::MakeForage(engine::Transform* spawnPoint) {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (system == nullptr) return;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  // The spawn point's object name chooses the prefab: a point named "Obj_P106_Feed001_001" loads
  // that file from kFolder.
  const std::string path = std::string(kFolder) + spawnPoint->gameObject()->Name() + ".prefab";
  engine::Ref<SandboxObject> made = system->CreateObject(path, world ? world->transform() : nullptr);
  if (!made) return;
  made->transform()->SetParent(spawnPoint, false);
  made->transform()->SetLocalPosition(engine::Vector3::Zero());
  made->transform()->SetLocalEulerAngles(engine::Vector3::Zero());
  // The rack's own picture shows the feed at rest.
  if (engine::SpriteRenderer* picture = PictureOf(made.Get())) picture->SetEnabled(false);
  // While disabled it does not register, so feed still resting on the rack does not count towards
  // `max`.
  if (Forage* forage = made->GetComponent<Forage>()) forage->SetEnabled(false);
  auto* firstDrag = made->gameObject()->AddComponent<Sandbox::CustomActionAfterDragItem>();
  // References, not raw pointers, because the forage can outlive both the rack and the point by
  // the time it is dragged.
  engine::Ref<ForageCreator> self(this);
  engine::Ref<engine::Transform> point(spawnPoint);
  firstDrag->onFirstStartDrag.Add([self, point](SandboxObject* obj) {
    if (obj == nullptr) return;
    if (Forage* forage = obj->GetComponent<Forage>()) forage->SetEnabled(true);
    if (engine::SpriteRenderer* picture = PictureOf(obj)) picture->SetEnabled(true);
    if (SandboxSlot* main = obj->mainSlot()) {
      if (auto* click = main->gameObject()->GetComponent<Sandbox::ClickToPlayParticle>()) click->particlePath = kClickParticle;
    }
    // The forage itself is made ready before this check, so it still works when its rack is gone;
    // only the marking and the refill are skipped.
    ForageCreator* rack = self.Get();
    if (rack == nullptr) return;
    if (SandboxObjectSystem* system = rack->GetSystem<SandboxObjectSystem>())
      system->MarkObjectCreatedType(*obj, Sandbox::CreatedType::New);
    if (point) rack->MakeForage(point.Get());
  });
}

void ForageCreator::AddForage(Forage* forage) {
  if (forage == nullptr) return;
  if (std::any_of(forages.begin(), forages.end(), [forage](const engine::Ref<Forage>& f) { return f.Get() == forage; }))
    return;
  // The test comes before the insertion: with max 5, the sixth forage finds 5 entries and is
  // simply added, while the seventh finds 6, pushes out the front one and leaves 6 again.
  if (static_cast<int>(forages.size()) > max) {
    engine::Ref<Forage> oldest = forages.front();
    // Erased before Evict destroys it, so the RemoveForage call from its OnDestroy finds no entry
    // left to take out.
    forages.erase(forages.begin());
    if (oldest) Evict(oldest.Get());
  }
  forages.emplace_back(forage);
}

void ForageCreator::Evict(Forage* oldest) {
  SandboxObject* obj = oldest->GetComponent<SandboxObject>();
  if (obj == nullptr) return;
  // Taken from whatever holds it before it is destroyed, so that the holder is not left with a
  // dead object.
  StableKit::TakeFromHolder(obj);
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*system, *obj);
  engine::Object::Destroy(obj->gameObject());
}

void ForageCreator::RemoveForage(Forage* forage) {
  // Also sweeps out entries whose forage no longer exists.
  std::erase_if(forages, [forage](const engine::Ref<Forage>& f) { return !f || f.Get() == forage; });
}

void ForageCreator::GetRequiredAssets(std::vector<std::string>& assets) {
  // MakeForage builds its paths from the spawn points' names, so a point with a new name needs its
  // prefab listed here too.
  for (const char* name : {"Obj_P106_Feed001_001", "Obj_P106_Feed001_003", "Obj_P106_Feed002_001", "Obj_P106_Feed002_003"})
    assets.push_back(std::string(kFolder) + name + ".prefab");
  assets.emplace_back(kClickParticle);
}
