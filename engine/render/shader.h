#pragma once
// A shader is a C++ fragment function with a name: for each target pixel it gets the texture
// coordinates, the colour already there and the material, and answers the colour to store.
// Shaders are registered by name at start-up and found again with Shader::Find.
//
//   engine::Shader::Register("Painter/Tint", [](const engine::FragmentInput& in) {
//     return in.SampleMain() * in.material->GetColor();
//   });

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {

class Material;

// What a fragment function sees for one target pixel.
struct FragmentInput {
  Vector2 uv;         // texture coordinates on the drawn quad, (0, 0) at its lower left
  Vector2 pixel;      // the centre of the target pixel, in target pixels
  Color destination;  // the target's colour there, for blending
  const Material* material = nullptr;

  // A texture property of the material read at `uv` (clear when it has none).
  Color Sample(std::string_view property) const;
  Color Sample(int propertyId) const;
  Color SampleMain() const;
};

using FragmentFunction = std::function<Color(const FragmentInput&)>;

class Shader : public Object {
 public:
  // A shader without a function copies the main texture.
  Shader(std::string_view name, FragmentFunction fragment);

  // Registers the shader of that name (replacing an earlier one) for the rest of the run.
  static Shader* Register(std::string_view name, FragmentFunction fragment);
  // The registered shader of that name, or nullptr.
  static Shader* Find(std::string_view name);

  // The number that stands for a property name in every material; the same name always gives the
  // same number during a run.
  static int PropertyToID(std::string_view name);

  Color Shade(const FragmentInput& input) const;

  // An integer every program reads for an Int property that its material does not set.
  static void SetGlobalInt(int propertyId, int value);
  static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
  static int GetGlobalInt(int propertyId);
  static bool HasGlobalInt(int propertyId);

 private:
  FragmentFunction fragment_;
};

}  // namespace engine
