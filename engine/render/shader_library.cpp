/*
 * Turns the embedded property lists and GLSL sources into linked programs on demand. The
 * constructor reads every list into an Entry and maps shader names and passes to it, without
 * touching GL. Find looks the key up and has Build compile and link the entry the first time; the
 * result, good or bad, is remembered in the entry. Building and destruction make GL calls, so both
 * need the context current.
 */
#include "engine/render/shader_library.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/render/shader.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "ShaderLibrary";

// Names match exactly, case included; on a mismatch `type` is left as it was.
bool ParseType(const std::string& text, ShaderLibrary::PropertyType& type) {
  using T = ShaderLibrary::PropertyType;
  static const std::pair<const char*, T> kTypes[] = {{"Texture", T::Texture},
                                                     {"Color", T::Color},
                                                     {"Float", T::Float},
                                                     {"Vector", T::Vector},
                                                     {"Int", T::Int}};
  for (const auto& [name, value] : kTypes)
    if (text == name) {
      type = value;
      return true;
    }
  return false;
}

// A lone number goes to x. An array fills up to four components and leaves zero where an element
// is missing or not a number: [1, 0.5] gives (1, 0.5, 0, 0). Other JSON kinds give zeros.
Vector4 ParseDefault(const nlohmann::json& value) {
  if (value.is_number()) return Vector4(value.get<float>(), 0, 0, 0);
  float c[4] = {0, 0, 0, 0};
  if (value.is_array())
    for (size_t i = 0; i < value.size() && i < 4; ++i)
      if (value[i].is_number()) c[i] = value[i].get<float>();
  return Vector4(c[0], c[1], c[2], c[3]);
}

// Answers 0 on failure, which GL does not use for a real shader, so callers can test the name
// itself. The caller owns a shader that is returned.
GLuint Compile(GLenum stage, const std::string& source, const std::string& file) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char info[1024] = {};
  glGetShaderInfoLog(shader, sizeof info, nullptr, info);
  Log::Error(kTag, "'" + file + "' does not compile: " + info);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

ShaderLibrary::ShaderLibrary() {
  // Keyed by file name, so lists and GLSL share one table; for a repeated name emplace keeps the
  // first text.
  for (const SourceFile& f : EmbeddedFiles()) sources_.emplace(f.name, f.text);
  for (const auto& [file, text] : sources_) {
    if (!file.ends_with(".json")) continue;
    // With exceptions turned off, bad JSON yields a discarded value, which is not an object and
    // fails the next test.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    // is_object has to come first, as indexing by key throws on other kinds of value. A missing
    // key is inserted as null here and so fails its type test.
    if (!doc.is_object() || !doc["names"].is_array() || !doc["vertex"].is_string() ||
        !doc["fragment"].is_string()) {
      Log::Error(kTag, "'" + file + "' is not a property list (names, vertex, fragment, properties)");
      continue;
    }
    auto entry = std::make_unique<Entry>();
    entry->program.file = file;
    entry->vertexFile = doc["vertex"].get<std::string>();
    entry->fragmentFile = doc["fragment"].get<std::string>();
    if (doc.contains("lightMode") && doc["lightMode"].is_string())
      entry->program.passTag = doc["lightMode"].get<std::string>();
    bool good = true;
    int unit = 0;
    for (const nlohmann::json& p : doc.value("properties", nlohmann::json::array())) {
      Property property;
      if (!p.is_object() || !p["name"].is_string() || !p["type"].is_string() ||
          !ParseType(p["type"].get<std::string>(), property.type)) {
        Log::Error(kTag, "'" + file + "' has a property without a name or a known type");
        good = false;
        break;
      }
      property.name = p["name"].get<std::string>();
      property.id = Shader::PropertyToID(property.name);
      if (p.contains("default")) property.defaultValue = ParseDefault(p["default"]);
      // Units count textures only, in list order: Texture, Color, Texture get units 0 and 1 for
      // the two textures.
      if (property.type == PropertyType::Texture) property.textureUnit = unit++;
      constexpr std::string_view kTexelSize = "_TexelSize";
      // Cutting the ten characters of the suffix from "_MaskTex_TexelSize" leaves "_MaskTex",
      // whose id is stored even if the list has no such texture.
      if (property.type == PropertyType::Vector && property.name.ends_with(kTexelSize))
        property.texelSizeOf =
            Shader::PropertyToID(std::string_view(property.name).substr(0, property.name.size() - kTexelSize.size()));
      entry->program.properties.push_back(std::move(property));
    }
    // One bad property drops the whole list, so its names stay unknown to Find.
    if (!good) continue;
    const int pass = doc.contains("pass") && doc["pass"].is_number_integer() ? doc["pass"].get<int>() : 0;
    // The map holds a plain pointer to the heap entry; it stays valid when entries_ takes
    // ownership below and when that vector grows.
    for (const nlohmann::json& name : doc["names"])
      if (name.is_string()) byName_[Key(name.get<std::string>(), pass)] = entry.get();
    entries_.push_back(std::move(entry));
  }
}

// Entries that were not built, or failed, still have id 0 and are skipped.
ShaderLibrary::~ShaderLibrary() {
  for (auto& entry : entries_)
    if (entry->program.id) glDeleteProgram(entry->program.id);
}

// Pass 0 and negative passes use the bare name; pass 2 of "A" becomes "A", a newline and "2". The
// constructor and the lookups must share this form.
std::string ShaderLibrary::Key(std::string_view shaderName, int pass) {
  std::string key(shaderName);
  if (pass > 0) key += "\n" + std::to_string(pass);
  return key;
}

const ShaderLibrary::Program* ShaderLibrary::Find(std::string_view shaderName, int pass) {
  auto it = byName_.find(Key(shaderName, pass));
  if (it == byName_.end()) return nullptr;
  Entry& entry = *it->second;
  // A failed build is not tried again, so its errors are logged once and later calls answer
  // nullptr cheaply.
  if (!entry.built && !entry.failed) entry.failed = !Build(entry);
  return entry.built ? &entry.program : nullptr;
}

// Reads the list only and builds nothing. The view points into the entry, so it lasts as long as
// the library.
std::string_view ShaderLibrary::PassTagOf(std::string_view shaderName) const {
  auto it = byName_.find(Key(shaderName, 0));
  return it == byName_.end() ? std::string_view() : std::string_view(it->second->program.passTag);
}

bool ShaderLibrary::Build(Entry& entry) {
  const std::string& file = entry.program.file;
  auto vs = sources_.find(entry.vertexFile), fs = sources_.find(entry.fragmentFile);
  ENGINE_FAIL_COND_V_MSG(vs == sources_.end() || fs == sources_.end(), false, kTag,
                         "'" + file + "' names a source file that is not in the shader folder");
  GLuint vertex = Compile(GL_VERTEX_SHADER, vs->second, entry.vertexFile);
  GLuint fragment = Compile(GL_FRAGMENT_SHADER, fs->second, entry.fragmentFile);
  // Both stages are compiled before this test, so one attempt logs the errors of both; whichever
  // succeeded must be released.
  if (!vertex || !fragment) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is only marked for deletion and goes away with the program, so this is
  // right whether or not the link succeeded.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetProgramInfoLog(program, sizeof info, nullptr, info);
    Log::Error(kTag, "'" + file + "' does not link: " + info);
    glDeleteProgram(program);
    return false;
  }
  entry.program.id = program;
  entry.program.matrixLocation = glGetUniformLocation(program, "uMatrix");
  // glUniform1i acts on the program in use, so it must be bound before the samplers are set. It
  // stays bound on return, and drawing code has to select its own program afterwards.
  glUseProgram(program);
  for (Property& p : entry.program.properties) {
    p.location = glGetUniformLocation(program, p.name.c_str());
    // Sampler units are program state, so setting them once here is enough. A location of -1 means
    // the linked program has no active uniform of that name.
    if (p.type == PropertyType::Texture && p.location >= 0) glUniform1i(p.location, p.textureUnit);
  }
  entry.built = true;
  return true;
}

}  // namespace engine
