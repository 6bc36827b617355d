/*
 * Keeps a colour as four floats for arithmetic and converts it to and from four bytes. The
 * operators treat alpha like the other channels and do not clamp, so a sum may leave [0, 1]. The
 * range is enforced on conversion to Color32, whose bytes ToColor divides by 255 to return to
 * floats.
 */
#pragma once
// A linear RGBA colour of floats in [0, 1], and its 8-bit form Color32.

#include <cstdint>

#include "engine/math/vector4.h"

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  // The default is fully transparent black (alpha 0), whereas giving three channels to the next
  // constructor yields an opaque colour.
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color Yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

  static Color Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }
  // A t outside [0, 1] extrapolates: red from 0 to 0.5 at t = 2 gives 1. Lerp clamps t first and
  // so stays between its ends.
  static Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // The weights add up to 1, so equal channels give back their own value; alpha is ignored.
  float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
  float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  Vector4 ToVector4() const { return {r, g, b, a}; }

  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  // Equal up to the engine's vector tolerance.
  bool operator==(const Color& o) const { return ToVector4() == o.ToVector4(); }
  bool operator!=(const Color& o) const { return !(*this == o); }

  template <class V>
  void VisitFields(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

inline Color operator*(float s, const Color& c) { return c * s; }

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Each channel clamped to [0, 1], scaled to 255 and rounded.
  explicit Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  // Compares the bytes exactly, unlike the tolerant comparison of Color.
  bool operator==(const Color32&) const = default;

  template <class V>
  void VisitFields(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }

 private:
  // Clamping comes before the cast because converting a float outside the range of uint8_t is
  // undefined. Halves go to the even neighbour: 0.5 becomes 127.5 and then 128.
  static uint8_t ToByte(float f) { return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f)); }
};

}  // namespace engine
