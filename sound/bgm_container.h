#pragma once
// A background-music leaf: a sound-effect container that loops forever from its creation.

#include "sound/sound_sfx_container.h"

namespace QVLibraryUnitySound {

class BGMContainer : public SoundSfxContainer {
 public:
  using SoundSfxContainer::Init;
  void Init(ContainerType type) override;
  void InitBGMLoop();
};

}  // namespace QVLibraryUnitySound
