#pragma once
// Holds the mesh that the mesh renderer on the same object draws.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshFilter final : public Component {
 public:
  Mesh* SharedMesh() const { return sharedMesh_.Get(); }
  void SetSharedMesh(Mesh* mesh) { sharedMesh_ = mesh; }
  // The filter's own copy of its shared mesh, made on first use (an asset of its own); a new empty
  // mesh when there is none.
  Mesh* mesh();

  template <class V>
  void VisitFields(V& v) {
    v("sharedMesh", sharedMesh_);
  }

 private:
  Ref<Mesh> sharedMesh_;
  Ref<Mesh> ownCopy_;
};

}  // namespace engine
