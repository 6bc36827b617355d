/*
 * Keeps lists of floating objects and moves them in step with the sandbox clock. Run calls Step
 * once a frame until the toy is gone, and Step hands each living floater's sine and saved position
 * to the caller's move function, which does the actual moving. The caller owns the list and
 * changes it through Add and Remove.
 */
#include "scenes/shared/water_bobbing.h"

#include <algorithm>

#include "engine/core/time.h"
#include "sandbox/renderer_clipper_manager.h"
#include "sandbox/sandbox_object.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

bool WaterBobbing::OnScreen(Sandbox::SandboxObject& toy) {
  // A page without a clipping manager clips nothing: its toys count as shown.
  const bool clipped = Sandbox::RendererClipperManager::instance() != nullptr;
  return toy.clipValid() || !clipped;
}

void WaterBobbing::Add(Objects& objects, Sandbox::SandboxObject* obj) {
  if (obj == nullptr) return;
  if (std::none_of(objects.begin(), objects.end(), [obj](const auto& o) { return o.Get() == obj; }))
    objects.emplace_back(obj);
}

void WaterBobbing::Remove(Objects& objects, Sandbox::SandboxObject* obj) {
  // Passing null still clears out the entries whose objects are gone.
  std::erase_if(objects, [obj](const auto& o) { return !o || o.Get() == obj; });
}

void WaterBobbing::Step(Sandbox::SandboxObject* toy, const Objects& objects, const Move& move) {
  if (toy == nullptr || !ToyKit::BobsThisFrame(engine::Time::FrameCount(), OnScreen(*toy))) return;
  // Read once, so all floaters of a frame share the same time and differ only by their stamps.
  const int64_t now = ToyKit::SandboxClockMilliseconds();
  // A copy: a move may end a behaviour that takes its object off the list.
  const Objects floaters = objects;
  for (const auto& ref : floaters) {
    Sandbox::SandboxObject* obj = ref.Get();
    if (obj == nullptr) continue;
    const Sandbox::SandboxObjectDataT& record = obj->objectSerializeInfo();
    // An object without slot information gets stamp 0.
    const int64_t stamp = record.BelongSlotInfo ? record.BelongSlotInfo->Timestamp : 0;
    move(*obj, ToyKit::BobbingSine(now, stamp), Sandbox::Extensions::ToVector2(record.LocalPosition));
  }
}

// The list is held by pointer, so additions show up on the next frame; it must outlive the
// routine.
engine::Routine WaterBobbing::Run(engine::Ref<Sandbox::SandboxObject> toy, const Objects* objects,
                                  Move move) {
  while (toy) {
    Step(toy.Get(), *objects, move);
    co_await engine::NextFrame{};
  }
}
