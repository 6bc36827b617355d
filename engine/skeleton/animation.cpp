/*
 * Poses a skeleton from keyed timelines. Animation::Apply folds the time into the loop and passes
 * it to its timelines in stored order; each looks up the keys around that time and writes to a
 * bone, slot, constraint, draw order or event list. Blended values move from the skeleton's
 * present value towards the key's by alpha, so a result below full weight depends on the pose
 * already there. Attachments and draw order cannot be blended and switch at any weight.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/skeleton.h"

namespace engine {

namespace {

// Brings an angle into -180 up to but not including 180: 350 becomes 530, then 170, then -10. fmod
// keeps the sign of its input, hence the correction for negatives.
float WrapDegrees(float angle) {
  angle = std::fmod(angle + 180.0f, 360.0f);
  if (angle < 0) angle += 360.0f;
  return angle - 180.0f;
}

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

// The index of the last key at or before `time`, or -1 before the first key.
template <class Keys>
int KeyBefore(const Keys& keys, float time) {
  // Needs keys sorted by time. Of several keys at the same time the last one wins.
  auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                [](float t, const auto& key) { return t < key.time; });
  return static_cast<int>(after - keys.begin()) - 1;
}

}  // namespace

float KeyCurve::Apply(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (kind) {
    case Kind::Linear:
      return t;
    case Kind::Stepped:
      // Holds the earlier key's value for the whole span; the jump comes when the next key's time
      // is reached and that key becomes the earlier one.
      return 0.0f;
    case Kind::Bezier:
      break;
  }
  // Find the curve parameter whose x is t (x grows with the parameter for 0 <= cx <= 1), then its y.
  auto coord = [](float p1, float p2, float s) {
    const float inv = 1.0f - s;
    return 3 * inv * inv * s * p1 + 3 * inv * s * s * p2 + s * s * s;
  };
  float lo = 0.0f, hi = 1.0f, s = t;
  // Each pass halves the interval, so 20 passes pin the parameter down to about a millionth.
  for (int i = 0; i < 20; ++i) {
    s = (lo + hi) * 0.5f;
    if (coord(cx1, cx2, s) < t)
      lo = s;
    else
      hi = s;
  }
  return coord(cy1, cy2, (lo + hi) * 0.5f);
}

// Returns false, leaving `out` untouched, only when there are no keys. Times outside the keys hold
// the first or the last key's values.
template <int N>
bool CurveKeys<N>::Sample(float time, std::array<float, N>& out, bool angular) const {
  if (keys.empty()) return false;
  const int i = KeyBefore(keys, time);
  if (i < 0) {
    out = keys.front().values;
    return true;
  }
  if (i + 1 >= static_cast<int>(keys.size())) {
    out = keys.back().values;
    return true;
  }
  const Key& a = keys[static_cast<size_t>(i)];
  const Key& b = keys[static_cast<size_t>(i) + 1];
  const float span = b.time - a.time;
  const float t = a.curve.Apply(span > 0 ? (time - a.time) / span : 1.0f);
  for (int k = 0; k < N; ++k) {
    // Only the first component can be an angle. From 170 to -170 the plain difference is -340;
    // wrapped it is 20, so the turn takes the short way round.
    const float delta = angular && k == 0 ? WrapDegrees(b.values[k] - a.values[k]) : b.values[k] - a.values[k];
    out[static_cast<size_t>(k)] = a.values[static_cast<size_t>(k)] + delta * t;
  }
  return true;
}

// The body of Sample is in this source file, so each key width used elsewhere has to be
// instantiated here.
template struct CurveKeys<2>;
template struct CurveKeys<4>;

void BoneTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<SkeletonEvent>*, float alpha) const {
  std::array<float, 2> v{};
  if (!keys.Sample(time, v, property == Property::Rotate)) return;
  Bone& bone = *skeleton.bones()[static_cast<size_t>(this->bone)];
  const BoneData& setup = bone.data();
  switch (property) {
    case Property::Rotate:
      // Rotation, translation and shear keys are offsets from the setup pose; scale keys are
      // factors of it. With setup 10, key 30, a current rotation of 0 and alpha 0.5, the bone
      // turns by 20.
      bone.rotation += WrapDegrees(setup.rotation + v[0] - bone.rotation) * alpha;
      break;
    case Property::Translate:
      bone.x = Lerp(bone.x, setup.x + v[0], alpha);
      bone.y = Lerp(bone.y, setup.y + v[1], alpha);
      break;
    case Property::Scale:
      bone.scaleX = Lerp(bone.scaleX, setup.scaleX * v[0], alpha);
      bone.scaleY = Lerp(bone.scaleY, setup.scaleY * v[1], alpha);
      break;
    case Property::Shear:
      bone.shearX = Lerp(bone.shearX, setup.shearX + v[0], alpha);
      bone.shearY = Lerp(bone.shearY, setup.shearY + v[1], alpha);
      break;
  }
}

void SlotColorTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<SkeletonEvent>*, float alpha) const {
  std::array<float, 4> v{};
  if (!keys.Sample(time, v)) return;
  Slot& s = *skeleton.slots()[static_cast<size_t>(slot)];
  s.color = Color::LerpUnclamped(s.color, Color(v[0], v[1], v[2], v[3]), alpha);
}

void AttachmentTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<SkeletonEvent>*, float) const {
  const int i = KeyBefore(keys, time);
  // Before the first key the slot keeps what it shows, unlike the sampled timelines, which hold
  // their first key. A key without a name empties the slot.
  if (i < 0) return;
  Slot& s = *skeleton.slots()[static_cast<size_t>(slot)];
  const Key& key = keys[static_cast<size_t>(i)];
  s.SetAttachment(key.name ? skeleton.GetAttachment(slot, *key.name) : nullptr);
}

void DeformTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<SkeletonEvent>*, float alpha) const {
  if (keys.empty()) return;
  Slot& s = *skeleton.slots()[static_cast<size_t>(slot)];
  const Attachment* shown = s.attachment();
  // Depends on what the slot shows at this moment, so an attachment timeline earlier in the list
  // decides whether this one applies.
  if (!shown || shown->type() != AttachmentType::Mesh ||
      !static_cast<const MeshAttachment*>(shown)->ApplyDeform(attachment))
    return;
  // The first key sets the count for the rest, so each key must hold at least that many offsets. A
  // buffer of another size restarts from zeros.
  const size_t count = keys.front().offsets.size();
  if (s.deform.size() != count) s.deform.assign(count, 0.0f);
  int i = KeyBefore(keys, time);
  if (i < 0) i = 0;
  const Key& a = keys[static_cast<size_t>(i)];
  const Key* b = i + 1 < static_cast<int>(keys.size()) ? &keys[static_cast<size_t>(i) + 1] : nullptr;
  float t = 0;
  if (b && time > a.time) {
    const float span = b->time - a.time;
    t = a.curve.Apply(span > 0 ? (time - a.time) / span : 1.0f);
  }
  for (size_t k = 0; k < count; ++k) {
    const float target = b ? Lerp(a.offsets[k], b->offsets[k], t) : a.offsets[k];
    s.deform[k] = Lerp(s.deform[k], target, alpha);
  }
}

void DrawOrderTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<SkeletonEvent>*, float) const {
  const int i = KeyBefore(keys, time);
  if (i < 0) return;
  const Key& key = keys[static_cast<size_t>(i)];
  std::vector<Slot*>& order = skeleton.drawOrder();
  const auto& slots = skeleton.slots();
  // An empty key restores the order of the skeleton's slots; otherwise entry k is the index of the
  // slot drawn at place k.
  if (key.drawOrder.empty()) {
    for (size_t k = 0; k < slots.size(); ++k) order[k] = slots[k].get();
    return;
  }
  for (size_t k = 0; k < key.drawOrder.size() && k < order.size(); ++k)
    order[k] = slots[static_cast<size_t>(key.drawOrder[k])].get();
}

void EventTimeline::Apply(Skeleton&, float lastTime, float time, std::vector<SkeletonEvent>* events, float) const {
  if (!events) return;
  auto fire = [&](float from, float to, bool includeFrom) {
    for (const SkeletonEvent& e : keys)
      if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) events->push_back(e);
  };
  if (lastTime > time) {
    // The loop wrapped: the rest of the last run, then the start of this one.
    fire(lastTime, Duration(), false);
    fire(0.0f, time, true);
  } else {
    // The start is left out and the end included, so an event that falls on the border of two
    // steps fires once.
    fire(lastTime, time, false);
  }
}

void IkConstraintTimeline::Apply(Skeleton& skeleton, float, float time, std::vector<SkeletonEvent>*,
                                 float alpha) const {
  std::array<float, 2> v{};
  if (!keys.Sample(time, v)) return;
  IkConstraint& c = *skeleton.ikConstraints()[static_cast<size_t>(constraint)];
  c.mix = Lerp(c.mix, v[0], alpha);
  // The bend of the keys before the time holds; it cannot be blended.
  const int i = KeyBefore(keys.keys, time);
  const auto& key = keys.keys[static_cast<size_t>(std::max(i, 0))];
  // The direction switches only at half weight or more. Sample has returned true by here, so there
  // is a first key to fall back on.
  if (alpha >= 0.5f) c.bendDirection = key.values[1] < 0 ? -1 : 1;
}

void Animation::Apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<SkeletonEvent>* events,
                      float alpha) const {
  if (loop && duration > 0) {
    time = std::fmod(time, duration);
    // A negative last time is kept, so that events at 0 fire on the first step: with a duration of
    // 1, folding -1 would give zero, and `from` itself is excluded.
    if (lastTime > 0) lastTime = std::fmod(lastTime, duration);
  }
  for (const auto& timeline : timelines) timeline->Apply(skeleton, lastTime, time, events, alpha);
}

}  // namespace engine
