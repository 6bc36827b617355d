#pragma once
// Names the render components for content files, so templates can carry them: "SpriteRenderer",
// "SpriteMask", "MeshFilter", "MeshRenderer", "Camera", "ParticleSystem",
// "ParticleSystemRenderer" and "SortingGroup". Start-up calls it once; again is harmless.

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
