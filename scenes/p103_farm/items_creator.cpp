/*
 * Grows an item on the child anchors that are due one and remembers when each was picked.
 * Deserialize reads one pick time per anchor from the owner's record and calls Grow where that
 * time allows it. A tap or a drag then ends in Picked, which empties the anchor, stamps the time
 * and saves the owner. _items and _pickingTime run parallel to the children by index, so the order
 * of the children ties a saved time to its place.
 */
#include "scenes/p103_farm/items_creator.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "foundation/date_time.h"
#include "foundation/function.h"
#include "pets/actions/custom_action_after_drag_item.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace Runtime::P103 {

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kTag = "ItemsCreator";

engine::Transform* WorldTransform() {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  return world ? world->transform() : nullptr;
}

}  // namespace

std::string ItemsCreator::SaveKey(size_t anchor) { return "ItemsCreator_" + std::to_string(anchor) + "_PickingTime"; }

std::string ItemsCreator::FormatLocalTime(double localSeconds) {
  using namespace std::chrono;
  // Rounds down to whole seconds, then splits off the days: 90061.7 becomes 90061, which is day 1
  // plus 3661 s, written as 1970-01-02 01:01:01.
  const sys_seconds at{seconds(static_cast<int64_t>(std::floor(localSeconds)))};
  const sys_days day = floor<days>(at);
  const year_month_day date{day};
  const hh_mm_ss<seconds> clock{at - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::optional<double> ItemsCreator::ParseLocalTime(const std::string& text) {
  using namespace std::chrono;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  // %n stores how many characters were read and does not count towards the 6 matches. Asking for
  // 19 there as well as in the size refuses text that has something after the seconds.
  if (text.size() != 19 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 || used != 19)
    return std::nullopt;
  const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // date.ok() refuses days the calendar lacks, such as 30 February. The clock parts need their own
  // ranges, because the sum below would quietly carry hour 25 into the next day.
  if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return std::nullopt;
  const sys_seconds at = sys_days{date} + hours{h} + minutes{mi} + seconds{s};
  return static_cast<double>(at.time_since_epoch().count());
}

double ItemsCreator::LocalNowSeconds() {
  // Shifted to local time before counting, so it can be compared with ParseLocalTime, which reads
  // its text without any zone.
  const auto local = OSTREL::Time::DateTime::ToLocal(OSTREL::Time::DateTime::FromSeconds(engine::Time::WallClockSeconds()));
  return std::chrono::duration<double>(local.time_since_epoch()).count();
}

void ItemsCreator::FindOwner() {
  // Both Start and Deserialize call this, so the owner is known whichever of them runs first.
  if (!_sandboxObject) _sandboxObject = GetComponentInParent<SandboxObject>();
}

void ItemsCreator::Start() { FindOwner(); }

engine::Transform* ItemsCreator::Anchor(size_t anchor) const {
  return anchor < static_cast<size_t>(transform()->ChildCount()) ? transform()->GetChild(static_cast<int>(anchor)) : nullptr;
}

SandboxObject* ItemsCreator::ItemAt(size_t anchor) const { return anchor < _items.size() ? _items[anchor].Get() : nullptr; }

bool ItemsCreator::Grows(const std::string& picked) const {
  // No time means never picked; text that cannot be read counts the same, so a damaged entry
  // yields an item instead of blocking the anchor.
  if (picked.empty()) return true;
  const std::optional<double> at = ParseLocalTime(picked);
  if (!at) return true;
  // A pick time in the future grows nothing until the clock has passed it by growingTime.
  const double since = LocalNowSeconds() - *at;
  // With growingTime 7200, an item picked at 10:00:00 is still missing at 11:59:59 (7199 s) and
  // due at 12:00:00.
  return since >= 0.0 && since >= growingTime;
}

void ItemsCreator::Deserialize() {
  FindOwner();
  SandboxObject* owner = _sandboxObject.Get();
  _pickingTime.clear();
  _items.clear();
  const size_t anchors = static_cast<size_t>(transform()->ChildCount());
  // Sized before the loop, because Grow writes to _items by index.
  _items.resize(anchors);
  for (size_t i = 0; i < anchors; ++i) {
    std::string picked;
    if (owner != nullptr) Sandbox::Extensions::GetExtraData(owner->objectSerializeInfo(), SaveKey(i), picked);
    _pickingTime.push_back(picked);
    if (Grows(picked)) Grow(i);
  }
}

void ItemsCreator::Serialize() {
  SandboxObject* owner = _sandboxObject.Get();
  // Until Deserialize has filled the list its size differs from the number of anchors, and the
  // saved times are left as they are.
  if (owner == nullptr || _pickingTime.size() != static_cast<size_t>(transform()->ChildCount())) return;
  for (size_t i = 0; i < _pickingTime.size(); ++i)
    Sandbox::Extensions::UpdateExtraData(owner->objectSerializeInfo(), SaveKey(i), _pickingTime[i]);
}

void ItemsCreator::Grow(size_t anchor) {
  engine::Transform* at = Anchor(anchor);
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (at == nullptr || system == nullptr) return;
  // The anchor's name selects the prefab: an anchor named Apple gives assetPath followed by
  // Apple.prefab.
  const std::string path = assetPath + at->gameObject()->Name() + ".prefab";
  engine::Ref<SandboxObject> item = system->CreateObject(path, WorldTransform());
  ENGINE_FAIL_COND_MSG(!item, kTag, "no item " + path);
  if (SandboxObject* owner = _sandboxObject.Get()) item->SetOrder(owner->order() + 1);
  // The item is created under the world and not under the anchor, so the anchor's place and
  // rotation are copied once here.
  item->transform()->SetPosition(at->Position());
  item->transform()->SetRotation(at->Rotation());
  auto* drag = item->gameObject()->AddComponent<Sandbox::CustomActionAfterDragItem>();
  engine::Ref<ItemsCreator> self(this);
  drag->onFirstStartDrag.Add([self, anchor](SandboxObject* dragged) {
    if (ItemsCreator* creator = self.Get()) creator->PickByDrag(anchor, dragged);
  });
  drag->onFirstStartGround.Add([](SandboxObject* landed) {
    if (landed != nullptr) SoundManager::PlaySound(kMushroomFallSound, landed->transform());
  });
  if (SandboxSlot* main = item->mainSlot())
    main->onClick().AddListener([self, anchor] {
      if (ItemsCreator* creator = self.Get()) creator->PickByTap(anchor);
    });
  _items[anchor] = item;
}

void ItemsCreator::PlayPickParticle(const engine::Vector3& at) {
  engine::GameObject* particle = Function::PlayParticleOnSandObject(kPickParticle, WorldTransform(), 100, 0.0f, true);
  if (particle == nullptr) return;
  particle->transform()->SetPosition(at);
  if (particle->transform()->ChildCount() > 0)
    if (auto* system = particle->transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>())
      system->main().startColor = color;
}

void ItemsCreator::PickByDrag(size_t anchor, SandboxObject* item) {
  if (item == nullptr) return;
  PlayPickParticle(item->transform()->Position());
  SoundManager::PlaySound(kPickSound, item->transform());
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>())
    system->MarkObjectCreatedType(*item, Sandbox::CreatedType::New);
  // Without this a later tap on the item would be handled as a pick of its old anchor.
  if (SandboxSlot* main = item->mainSlot()) main->onClick().RemoveAllListeners();
  Picked(anchor);
}

void ItemsCreator::PickByTap(size_t anchor) {
  SandboxObject* item = ItemAt(anchor);
  if (item == nullptr) return;
  SoundManager::PlaySound(kPickSound, item->transform());
  // A later drag of the fallen item must not count as a second pick. onFirstStartGround is kept
  // for the landing sound.
  if (auto* drag = item->GetComponent<Sandbox::CustomActionAfterDragItem>()) drag->onFirstStartDrag.Clear();
  PlayPickParticle(item->transform()->Position());
  if (SandboxSlot* main = item->mainSlot()) main->onClick().RemoveAllListeners();
  // The target is the template's fall point, else the anchor, else the place where the item is
  // now.
  engine::Transform* below = fall ? fall.Get() : Anchor(anchor);
  const engine::Vector3 to = below ? below->Position() : item->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(item, {to.x, to.y});
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>())
    system->MarkObjectCreatedType(*item, Sandbox::CreatedType::New);
  Picked(anchor);
}

void ItemsCreator::Picked(size_t anchor) {
  // The emptied entry makes ItemAt return null for this anchor. Entry and time change before the
  // owner is saved, so the save can carry the new time.
  if (anchor < _items.size()) _items[anchor] = {};
  if (anchor < _pickingTime.size()) _pickingTime[anchor] = FormatLocalTime(LocalNowSeconds());
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (system != nullptr && _sandboxObject) system->SerializeObjectAndBehaviour(*_sandboxObject);
}

void ItemsCreator::GetRequiredAssets(std::vector<std::string>& assets) {
  // The paths have to be built just as in Grow, or the listed prefabs would not be the ones it
  // creates.
  for (int i = 0; i < transform()->ChildCount(); ++i)
    assets.push_back(assetPath + transform()->GetChild(i)->gameObject()->Name() + ".prefab");
  assets.emplace_back(kPickParticle);
}

}  // namespace Runtime::P103
