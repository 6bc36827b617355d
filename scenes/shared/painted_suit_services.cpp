/*
 * Puts camera, scroll list and suit access behind a table of callables, so that callers need not
 * know the components involved. Game builds the default table from the live scene objects, and
 * Install can replace some or all of its entries. Current returns the installed table if there is
 * one and the default otherwise. The defaults look up their components on every call, so they hold
 * no pointers that could go stale when a scene changes.
 */
#include "scenes/shared/painted_suit_services.h"

#include "dolls/deployers_generator.h"
#include "dolls/npc_manager.h"
#include "dolls/suit_deployer.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "scene/auto_scroll.h"
#include "scene/sandbox_camera_controller.h"
#include "scene/sandbox_scroll_list_adaptor.h"
#include "sandbox/sandbox_slot.h"

namespace {

// A local static is created on first use, so Install and Current work however early they are
// called.
std::optional<PaintedSuitServices>& Installed() {
  static std::optional<PaintedSuitServices> installed;
  return installed;
}

DeployersGenerator* GeneratorOn(Sandbox::SandboxSlot* main) {
  return main ? main->gameObject()->GetComponent<DeployersGenerator>() : nullptr;
}

// Null comes back for a missing slot or generator, and also when the generator's deployer is of
// another type.
SuitDeployer* SuitOn(Sandbox::SandboxSlot* main) {
  DeployersGenerator* generator = GeneratorOn(main);
  return generator ? dynamic_cast<SuitDeployer*>(generator->suitDeployer()) : nullptr;
}

template <class F>
void Keep(F& into, const F& from) {
  // An empty callable leaves the default in place, so a partial table never produces an entry that
  // cannot be called.
  if (from) into = from;
}

}  // namespace

PaintedSuitServices PaintedSuitServices::Game() {
  PaintedSuitServices s;
  s.cameraPosition = []() -> std::optional<engine::Vector2> {
    Sandbox::SandboxCameraController* camera = Sandbox::SandboxCameraController::instance();
    // An empty result keeps "no camera" apart from a real position of (0, 0).
    if (camera == nullptr) return std::nullopt;
    return camera->normalizedPosition();
  };
  s.setCameraPosition = [](engine::Vector2 value) {
    if (Sandbox::SandboxCameraController* camera = Sandbox::SandboxCameraController::instance())
      camera->SetNormalizedPosition(value);
  };
  s.listIds = [](engine::Transform* scrollView) -> std::optional<std::vector<std::string>> {
    auto* list = scrollView ? scrollView->GetComponent<Sandbox::SandboxScrollListAdaptor>() : nullptr;
    // No list component gives an empty optional, whereas a list without items gives an empty
    // vector.
    if (list == nullptr) return std::nullopt;
    return list->objectList();
  };
  s.scrollToIndex = [](engine::Transform* scrollView, int index) {
    auto* list = scrollView ? scrollView->GetComponent<Sandbox::SandboxScrollListAdaptor>() : nullptr;
    if (list) list->ScrollToIndex(index);
  };
  s.setAutoScroll = [](engine::Transform* scrollView, bool enable) {
    auto* scroll = scrollView ? scrollView->GetComponent<Sandbox::AutoScroll>() : nullptr;
    if (scroll) scroll->SetAutoScrollEnable(enable);
  };
  s.hasSuitDeployer = [](Sandbox::SandboxSlot* main) { return SuitOn(main) != nullptr; };
  s.suitInit = [](Sandbox::SandboxSlot* main, int index, bool onNpc) {
    if (SuitDeployer* suit = SuitOn(main)) suit->SuitInit(index, onNpc);
  };
  s.setSuitIndex = [](Sandbox::SandboxSlot* main, int index) {
    // This needs only the generator, so the index can be set even where suitInit would find no
    // SuitDeployer and do nothing.
    if (DeployersGenerator* generator = GeneratorOn(main)) generator->SuitIndex_ = index;
  };
  s.suitIndex = [](Sandbox::SandboxSlot* main) {
    // The suit deployer's index takes precedence over the generator's. With neither present the
    // answer is 0, which cannot be told from a real index 0.
    if (SuitDeployer* suit = SuitOn(main)) return suit->SuitIndex();
    DeployersGenerator* generator = GeneratorOn(main);
    return generator ? generator->SuitIndex() : 0;
  };
  s.diyDress = [](Sandbox::SandboxSlot* main) {
    DeployersGenerator* generator = GeneratorOn(main);
    return generator != nullptr && generator->diyDress();
  };
  s.npcDiyIndex = [](Sandbox::SandboxSlot* main) -> std::optional<int> {
    auto* npc = main ? main->gameObject()->GetComponent<NpcManager>() : nullptr;
    // An NPC that is not in a DIY dress gives no index, even if `diyIndex` still holds a number.
    if (npc == nullptr || !npc->isDiyDress) return std::nullopt;
    return npc->diyIndex;
  };
  return s;
}

const PaintedSuitServices& PaintedSuitServices::Current() {
  static const PaintedSuitServices game = Game();
  // The reference may point into the installed table, which a later Install overwrites or
  // destroys, so callers should fetch it again instead of keeping it.
  return Installed() ? *Installed() : game;
}

void PaintedSuitServices::Install(std::optional<PaintedSuitServices> services) {
  if (!services) {
    // Installing nothing brings the default table back.
    Installed().reset();
    return;
  }
  // Merging starts from the defaults, not from the table installed before. If one call replaces
  // only `suitIndex` and the next only `diyDress`, `suitIndex` is the default again.
  PaintedSuitServices merged = Game();
  const PaintedSuitServices& f = *services;
  // Every entry is merged by name, so a callable added to the table also needs a line here, or its
  // replacement is ignored.
  Keep(merged.cameraPosition, f.cameraPosition);
  Keep(merged.setCameraPosition, f.setCameraPosition);
  Keep(merged.listIds, f.listIds);
  Keep(merged.scrollToIndex, f.scrollToIndex);
  Keep(merged.setAutoScroll, f.setAutoScroll);
  Keep(merged.hasSuitDeployer, f.hasSuitDeployer);
  Keep(merged.suitInit, f.suitInit);
  Keep(merged.setSuitIndex, f.setSuitIndex);
  Keep(merged.suitIndex, f.suitIndex);
  Keep(merged.diyDress, f.diyDress);
  Keep(merged.npcDiyIndex, f.npcDiyIndex);
  Installed() = std::move(merged);
}
