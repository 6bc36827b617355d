#pragma once
// A skeleton animation: timelines of keys that pose bones, switch and colour slots, deform meshes,
// reorder slots, move IK constraints and fire events. Applying an animation at a time poses the
// skeleton; `alpha` blends the keyed pose over what the skeleton holds (1: the keyed pose alone).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class Skeleton;
class MeshAttachment;
struct EventData;

// An event fired by an animation's event timeline.
struct SkeletonEvent {
  const EventData* data = nullptr;
  float time = 0;
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue;
};

// How a key eases to the next: linear, stepped (holds until the next key) or a cubic bezier
// through (0, 0), (cx1, cy1), (cx2, cy2), (1, 1).
struct KeyCurve {
  enum class Kind { Linear, Stepped, Bezier } kind = Kind::Linear;
  float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
  // The eased fraction for `t` in [0, 1].
  float Apply(float t) const;
};

class Timeline {
 public:
  virtual ~Timeline() = default;
  // Poses `skeleton` for `time`; events between `lastTime` (excluded) and `time` (included) go to
  // `events` when it is not null.
  virtual void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events,
                     float alpha) const = 0;
  virtual float Duration() const = 0;
};

// Keys of `N` floats with curves between them (bone rotate: 1; translate, scale, shear: 2;
// colour: 4; IK: mix and bend).
template <int N>
struct CurveKeys {
  struct Key {
    float time = 0;
    std::array<float, N> values{};
    KeyCurve curve;
  };
  std::vector<Key> keys;
  // The values at `time` (the first key's before it, the last's after it); false without keys.
  // With `angular`, values[0] turns the short way between keys (degrees).
  bool Sample(float time, std::array<float, N>& out, bool angular = false) const;
  float Duration() const { return keys.empty() ? 0 : keys.back().time; }
};

class BoneTimeline final : public Timeline {
 public:
  enum class Property { Rotate, Translate, Scale, Shear };
  int bone = 0;
  Property property = Property::Rotate;
  CurveKeys<2> keys;  // rotate keeps its angle in values[0]

  void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events,
             float alpha) const override;
  float Duration() const override { return keys.Duration(); }
};

class SlotColorTimeline final : public Timeline {
 public:
  int slot = 0;
  CurveKeys<4> keys;
  void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events,
             float alpha) const override;
  float Duration() const override { return keys.Duration(); }
};

class AttachmentTimeline final : public Timeline {
 public:
  struct Key {
    float time = 0;
    std::optional<std::string> name;  // none: the slot shows nothing
  };
  int slot = 0;
  std::vector<Key> keys;
  void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events,
             float alpha) const override;
  float Duration() const override { return keys.empty() ? 0 : keys.back().time; }
};

class DeformTimeline final : public Timeline {
 public:
  struct Key {
    float time = 0;
    std::vector<float> offsets;  // per vertex value of the attachment (x, y or weighted x, y)
    KeyCurve curve;
  };
  int slot = 0;
  std::string skin;
  std::string attachmentName;
  // The mesh the keys were made for, bound when the document is read.
  const MeshAttachment* attachment = nullptr;
  std::vector<Key> keys;
  void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events,
             float alpha) const override;
  float Duration() const override { return keys.empty() ? 0 : keys.back().time; }
};

class DrawOrderTimeline final : public Timeline {
 public:
  struct Key {
    float time = 0;
    std::vector<int> drawOrder;  // slot indices in drawing order; empty: the setup order
  };
  std::vector<Key> keys;
  void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events,
             float alpha) const override;
  float Duration() const override { return keys.empty() ? 0 : keys.back().time; }
};

class EventTimeline final : public Timeline {
 public:
  std::vector<SkeletonEvent> keys;  // by time
  void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events,
             float alpha) const override;
  float Duration() const override { return keys.empty() ? 0 : keys.back().time; }
};

class IkConstraintTimeline final : public Timeline {
 public:
  int constraint = 0;
  CurveKeys<2> keys;  // mix, bend direction
  void Apply(Skeleton& skeleton, float lastTime, float time, std::vector<SkeletonEvent>* events,
             float alpha) const override;
  float Duration() const override { return keys.Duration(); }
};

class Animation {
 public:
  std::string name;
  float duration = 0;
  std::vector<std::unique_ptr<Timeline>> timelines;

  // Poses the skeleton at `time` (wrapped into the animation when `loop`); events after `lastTime`
  // up to `time` are collected, a loop's wrap included.
  void Apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<SkeletonEvent>* events,
             float alpha) const;
};

}  // namespace engine
