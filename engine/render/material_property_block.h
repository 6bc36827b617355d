#pragma once
// Property values that one renderer (or one of its material slots) draws with over its shared
// material, leaving the material itself alone: floats, colours, vectors and textures by name or
// by Shader::PropertyToID.
//
//   MaterialPropertyBlock block;
//   block.SetFloat("_HSVRange", 1);
//   renderer->SetPropertyBlock(block);        // every material slot
//   renderer->SetPropertyBlock(block, 2);     // material slot 2 only

#include <string_view>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

class MaterialPropertyBlock {
 public:
  bool isEmpty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }
  void Clear();

  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int id, float value) { floats_[id] = value; }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  // Colours and vectors share one store, as shaders read both as four floats.
  void SetColor(std::string_view name, const Color& value) { SetColor(Shader::PropertyToID(name), value); }
  void SetColor(int id, const Color& value) { vectors_[id] = value.ToVector4(); }
  void SetVector(std::string_view name, const Vector4& value) { SetVector(Shader::PropertyToID(name), value); }
  void SetVector(int id, const Vector4& value) { vectors_[id] = value; }
  void SetTexture(std::string_view name, Texture* value) { SetTexture(Shader::PropertyToID(name), value); }
  void SetTexture(int id, Texture* value) { textures_[id] = value; }

  // Unset values read as zero (none for textures).
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int id) const;
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int id) const;
  Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
  Texture* GetTexture(int id) const;

  bool HasFloat(int id) const { return floats_.count(id) != 0; }
  bool HasVector(int id) const { return vectors_.count(id) != 0; }
  bool HasTexture(int id) const { return textures_.count(id) != 0; }

  bool operator==(const MaterialPropertyBlock& other) const;

 private:
  std::unordered_map<int, float> floats_;
  std::unordered_map<int, Vector4> vectors_;
  std::unordered_map<int, Ref<Texture>> textures_;
};

}  // namespace engine
