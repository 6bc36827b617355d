#pragma once
// A contributor to the scene's light intensity: the sun and moon or a lamp.

namespace Sandbox {

class IGlobalLightPart {
 public:
  virtual ~IGlobalLightPart() = default;
  // 0 to 1 as a rule.
  virtual float lightIntensity() const = 0;
  // A sun or moon rather than a lamp.
  virtual bool isSunAndMoon() const = 0;
  virtual bool isOn() const = 0;
};

}  // namespace Sandbox
