#pragma once
// One visible child out of a scene object's children: the looks of a toy (a lamp on or off, a box
// open or closed, a plant's growth stages). Steps forward and back with wrap-around, tells a
// listener, and saves the chosen index with the slot's sandbox object.

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "sandbox/i_object_serializable.h"

namespace Sandbox {

class SandboxSlot;

class SwitchActiveChild : public engine::Behaviour, public IObjectSerializable {
 public:
  // The look logically chosen; writing only stores the number.
  int32_t currentIndex = 0;
  // When false, Switch and SwitchLast do nothing (SwitchChild still works).
  bool CanSwitch = true;
  // Raised after every SwitchChild, with currentIndex.
  engine::Event<int32_t> onSwitch;

  bool AutoStart() const { return autoStart; }
  void SetAutoStart(bool on) { autoStart = on; }
  // The number of direct children, read live.
  int32_t childCount() const;

  void Awake() override;
  void Start() override;

  void Switch();
  void SwitchLast();
  // Shows child `index` only and raises onSwitch with currentIndex (not `index`); currentIndex is
  // left as it is. An index outside the children hides every child.
  void SwitchChild(int32_t index);

  // "{slot}_Sandbox.SwitchActiveChild", the slot's scene-object name first.
  std::string SaveKey() const;
  void Serialize() override;
  // Applies a saved index that differs from currentIndex; one outside the children is ignored.
  void Deserialize() override;

  template <class V>
  void VisitFields(V& v) {
    v("currentIndex", currentIndex);
    v("autoStart", autoStart);
    v("CanSwitch", CanSwitch);
  }

 private:
  bool autoStart = true;
  engine::Ref<SandboxSlot> _sandboxSlot;
};

}  // namespace Sandbox
