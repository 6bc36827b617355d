/*
 * Turns a JSON document into a new Material by checking the shader name first, then applying each
 * group of values through one shared walker. A bad value does not stop the walk; it clears a flag,
 * and the flag is judged once at the end, where the half-filled material is destroyed.
 */
#include "engine/render/material_file.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/render/material.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "MaterialFile";

// On false, `out` may already hold the leading numbers, so callers must drop it.
bool Four(const nlohmann::json& value, float (&out)[4]) {
  if (!value.is_array() || value.size() != 4) return false;
  for (size_t i = 0; i < 4; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

}  // namespace

Material* MaterialFile::Decode(std::string_view bytes, std::string_view path) {
  // The false argument turns exceptions off: malformed text gives a discarded value, which is not
  // an object and so fails the check below.
  const nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  const std::string where = "'" + std::string(path) + "'";
  // The order matters: `doc` is const, and reading a missing key with [] on a const object is
  // undefined, so contains comes first.
  ENGINE_FAIL_COND_V_MSG(!doc.is_object() || !doc.contains("shader") || !doc["shader"].is_string(), nullptr, kTag,
                         where + " is not a material document (it names no shader)");
  const std::string shaderName = doc["shader"].get<std::string>();
  Shader* shader = Shader::Find(shaderName);
  if (!shader) shader = Shader::Register(shaderName, nullptr);
  auto* mat = AssetStore::Create<Material>(shader);
  mat->SetName(std::filesystem::path(std::string(path)).stem().string());
  bool good = true;
  if (doc.contains("renderQueue")) {
    // A queue of 3000 passes, while 3000.0 or "3000" counts as the wrong shape.
    if (doc["renderQueue"].is_number_integer())
      mat->SetRenderQueue(doc["renderQueue"].get<int>());
    else
      good = false;
  }
  // An absent group is fine; a group that is present but not an object fails the document.
  auto each = [&](const char* key, auto&& apply) {
    if (!doc.contains(key)) return;
    if (!doc[key].is_object()) {
      good = false;
      return;
    }
    // apply stands before `&& good`, so an earlier failure does not short-circuit the remaining
    // entries, and one false sticks.
    for (const auto& [name, value] : doc[key].items()) good = apply(name, value) && good;
  };
  each("floats", [&](const std::string& name, const nlohmann::json& v) {
    if (!v.is_number()) return false;
    mat->SetFloat(name, v.get<float>());
    return true;
  });
  each("ints", [&](const std::string& name, const nlohmann::json& v) {
    if (!v.is_number_integer()) return false;
    mat->SetInt(name, v.get<int>());
    return true;
  });
  each("colors", [&](const std::string& name, const nlohmann::json& v) {
    float c[4];
    if (!Four(v, c)) return false;
    mat->SetColor(name, Color(c[0], c[1], c[2], c[3]));
    return true;
  });
  each("vectors", [&](const std::string& name, const nlohmann::json& v) {
    float c[4];
    if (!Four(v, c)) return false;
    mat->SetVector(name, Vector4(c[0], c[1], c[2], c[3]));
    return true;
  });
  if (!good) {
    Log::Error(kTag, where + " has a property value of the wrong shape");
    // The material was created before its values were checked, so it must be destroyed here; the
    // caller gets only null and could not release it.
    Object::DestroyImmediate(mat);
    return nullptr;
  }
  return mat;
}

}  // namespace engine
