#pragma once
// Plays one child of a random container per pass, picked by the container's random mode; in
// Continue mode it goes on until every child has played, then asks the loop settings.

#include "sound/other_container_player.h"

namespace QVLibraryUnitySound {

class RandomContainerPlayer : public OtherContainerPlayer {
 public:
  bool IsContinuePlay(const std::shared_ptr<ContainerBase>& container) override;
  std::shared_ptr<ContainerTreeElement> GetAChild(
      const std::shared_ptr<ContainerTreeElement>& element) override;
};

}  // namespace QVLibraryUnitySound
