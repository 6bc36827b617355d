/*
 * Tints the sprite on the Wry child opaque white when a drag starts, the tint that leaves a
 * sprite's own colours unchanged; a missing child or renderer is skipped.
 */
#include "scenes/p003_bedroom/custom_action_after_drag_tissue.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

void CustomActionAfterDragTissue::SetDryColor(const engine::Color& color) {
  engine::Transform* dry = Wry.Get();
  if (auto* sprite = dry ? dry->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->SetColor(color);
}

void CustomActionAfterDragTissue::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                                        Sandbox::SandboxBehaviour*) {
  SetDryColor({1, 1, 1, 1});
}
