#pragma once
// Plays every child of a blend container at once, without delay or selection, and ends when all
// of them have ended.

#include "sound/other_container_player.h"

namespace QVLibraryUnitySound {

class BlendContainerPlayer : public OtherContainerPlayer {
 public:
  void PlayContainer() override;
  bool IsContinuePlay(const std::shared_ptr<ContainerBase>&) override { return false; }
};

}  // namespace QVLibraryUnitySound
