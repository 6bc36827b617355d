/*
 * Packs what reaches the end of the belt and keeps a list of box ids, one entry per place, with
 * "null" for a free one. PackingCake drops ids of vanished boxes, picks a place, creates the box,
 * starts the placements of cake and box, then stores the id and saves the machine. The place hook
 * frees an entry when a box's placement ends. Serialize and Deserialize carry the list through the
 * machine's extra data as one joined string.
 */
#include "scenes/p104_sweets/pack_cake.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace {
// Also the tail of the save key, so changing it would cut the machine off from lists already
// saved.
constexpr const char* kTag = "PackCake";
}  // namespace

std::string PackCake::BoxPath(int n) { return kBoxFormat + std::to_string(n) + ".prefab"; }

Sandbox::SandboxObject* PackCake::Machine() {
  if (_sandbox.Get() == nullptr) {
    auto* obj = GetComponent<Sandbox::SandboxObject>();
    _sandbox = obj ? obj : GetComponentInParent<Sandbox::SandboxObject>();
  }
  return _sandbox.Get();
}

// Being const, this cannot fill the cached machine and without it looks on its own object only.
// Serialize and Deserialize call Machine() first, so a machine found on a parent is already
// cached.
std::string PackCake::SaveKey() const {
  return ToyKit::MainSlotKey(_sandbox.Get() ? _sandbox.Get() : GetComponent<Sandbox::SandboxObject>(), kTag);
}

// The replacement turn is not saved and starts over here. CurrentBoxs is left alone, since it may
// hold a restored list.
void PackCake::Start() {
  ContainersIndex = 0;
  DesTroyIndex = -1;
  Machine();
}

void PackCake::ForgetLostBoxes() {
  SandboxObjectSystem* system = FactoryFoods::System();
  for (std::string& id : CurrentBoxs) {
    if (id == kNull) continue;
    if (system != nullptr && system->FindObject(id).Get() != nullptr) continue;
    engine::Log::Warning(kTag, "no box " + id + " on the machine " + gameObject()->Name() + ", its place is free");
    id = kNull;
  }
}

// The first free entry wins and resets the turn. With three places full, the turn goes from -1 to
// 0, then 1, 2, and at 3 wraps to 0; the box standing there is destroyed and its entry freed.
// Returns -1 when there is no usable place.
int PackCake::ChoosePlace() {
  for (size_t i = 0; i < CurrentBoxs.size(); ++i) {
    if (CurrentBoxs[i] == kNull) {
      DesTroyIndex = -1;
      return static_cast<int>(i);
    }
  }
  const int places = static_cast<int>(Containers.size());
  if (places == 0) return -1;
  DesTroyIndex += 1;
  if (DesTroyIndex >= places) DesTroyIndex = 0;
  if (DesTroyIndex >= static_cast<int>(CurrentBoxs.size())) return -1;
  SandboxObjectSystem* system = FactoryFoods::System();
  if (Sandbox::SandboxObject* old = system ? system->FindObject(CurrentBoxs[DesTroyIndex]).Get() : nullptr) {
    system->ResetObjectData(*old, true, true);
    engine::Object::Destroy(old->gameObject());
  }
  CurrentBoxs[DesTroyIndex] = kNull;
  return DesTroyIndex;
}

void PackCake::PackingCake(Sandbox::SandboxObject* cake) {
  ENGINE_FAIL_COND_MSG(cake == nullptr, kTag, "nothing to pack");
  Sandbox::SandboxSlot* place = PlaceContainer.Get();
  ENGINE_FAIL_COND_MSG(place == nullptr, kTag, "no box place slot on " + gameObject()->Name());
  SandboxObjectSystem* system = FactoryFoods::System();
  ENGINE_FAIL_COND_MSG(system == nullptr, kTag, "no object system");
  // Must come before ChoosePlace, or an entry whose box is gone would count as taken.
  ForgetLostBoxes();
  const int index = ChoosePlace();
  ENGINE_FAIL_COND_MSG(index < 0 || index >= static_cast<int>(Containers.size()) || Containers[index].Get() == nullptr,
                       kTag, "no box place on " + gameObject()->Name());
  cake->interactiveLockers().Add(cake);
  // Gives 1, 2 or 3, the numbers BoxPath accepts.
  const int look = engine::Random::Range(1, kBoxLooks + 1);
  Sandbox::SandboxObject* box = system->CreateObject(BoxPath(look), place->transform()).Get();
  ENGINE_FAIL_COND_MSG(box == nullptr, kTag, "no box " + BoxPath(look));
  ToyKit::SilenceFallSound(box);
  ContainersIndex = index;
  engine::Transform* spot = Containers[index].Get();
  // The box is a child of the place slot and takes the spot's local position, while the cake is
  // still outside the box and takes the world position.
  box->transform()->SetLocalPosition(spot->LocalPosition());
  cake->transform()->SetPosition(spot->Position());
  FactoryFoods::MarkNew(*box);
  FactoryFoods::StartPlace(cake, box->FindSlot(FactoryFoods::kContainer));
  engine::Ref<Sandbox::SandboxObject> boxRef = box;
  FactoryFoods::StartPlace(box, place, [boxRef] { ToyKit::RestoreFallSound(boxRef.Get()); });
  CurrentBoxs[index] = Sandbox::Extensions::UpdateObjectId(&box->objectSerializeInfo()).value_or("");
  // Saved last so that the stored list already names the new box.
  SaveMachine();
}

void PackCake::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                         Sandbox::SandboxBehaviour*) {
  if (giver != nullptr) {
    const std::string id = Sandbox::Extensions::UpdateObjectId(&giver->objectSerializeInfo()).value_or("");
    for (std::string& entry : CurrentBoxs) {
      // Only the first match is freed, as an id stands for one box.
      if (entry == id) {
        entry = kNull;
        break;
      }
    }
  }
  SaveMachine();
}

void PackCake::SaveMachine() {
  SandboxObjectSystem* system = FactoryFoods::System();
  if (Sandbox::SandboxObject* machine = Machine(); machine != nullptr && system != nullptr)
    system->SerializeObjectAndBehaviour(*machine, false, false, true);
}

// Three places holding a1, nothing and b2 are saved as "a1*null*b2". An id must not contain the
// star, or it would be read back as two places.
void PackCake::Serialize() {
  Sandbox::SandboxObject* machine = Machine();
  if (machine == nullptr) return;
  std::string joined;
  for (size_t i = 0; i < CurrentBoxs.size(); ++i) {
    if (i > 0) joined += "*";
    joined += CurrentBoxs[i];
  }
  Sandbox::Extensions::UpdateExtraData(machine->objectSerializeInfo(), SaveKey(), joined);
}

void PackCake::Deserialize() {
  Sandbox::SandboxObject* machine = Machine();
  if (machine == nullptr) return;
  std::string joined;
  // Without a saved entry the list stays as the content set it.
  if (!Sandbox::Extensions::GetExtraData(machine->objectSerializeInfo(), SaveKey(), joined)) return;
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t at = joined.find('*'); at != std::string::npos; at = joined.find('*', from)) {
    parts.push_back(joined.substr(from, at - from));
    from = at + 1;
  }
  // The last part has no star after it, so it is added outside the loop: "a1*null*b2" gives two
  // parts in the loop and "b2" here.
  parts.push_back(joined.substr(from));
  // A list saved for another number of places lines up with the places it has; the rest are free.
  if (parts.size() != CurrentBoxs.size())
    engine::Log::Warning(kTag, "saved " + std::to_string(parts.size()) + " box places for the " +
                                   std::to_string(CurrentBoxs.size()) + " of " + gameObject()->Name());
  for (size_t k = 0; k < CurrentBoxs.size(); ++k)
    CurrentBoxs[k] = k < parts.size() && !parts[k].empty() ? parts[k] : kNull;
}

void PackCake::GetRequiredAssets(std::vector<std::string>& assets) {
  for (int n = 1; n <= kBoxLooks; ++n) assets.push_back(BoxPath(n));
}
