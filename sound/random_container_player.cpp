/*
 * Picks the next child by giving the child count to the container's method for its random mode.
 * That method stores the pick in the container, so players of the same container continue one
 * sequence.
 */
#include "sound/random_container_player.h"

#include "sound/container_tree_element.h"
#include "sound/random_container.h"

namespace QVLibraryUnitySound {

std::shared_ptr<ContainerTreeElement> RandomContainerPlayer::GetAChild(
    const std::shared_ptr<ContainerTreeElement>& element) {
  if (!element || !element->hasChildren()) return nullptr;
  auto container = std::dynamic_pointer_cast<RandomContainer>(element->referenceContainer());
  if (!container) return nullptr;
  int count = static_cast<int>(element->children().size());
  // A mode value outside the three cases keeps 0, the first child.
  int index = 0;
  switch (container->GetRandomMode()) {
    case RandomMode::DisableRepeats:
      index = container->RandomNotRepeat(count);
      break;
    case RandomMode::AllowRepeats:
      index = container->RandomRepeat(count);
      break;
    case RandomMode::Order:
      index = container->OrderIndex(count);
      break;
  }
  return ChildAt(element, index);
}

bool RandomContainerPlayer::IsContinuePlay(const std::shared_ptr<ContainerBase>& base) {
  auto container = std::dynamic_pointer_cast<RandomContainer>(base);
  // A container of another type does not continue.
  return container && ContinueInPasses(container->GetPlayMode(), container->mLoopModeBox);
}

}  // namespace QVLibraryUnitySound
