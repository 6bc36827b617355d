#pragma once
// A particle setting that is either one constant or a random pick between two constants, drawn
// each time the setting is used (start delay at every play, start lifetime per particle).

namespace engine {

// Numbered so that curve modes can join between the two without renumbering content.
enum class ParticleSystemCurveMode { Constant = 0, TwoConstants = 3 };

struct MinMaxCurve {
  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float constantMin = 0.0f;
  // The constant in the constant mode, the upper end of the range in the other. It is also the
  // setting's multiplier: the two are one stored value.
  float constantMax = 0.0f;

  constexpr MinMaxCurve() = default;
  // Implicit, so that a setting can be given as a plain number.
  constexpr MinMaxCurve(float constant) : constantMax(constant) {}
  constexpr MinMaxCurve(float min, float max)
      : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

  float Constant() const { return constantMax; }
  void SetConstant(float value) { constantMax = value; }
  float Multiplier() const { return constantMax; }
  void SetMultiplier(float value) { constantMax = value; }

  // The smallest and largest value a pick can give.
  float Min() const;
  float Max() const;
  // One pick from the engine's random source (the constant itself in the constant mode).
  float Sample() const;

  template <class V>
  void VisitFields(V& v) {
    v("mode", mode);
    v("constantMin", constantMin);
    v("constantMax", constantMax);
  }
};

}  // namespace engine
