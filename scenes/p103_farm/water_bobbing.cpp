/*
 * Moves a list of objects on a shared wave by handing each one's saved position and current sine
 * to a callback, which decides the actual placement. Add and Remove maintain the list that the
 * owner keeps, and Run reads it through a pointer on each pass. Because the position comes from
 * the record and not from the transform, the offsets do not add up from pass to pass.
 */
#include "scenes/p103_farm/water_bobbing.h"

#include <algorithm>

#include "engine/core/time.h"
#include "sandbox/sandbox_object.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_records.h"

float WaterBobbing::Sine(const Sandbox::SandboxObject& obj, int64_t nowMilliseconds) {
  const Sandbox::SandboxObjectDataT& record = obj.objectSerializeInfo();
  // Objects without slot info all use stamp 0 and so move in step.
  const int64_t stamp = record.BelongSlotInfo ? record.BelongSlotInfo->Timestamp : 0;
  return ToyKit::BobbingSine(nowMilliseconds, stamp);
}

engine::Vector2 WaterBobbing::SavedLocalPosition(const Sandbox::SandboxObject& obj) {
  const Sandbox::SandboxObjectDataT& record = obj.objectSerializeInfo();
  return record.LocalPosition ? engine::Vector2(record.LocalPosition->X, record.LocalPosition->Y) : engine::Vector2();
}

// The references and the callback are held by value, but the list is only pointed to: it must stay
// alive as long as this routine can resume.
engine::Routine WaterBobbing::Run(engine::Ref<Sandbox::SandboxObject> toy,
                                  const std::vector<engine::Ref<Sandbox::SandboxObject>>* objects, Place place) {
  while (Sandbox::SandboxObject* own = toy.Get()) {
    if (ToyKit::BobsThisFrame(engine::Time::FrameCount(), own->clipValid())) {
      // Read once per pass, so all objects are placed for the same moment.
      const int64_t now = ToyKit::SandboxClockMilliseconds();
      // A copy: a placement may end a behaviour that takes the object off the list.
      const std::vector<engine::Ref<Sandbox::SandboxObject>> bobbing = *objects;
      // Each reference is resolved just before its use, since an earlier placement may have
      // destroyed the object.
      for (const engine::Ref<Sandbox::SandboxObject>& ref : bobbing)
        if (Sandbox::SandboxObject* obj = ref.Get()) place(*obj, SavedLocalPosition(*obj), Sine(*obj, now));
    }
    // Also reached on skipped frames; without it the loop would never give control back.
    co_await engine::NextFrame{};
  }
}

void WaterBobbing::Add(std::vector<engine::Ref<Sandbox::SandboxObject>>& objects, Sandbox::SandboxObject* obj) {
  if (obj == nullptr) return;
  // A duplicate entry would have its object placed twice in each pass.
  if (std::none_of(objects.begin(), objects.end(), [obj](const auto& r) { return r.Get() == obj; }))
    objects.emplace_back(obj);
}

void WaterBobbing::Remove(std::vector<engine::Ref<Sandbox::SandboxObject>>& objects, const Sandbox::SandboxObject* obj) {
  // Entries whose object has died are swept out along with the one asked for.
  std::erase_if(objects, [obj](const auto& r) { return !r || r.Get() == obj; });
}
