#pragma once
// Plays the children of a sequence container in order or in reverse, one per pass; in Continue
// mode a pass goes through every child, then the loop settings decide.

#include "sound/other_container_player.h"

namespace QVLibraryUnitySound {

class SequenceContainerPlayer : public OtherContainerPlayer {
 public:
  bool IsContinuePlay(const std::shared_ptr<ContainerBase>& container) override;
  std::shared_ptr<ContainerTreeElement> GetAChild(
      const std::shared_ptr<ContainerTreeElement>& element) override;
};

}  // namespace QVLibraryUnitySound
