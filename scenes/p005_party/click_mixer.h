#pragma once
// The stage mixer: one button per stage look (its first child lit while it is the current look,
// its second otherwise) and a button that switches the spectrum visualiser on and off. A look
// button switches the stage and tells the scene through StageChangedCommand; the look is saved.

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

class AudioMapDataHandler;
class ChangeStage;

namespace Sandbox {
class SandboxSlot;
}

class ClickMixer : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kTypeName = "ClickMixer";
  static constexpr const char* kStageName = "Stage_P005";

  // Settings of the template.
  std::vector<engine::Ref<engine::GameObject>> Buttons;
  engine::Ref<Sandbox::SandboxSlot> Down;
  engine::Ref<AudioMapDataHandler> curmesh;

  engine::Ref<ChangeStage> _ChangeStage;
  bool CanClick = true;
  int32_t CurrentIndex = 0;

  // Shows look `index` (from 0) on the buttons and on the stage; ignored during a switch.
  void SwitchStage(int index);
  // A tap on a look button, by the button's position among its siblings.
  void OnButton(int siblingIndex);

  void Start() override;
  void OnDestroy() override;
  void Serialize() override;
  void Deserialize() override;

  template <class V>
  void VisitFields(V& v) {
    v("Buttons", Buttons);
    v("Down", Down);
    v("curmesh", curmesh);
  }

 private:
  std::vector<std::pair<engine::Ref<Sandbox::SandboxSlot>, int>> _listeners;
};
