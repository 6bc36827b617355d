/*
 * Wires each door slot to a shared handler that knows its page, and runs the cart as an endless
 * sequence. Doors is the one table behind both registering and removing the listeners. A door
 * click gives its particle and bounce first, then hands the page change to the map's GotoPage, run
 * as a coroutine on this building.
 */
#include "flow/pages/p150_building.h"

#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "flow/pages/p101_main.h"
#include "flow/pages/page_number_scene_name_dict.h"
#include "foundation/function.h"

namespace {

constexpr std::string_view kTag = "P150Building";

}  // namespace

bool P150Building::HasScene(PageNumber page) {
  return page == PageNumber::P151 || page == PageNumber::P152 || page == PageNumber::P153 ||
         page == PageNumber::P154;
}

// The order must stay fixed, since _listeners keeps each door's id at the same index.
std::array<std::pair<Sandbox::SandboxSlot*, PageNumber>, 4> P150Building::Doors() const {
  return {{{p151.Get(), PageNumber::P151}, {p152.Get(), PageNumber::P152}, {p153.Get(), PageNumber::P153},
           {p154.Get(), PageNumber::P154}}};
}

void P150Building::Start() {
  const auto doors = Doors();
  engine::Ref<P150Building> self = this;
  for (size_t i = 0; i < doors.size(); ++i) {
    auto [slot, page] = doors[i];
    // A missing slot costs only its own door; OnDestroy skips it in the same way.
    if (slot == nullptr) {
      engine::Log::Warning(kTag, "no door slot for " + PageNumberName(page) + " on " + gameObject()->Name());
      continue;
    }
    _listeners[i] = slot->onClick().AddListener([self, page] {
      if (P150Building* building = self.Get()) building->OnDoor(page);
    });
  }
  if (engine::Transform* moving = cart.Get()) {
    // One round takes 2 + 1 + 2 + 1 = 6 seconds; the x values are local to the cart's parent.
    _cartShuttle = engine::Tweens::Sequence();
    _cartShuttle.AppendInterval(kCartWait)
        .Append(engine::DOLocalMoveX(moving, kCartNearX, kCartRollTime).SetEase(engine::Ease::Linear))
        .AppendInterval(kCartWait)
        .Append(engine::DOLocalMoveX(moving, kCartFarX, kCartRollTime).SetEase(engine::Ease::Linear))
        .SetLoops(-1);
  }
}

void P150Building::OnDestroy() {
  const auto doors = Doors();
  for (size_t i = 0; i < doors.size(); ++i)
    if (Sandbox::SandboxSlot* slot = doors[i].first) slot->onClick().RemoveListener(_listeners[i]);
  // The sequence has no end of its own, so it is stopped together with the building.
  _cartShuttle.Kill();
}

void P150Building::OnDoor(PageNumber page) {
  if (!particlePath.empty()) Function::PlayParticleOnSandObject(particlePath, transform(), particlePos, 100);
  Sandbox::SandboxObject* building = sandboxObject.Get();
  // Without a sandbox object the building's own transform bounces, and the curve passed on is
  // null.
  engine::Transform* bounced = building ? building->transform() : transform();
  const AnimationCurveAsset* curve = building ? building->configs().click.CustomCurve.Get() : nullptr;
  Function::PlayQAction(bounced, engine::Vector3(1, 1, 1), curve, kBouncePower, kBounceTime, true, nullptr, true);
  if (!HasScene(page)) {
    // Until the gift shop has its scene, its door only bounces.
    engine::Log::Message(kTag, "the door of " + PageNumberName(page) + " leads nowhere yet");
    return;
  }
  P101Main* map = P101Main::Instance.Get();
  ENGINE_FAIL_COND_MSG(map == nullptr, kTag, "no map page to leave from " + gameObject()->Name());
  StartCoroutine(map->GotoPage(page));
}
