/*
 * Reads and compares a set of override values held in three maps by property id. Getters use find,
 * so asking for an unset value leaves the block unchanged and isEmpty truthful.
 */
#include "engine/render/material_property_block.h"

namespace engine {

void MaterialPropertyBlock::Clear() {
  floats_.clear();
  vectors_.clear();
  textures_.clear();
}

float MaterialPropertyBlock::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}

Vector4 MaterialPropertyBlock::GetVector(int id) const {
  auto it = vectors_.find(id);
  return it == vectors_.end() ? Vector4::Zero() : it->second;
}

// Colours live in the vector map, so this also reads a value stored by SetVector, with x, y, z, w
// as r, g, b, a.
Color MaterialPropertyBlock::GetColor(int id) const {
  Vector4 v = GetVector(id);
  return {v.x, v.y, v.z, v.w};
}

Texture* MaterialPropertyBlock::GetTexture(int id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : it->second.Get();
}

// Equal sizes plus every id found means equal id sets: ids {1, 2} against {1, 3} pass the size
// test and fail at 2. Textures compare by identity, not content.
bool MaterialPropertyBlock::operator==(const MaterialPropertyBlock& other) const {
  if (floats_ != other.floats_ || textures_.size() != other.textures_.size()) return false;
  if (vectors_.size() != other.vectors_.size()) return false;
  for (const auto& [id, v] : vectors_) {
    auto it = other.vectors_.find(id);
    if (it == other.vectors_.end() || !(it->second == v)) return false;
  }
  for (const auto& [id, t] : textures_) {
    auto it = other.textures_.find(id);
    if (it == other.textures_.end() || it->second.Get() != t.Get()) return false;
  }
  return true;
}

}  // namespace engine
