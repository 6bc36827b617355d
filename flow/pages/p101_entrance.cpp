/*
 * Ties the click listener to the building's lifetime: Start keeps the id that OnDestroy removes it
 * by, and a click runs the map's GotoPage as a coroutine on this building.
 */
#include "flow/pages/p101_entrance.h"

#include "engine/core/log.h"
#include "flow/pages/p101_main.h"
#include "foundation/function.h"

void P101Entrance::Start() {
  Sandbox::SandboxSlot* slot = main.Get();
  ENGINE_FAIL_COND_MSG(slot == nullptr, "P101Entrance", "no main slot on " + gameObject()->Name());
  // The listener outlives this call, so it keeps a Ref and looks the building up at each click.
  engine::Ref<P101Entrance> self = this;
  _listener = slot->onClick().AddListener([self] {
    if (P101Entrance* entrance = self.Get()) entrance->OnClick();
  });
}

void P101Entrance::OnDestroy() {
  if (Sandbox::SandboxSlot* slot = main.Get()) slot->onClick().RemoveListener(_listener);
}

void P101Entrance::OnClick() {
  if (!particlePath.empty()) Function::PlayParticleOnSandObject(particlePath, transform(), particlePos, 100);
  P101Main* map = P101Main::Instance.Get();
  ENGINE_FAIL_COND_MSG(map == nullptr, "P101Entrance", "no map page to leave from " + gameObject()->Name());
  StartCoroutine(map->GotoPage(page()));
}
