/*
 * Walks the element's children in list order and starts those that are container elements;
 * EndOfStart runs even when there is no element or no child to start.
 */
#include "sound/blend_container_player.h"

#include "sound/container_tree_element.h"

namespace QVLibraryUnitySound {

void BlendContainerPlayer::PlayContainer() {
  starting_ = true;
  if (mElement) {
    for (const std::shared_ptr<TreeElement>& child : mElement->children())
      if (auto element = std::dynamic_pointer_cast<ContainerTreeElement>(child)) StartChild(element);
  }
  EndOfStart();
}

}  // namespace QVLibraryUnitySound
