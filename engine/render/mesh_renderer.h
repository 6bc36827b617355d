#pragma once
// Draws the mesh of the object's MeshFilter, one shared material per submesh.

#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
 public:
  // The mesh's box in world space; a zero box at the object without a filter or mesh.
  Bounds bounds() const override;

  template <class V>
  void VisitFields(V& v) {
    Renderer::VisitFields(v);
  }
};

}  // namespace engine
