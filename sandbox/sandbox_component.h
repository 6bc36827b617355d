#pragma once
// What sandbox objects and slots share: a drawing order tied to depth (order = -1000 x local z),
// the local transform as it was at creation, 2D accessors of the local transform, and a set of
// interaction locks.

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class SortingGroup;
}

namespace Sandbox {

// Keys that keep the child from touching a component. A key is an engine object (as a rule the
// component that locks); a destroyed key no longer locks.
class InteractiveLockers {
 public:
  // Adding a key twice keeps one.
  void Add(const engine::Object* key);
  void Remove(const engine::Object* key);
  bool Contains(const engine::Object* key) const;
  // True when some key is still present.
  bool AnyPresent() const;
  // The keys added and not removed, destroyed ones included.
  size_t Count() const { return keys_.size(); }

 private:
  std::vector<engine::ObjectHandle> keys_;
};

class SandboxComponent : public SandboxMonoBehaviour {
 public:
  int32_t order() const { return _order; }
  // Stores the order, gives it to the sorting group when there is one and puts the local z at
  // order / -1000.
  void SetOrder(int32_t value);
  // The group that receives the order; the base has none.
  virtual engine::SortingGroup* sortingGroup();

  float initialLocalEulerAngles() const { return _initialLocalEulerAngles; }
  engine::Vector2 initialLocalScale() const { return _initialLocalScale; }
  engine::Vector2 initialLocalPosition() const { return _initialLocalPosition; }

  // The local rotation about the view axis in degrees; the setter keeps x and y.
  float localEulerAngles() const;
  void SetLocalEulerAngles(float degrees);
  // x and y of the local scale; the setter keeps z.
  engine::Vector2 localScale() const;
  void SetLocalScale(engine::Vector2 scale);
  // x as it is and y rounded half up to 3 decimals in single precision; the setter keeps z.
  engine::Vector2 localPosition() const;
  void SetLocalPosition(engine::Vector2 position);
  // Through the parent's transform (the input itself without a parent).
  engine::Vector2 TransformPoint(engine::Vector2 localPosition) const;
  engine::Vector2 InverseTransformPoint(engine::Vector2 worldPosition) const;

  InteractiveLockers& interactiveLockers() { return _interactiveLockers; }
  const InteractiveLockers& interactiveLockers() const { return _interactiveLockers; }
  // True while no present key locks the component.
  virtual bool Interactive() const;

  // Creation: the order from the local z (decimal of 7 digits x 1000, cut toward zero, negated),
  // then the initial transform.
  void Awake() override;
  void Start() override {}
  void OnDestroy() override {}

 private:
  int32_t _order = 0;
  float _initialLocalEulerAngles = 0.0f;
  engine::Vector2 _initialLocalScale;
  engine::Vector2 _initialLocalPosition;
  InteractiveLockers _interactiveLockers;
};

}  // namespace Sandbox
