#pragma once
// Tweens of a material's named float or colour, made in one call. They target the material
// (Tweens::KillTarget(material) kills them) and stop, killed without completing, once the material
// is destroyed; a missing material is logged and answers an empty handle. Give the tween an id to
// find it again: the drink level of a cup is tweened as "_Progress" + the cup's id.

#include <string>

#include "engine/math/color.h"
#include "engine/tween/tween.h"

namespace engine {

class Material;

// From the float's value when the tween starts to `end`.
Tween DOFloat(Material* material, const std::string& name, float end, float duration);
// From the colour's value when the tween starts to `end`, all four channels.
Tween DOColor(Material* material, const std::string& name, const Color& end, float duration);

}  // namespace engine
