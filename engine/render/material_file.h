#pragma once
// Materials as content assets: a JSON document naming the shader and the property values.
//
//   {"shader": "FoldCloth/Outline", "renderQueue": 3000, "floats": {"_ShadowTop": 0},
//    "colors": {"_Color": [1, 1, 1, 1]}, "vectors": {"baseColor": [0, 0, 0, 1]}, "ints": {}}
//
// The shader is found by name (registered when missing, so that its GLSL program draws it).
// Textures are set by code.

#include <string_view>

namespace engine {

class Material;

class MaterialFile {
 public:
  // A new material (an asset of its own); none, logged with `path`, when the document names no
  // shader or a value has the wrong shape.
  static Material* Decode(std::string_view bytes, std::string_view path);
};

}  // namespace engine
