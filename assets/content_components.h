#pragma once
// Makes the packaged content readable at start-up: the engine component types its scenes and
// templates name ("SpriteRenderer", "BoxCollider2D", ...), the atlas holder
// ("DynamicTextureHolder"), and the asset references in them, which name pictures and other
// assets by content path and are served from the loaded bundles.

namespace OSTREL::Addressable {

void RegisterContentComponents();

}  // namespace OSTREL::Addressable
