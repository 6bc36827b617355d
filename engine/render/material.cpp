/*
 * Keeps a material's property values in one hash map per kind, keyed by the integer id that
 * Shader::PropertyToID gives for a name. The scalar, colour, vector and texture getters share one
 * lookup with a fallback, so reading an unset property adds no entry and HasProperty still tells
 * set from unset. The main texture and main colour are ordinary entries under two ids resolved
 * once.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {

namespace {

// Resolved during static initialisation, so PropertyToID has to work before main runs.
const int kMainTex = Shader::PropertyToID("_MainTex");
const int kColor = Shader::PropertyToID("_Color");

// Answers by value, so the result does not dangle when the map later changes.
template <class Map>
auto Lookup(const Map& map, int id, typename Map::mapped_type fallback) {
  auto it = map.find(id);
  return it == map.end() ? fallback : it->second;
}

}  // namespace

Material::Material(Shader* shader) : shader_(shader) { colors_[kColor] = Color::White(); }

// The base is default-constructed, not copied, which is why the name is carried over by hand.
// Textures are shared through their Ref, not duplicated.
Material::Material(const Material& source)
    : Object(), shader_(source.shader_), renderQueue_(source.renderQueue_), keywords_(source.keywords_) {
  SetName(source.Name());
  CopyPropertiesFromMaterial(source);
}

Texture* Material::MainTexture() const { return GetTexture(kMainTex); }
void Material::SetMainTexture(Texture* texture) { SetTexture(kMainTex, texture); }
Color Material::GetColor() const { return GetColor(kColor); }
void Material::SetColor(const Color& color) { SetColor(kColor, color); }

Texture* Material::GetTexture(int id) const { return Lookup(textures_, id, Ref<Texture>()).Get(); }
Color Material::GetColor(int id) const { return Lookup(colors_, id, Color::Clear()); }
float Material::GetFloat(int id) const { return Lookup(floats_, id, 0.0f); }
Vector4 Material::GetVector(int id) const { return Lookup(vectors_, id, Vector4::Zero()); }

bool Material::HasProperty(int id) const {
  return textures_.contains(id) || colors_.contains(id) || floats_.contains(id) || vectors_.contains(id) ||
         floatArrays_.contains(id);
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
  if (&other == this) return;
  textures_ = other.textures_;
  colors_ = other.colors_;
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  floatArrays_ = other.floatArrays_;
}

void Material::EnableKeyword(std::string_view keyword) {
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  // Removes every match, since SetShaderKeywords stores its list as given and may bring in
  // repeats.
  std::erase_if(keywords_, [keyword](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

// The reference points into the map or at a shared empty vector, so a later SetFloatArray under
// the same id shows through it.
const std::vector<float>& Material::GetFloatArray(int id) const {
  static const std::vector<float> kEmpty;
  auto it = floatArrays_.find(id);
  return it == floatArrays_.end() ? kEmpty : it->second;
}

}  // namespace engine
