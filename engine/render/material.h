#pragma once
// A shader with its property values: textures, colours, floats, integers and vectors by name
// (or by Shader::PropertyToID). Renderers share a material; copy it to change one alone.

#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

class Material : public Object {
 public:
  // "_Color" starts opaque white, as the colour of most shaders does.
  explicit Material(Shader* shader);
  // A copy with the source's shader, name, property values, render queue and keywords.
  Material(const Material& source);

  Shader* GetShader() const { return shader_.Get(); }
  void SetShader(Shader* shader) { shader_ = shader; }
  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  // "_MainTex" and "_Color".
  Texture* MainTexture() const;
  void SetMainTexture(Texture* texture);
  Color GetColor() const;
  void SetColor(const Color& color);

  Texture* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
  Texture* GetTexture(int id) const;
  void SetTexture(std::string_view name, Texture* texture) {
    SetTexture(Shader::PropertyToID(name), texture);
  }
  void SetTexture(int id, Texture* texture) { textures_[id] = texture; }

  // Unset properties read as zero (clear for colours).
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  Color GetColor(int id) const;
  void SetColor(std::string_view name, const Color& color) { SetColor(Shader::PropertyToID(name), color); }
  void SetColor(int id, const Color& color) { colors_[id] = color; }

  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  float GetFloat(int id) const;
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  void SetFloat(int id, float value) { floats_[id] = value; }

  // Integers are kept as floats, as shaders read them.
  int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
  int GetInt(int id) const { return static_cast<int>(GetFloat(id)); }
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetInt(int id, int value) { SetFloat(id, static_cast<float>(value)); }

  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Vector4 GetVector(int id) const;
  void SetVector(std::string_view name, const Vector4& value) {
    SetVector(Shader::PropertyToID(name), value);
  }
  void SetVector(int id, const Vector4& value) { vectors_[id] = value; }

  // Float arrays: an unset array reads as empty.
  const std::vector<float>& GetFloatArray(std::string_view name) const {
    return GetFloatArray(Shader::PropertyToID(name));
  }
  const std::vector<float>& GetFloatArray(int id) const;
  void SetFloatArray(std::string_view name, std::span<const float> values) {
    SetFloatArray(Shader::PropertyToID(name), values);
  }
  void SetFloatArray(int id, std::span<const float> values) {
    floatArrays_[id].assign(values.begin(), values.end());
  }

  // True when the material holds a value of any kind under the name.
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
  bool HasProperty(int id) const;

  // Takes every property value of `other`; the shader and the keywords stay.
  void CopyPropertiesFromMaterial(const Material& other);

  // Shader keywords: named switches of the shader's variants ("_ALPHAPREMULTIPLY_ON"), kept in the
  // order first enabled.
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& shaderKeywords() const { return keywords_; }
  void SetShaderKeywords(std::vector<std::string> keywords) { keywords_ = std::move(keywords); }

 private:
  Ref<Shader> shader_;
  int renderQueue_ = 2000;
  std::unordered_map<int, Ref<Texture>> textures_;
  std::unordered_map<int, Color> colors_;
  std::unordered_map<int, float> floats_;
  std::unordered_map<int, Vector4> vectors_;
  std::unordered_map<int, std::vector<float>> floatArrays_;
  std::vector<std::string> keywords_;
};

}  // namespace engine
