#pragma once
// The GLSL ES programs drawing uses, kept in "shaders/": each program's property list (a JSON
// file naming the shaders it stands for, its vertex and fragment sources and its properties with
// their defaults) sits beside its sources. Programs are compiled in the current context at first
// use. Internal to the renderer.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/vector4.h"
#include "engine/render/gles.h"

namespace engine {

class ShaderLibrary {
 public:
  struct SourceFile {
    const char* name;
    const char* text;
  };
  // The files of "shaders/", built into the library.
  static std::span<const SourceFile> EmbeddedFiles();

  enum class PropertyType { Texture, Color, Float, Vector, Int };
  struct Property {
    std::string name;
    int id = 0;  // Shader::PropertyToID
    PropertyType type = PropertyType::Float;
    Vector4 defaultValue;
    GLint location = -1;
    int textureUnit = 0;
    // For a vector named after a texture with "_TexelSize" ("_MaskTex_TexelSize"): that texture's
    // property id. Unless the material sets it, it holds (1 / width, 1 / height, width, height) of
    // the texture bound there, or zeros when none is, so a program can tell a missing texture.
    int texelSizeOf = -1;
  };
  struct Program {
    std::string file;
    GLuint id = 0;
    GLint matrixLocation = -1;
    std::vector<Property> properties;
    // The pass tag of a program that only renderer features draw ("lightMode" in its list): the
    // cameras' own passes leave its renderers out. Empty for every other program.
    std::string passTag;
  };

  static constexpr std::string_view kDefaultShader = "Sprites/Default";
  static constexpr std::string_view kMaskShader = "Hidden/SpriteMask";

  // Reads the property lists; a bad one is logged and left out.
  ShaderLibrary();
  ~ShaderLibrary();
  ShaderLibrary(const ShaderLibrary&) = delete;
  ShaderLibrary& operator=(const ShaderLibrary&) = delete;

  // The program of a shader name; nullptr when no program stands for it or it does not build
  // (logged once per name).
  const Program* Find(std::string_view shaderName) { return Find(shaderName, 0); }
  // The program of one pass of a shader of several passes (a property list with "pass": n);
  // a negative pass is pass 0.
  const Program* Find(std::string_view shaderName, int pass);
  const Program* Default() { return Find(kDefaultShader); }
  // Whether some program stands for the name.
  bool Knows(std::string_view shaderName) const { return byName_.count(Key(shaderName, 0)) > 0; }
  // The pass tag of the shader's program, empty when it has none or no program stands for it.
  std::string_view PassTagOf(std::string_view shaderName) const;

 private:
  struct Entry {
    std::string vertexFile, fragmentFile;
    Program program;
    bool built = false;
    bool failed = false;
  };
  bool Build(Entry& entry);
  static std::string Key(std::string_view shaderName, int pass);

  std::unordered_map<std::string, std::string> sources_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::string, Entry*> byName_;
};

}  // namespace engine
