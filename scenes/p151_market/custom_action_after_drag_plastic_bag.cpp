/*
 * Switches the bag between its stored look and its pulled-out look through one helper, which sets
 * both sprite colours and the content area together.
 */
#include "scenes/p151_market/custom_action_after_drag_plastic_bag.h"

// A reference that is not set is skipped, and the others still change.
void CustomActionAfterDragPlasticBag::Show(const engine::Color& front, const engine::Color& back, bool content) {
  if (engine::SpriteRenderer* f = frontsp.Get()) f->SetColor(front);
  if (engine::SpriteRenderer* b = backsp.Get()) b->SetColor(back);
  if (engine::GameObject* area = Cointainer.Get()) area->SetActive(content);
}

void CustomActionAfterDragPlasticBag::Store() { Show({0, 0, 0, 0}, {0, 0, 0, 0}, false); }

void CustomActionAfterDragPlasticBag::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                            Sandbox::SandboxBehaviour*) {
  Show(halfa, {1, 1, 1, 1}, true);
}
