#pragma once
// The party speaker: a tap switches the stage music on or off through ClickAcousticsComand; its
// picture follows the stage look, which it hears through StageChangedEvent and saves.

#include <cstdint>

#include "engine/arch/i_unregister.h"
#include "engine/core/ref.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

struct StageChangedEvent;

namespace QVLibraryUnityDynamicTexture {
class DynamicTextureHolder;
}

namespace Sandbox {
class SandboxSlot;
}

class CustomActionClickAcoustics : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kTypeName = "CustomActionClickAcoustics";

  // Settings of the template.
  engine::Ref<QVLibraryUnityDynamicTexture::DynamicTextureHolder> sprite;
  engine::Ref<Sandbox::SandboxSlot> m_slot;

  int32_t CurrentIndex() const { return currentIndex; }
  // Shows the picture of look `value` (from 0) and saves the speaker.
  void SetCurrentIndex(int32_t value);
  void OnStageChanged(const StageChangedEvent& e);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Serialize() override;
  void Deserialize() override;

  template <class V>
  void VisitFields(V& v) {
    v("sprite", sprite);
    v("m_slot", m_slot);
  }

 private:
  int32_t currentIndex = 0;
  engine::arch::IUnRegister _stageChanged;
  int _listener = -1;
};
