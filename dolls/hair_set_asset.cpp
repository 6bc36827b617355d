/*
 * Maps mesh vertices into the box of a hair style, which it finds by style number through an index
 * built on first use.
 */
#include "dolls/hair_set_asset.h"

#include "engine/render/mesh.h"

std::vector<engine::Vector2> HairSet::GetUV(const engine::Mesh& mesh) const {
  std::vector<engine::Vector2> uv;
  uv.reserve(mesh.Vertices().size());
  for (const engine::Vector3& p : mesh.Vertices())
    uv.emplace_back((p.x - xMin) / (xMax - xMin), (p.y - yMin) / (yMax - yMin));
  return uv;
}

void HairSetAsset::OnCreatedRuntime() {
  if (indexedCount_ == hairSets.size()) return;
  hairSetDict.clear();
  // The index points into hairSets instead of copying; emplace keeps the first of two sets with
  // the same number.
  for (const HairSet& set : hairSets) hairSetDict.emplace(set.hairStyleIndex, &set);
  indexedCount_ = hairSets.size();
}

std::optional<std::vector<engine::Vector2>> HairSetAsset::GetUV(int hairStyleIndex, const engine::Mesh& mesh) {
  OnCreatedRuntime();
  auto it = hairSetDict.find(hairStyleIndex);
  if (it == hairSetDict.end()) return std::nullopt;
  return it->second->GetUV(mesh);
}
