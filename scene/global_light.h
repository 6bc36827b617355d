#pragma once
// The scene's one light: its intensity from the registered parts (the sun and moon and the
// lamps), turned into the global 2D light colour, and the notice that tells the objects which
// follow the light whenever it is recomputed.
//
// Lamps share `lampIntensityRatio` of the range between the darkest and the brightest scene,
// each a share of one over their number (counting at most ten, and counting lamps that are off
// too); the suns share the rest. With no lamp registered the suns have the whole range.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"

namespace Sandbox {

class IGlobalLightPart;

class GlobalLight : public engine::Behaviour {
 public:
  // The most lamps that split the lamps' share; more lamps still add, up to that share.
  static constexpr int kMaxWeightedLamps = 10;

  // The instance created last.
  static GlobalLight* instance() { return _instance.Get(); }

  float minIntensity = 0.5f;
  float maxIntensity = 1.0f;
  float lampIntensityRatio = 0.5f;
  engine::Color darkColor = engine::Color::White();
  engine::Color brightColor = engine::Color::White();

  // Raised with the new intensity by every UpdateLightIntensity.
  engine::Event<float> onLightIntensityChanged;

  // Appends the part and recomputes the light.
  void AddLight(IGlobalLightPart* part);
  // Removes the part; the light holds until the next update.
  void RemoveLight(IGlobalLightPart* part);
  // Recomputes the intensity, sets the global light colour (keeping its alpha) and raises the
  // notice.
  void UpdateLightIntensity();
  // Computed on every read.
  float lightIntensity() const;

  void Awake() override { _instance = this; }

  template <class V>
  void VisitFields(V& v) {
    v("minIntensity", minIntensity);
    v("maxIntensity", maxIntensity);
    v("lampIntensityRatio", lampIntensityRatio);
    v("darkColor", darkColor);
    v("brightColor", brightColor);
  }

 private:
  std::vector<IGlobalLightPart*> _parts;
  static inline engine::Ref<GlobalLight> _instance;
};

}  // namespace Sandbox
