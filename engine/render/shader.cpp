/*
 * Holds the name-to-shader registry, the property name numbering and the global integers, each in
 * a function-local static table. A draw goes through Shade, which hands the input to the fragment
 * function; that function reads textures back through the input's Sample overloads, which look
 * them up in the material by property number.
 */
#include "engine/render/shader.h"

#include <map>
#include <unordered_map>

#include "engine/core/asset_store.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

namespace {

// Built on first call, so a Register made while other static objects are being initialised still
// finds a live map.
std::map<std::string, Ref<Shader>, std::less<>>& Registry() {
  static std::map<std::string, Ref<Shader>, std::less<>> registry;
  return registry;
}

}  // namespace

Color FragmentInput::Sample(int propertyId) const {
  // Both a missing material and an unset property end in the clear colour.
  Texture* texture = material ? material->GetTexture(propertyId) : nullptr;
  return texture ? texture->Sample(uv) : Color::Clear();
}

Color FragmentInput::Sample(std::string_view property) const {
  return Sample(Shader::PropertyToID(property));
}

Color FragmentInput::SampleMain() const {
  // The number is looked up once, which spares a string lookup for each pixel.
  static const int mainTex = Shader::PropertyToID("_MainTex");
  return Sample(mainTex);
}

Shader::Shader(std::string_view name, FragmentFunction fragment) : fragment_(std::move(fragment)) {
  SetName(name);
}

Shader* Shader::Register(std::string_view name, FragmentFunction fragment) {
  Shader* shader = AssetStore::Create<Shader>(name, std::move(fragment));
  auto& registry = Registry();
  auto it = registry.find(name);
  if (it != registry.end()) {
    // Only the registry's reference moves to the new shader; the map key stays.
    it->second = shader;
  } else {
    registry.emplace(std::string(name), shader);
  }
  return shader;
}

Shader* Shader::Find(std::string_view name) {
  auto& registry = Registry();
  auto it = registry.find(name);
  return it == registry.end() ? nullptr : it->second.Get();
}

// Property names are few and fixed, so the table only grows.
int Shader::PropertyToID(std::string_view name) {
  static std::unordered_map<std::string, int> ids;
  auto it = ids.find(std::string(name));
  if (it != ids.end()) return it->second;
  // Numbers start at 1: the first name gets 1, the second 2, so 0 is not handed out.
  int id = static_cast<int>(ids.size()) + 1;
  ids.emplace(std::string(name), id);
  return id;
}

namespace {
std::unordered_map<int, int>& GlobalInts() {
  static std::unordered_map<int, int> values;
  return values;
}
}  // namespace

void Shader::SetGlobalInt(int propertyId, int value) { GlobalInts()[propertyId] = value; }

// An unset property also answers 0; HasGlobalInt tells that apart from a stored 0.
int Shader::GetGlobalInt(int propertyId) {
  auto it = GlobalInts().find(propertyId);
  return it == GlobalInts().end() ? 0 : it->second;
}

bool Shader::HasGlobalInt(int propertyId) { return GlobalInts().count(propertyId) > 0; }

Color Shader::Shade(const FragmentInput& input) const {
  return fragment_ ? fragment_(input) : input.SampleMain();
}

}  // namespace engine
