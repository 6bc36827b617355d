/*
 * Picks the next child by letting the container advance its own index, and leaves the decision to
 * go on to the shared pass logic of the base player.
 */
#include "sound/sequence_container_player.h"

#include "sound/container_tree_element.h"
#include "sound/sequence_container.h"

namespace QVLibraryUnitySound {

std::shared_ptr<ContainerTreeElement> SequenceContainerPlayer::GetAChild(
    const std::shared_ptr<ContainerTreeElement>& element) {
  // Returning here leaves the container's index untouched and keeps a child count of 0 out of the
  // index arithmetic.
  if (!element || !element->hasChildren()) return nullptr;
  auto container = std::dynamic_pointer_cast<SequenceContainer>(element->referenceContainer());
  if (!container) return nullptr;
  int count = static_cast<int>(element->children().size());
  // A mode outside the two cases keeps 0 and so plays the first child without moving the index.
  int index = 0;
  switch (container->GetSequenceMode()) {
    case SequenceMode::Order:
      index = container->OrderIndex(count);
      break;
    case SequenceMode::Reverse:
      index = container->ReverseIndex(count);
      break;
  }
  return ChildAt(element, index);
}

bool SequenceContainerPlayer::IsContinuePlay(const std::shared_ptr<ContainerBase>& base) {
  auto container = std::dynamic_pointer_cast<SequenceContainer>(base);
  // A container of another type, or none, ends the play.
  return container && ContinueInPasses(container->GetPlayMode(), container->mLoopModeBox);
}

}  // namespace QVLibraryUnitySound
