#pragma once
// A grouping container. Groups its children under one mixer; plays nothing itself.

#include "sound/container_base.h"

namespace QVLibraryUnitySound {

class MixerContainer : public ContainerBase {
 public:
  using ContainerBase::Init;
};

}  // namespace QVLibraryUnitySound
