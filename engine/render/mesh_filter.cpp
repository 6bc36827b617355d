/*
 * Gives a filter a mesh of its own by copying the shared one, then hands that copy back on later
 * calls.
 */
#include "engine/render/mesh_filter.h"

#include "engine/core/asset_store.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  Mesh* current = sharedMesh_.Get();
  // Setting a different shared mesh breaks this match, so the next call copies again.
  if (current && ownCopy_.Get() == current) return current;
  Mesh* copy = current ? AssetStore::Create<Mesh>(*current) : AssetStore::Create<Mesh>();
  if (current) copy->SetName(current->Name() + " Instance");
  sharedMesh_ = copy;
  ownCopy_ = copy;
  return copy;
}

}  // namespace engine
