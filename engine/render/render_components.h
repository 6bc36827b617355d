#pragma once
// Names the render components for content files, so templates can carry them: "SpriteRenderer",
// "SpriteMask", "MeshFilter", "MeshRenderer", "Camera", "ParticleSystem",
// "ParticleSystemRenderer", "SortingGroup", "Light2D", "LightFlicker" and the interface "Image"
// (its "sprite" a picture's content path). Start-up calls it once; again is harmless.

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
