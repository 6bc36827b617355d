/*
 * Copies a tree element through its virtual Clone when it is an audio or event element; other
 * kinds are logged and give null, while a null input gives null silently.
 */
#include "sound/tree_element_extension.h"

#include "sound/audio_tree_element.h"
#include "sound/event_element.h"
#include "sound/sound_log.h"

namespace QVLibraryUnitySound {

std::shared_ptr<TreeElement> TreeElementExtension::GetCloneTreeElement(
    const std::shared_ptr<TreeElement>& element) {
  if (!element) return nullptr;
  if (!dynamic_cast<AudioTreeElement*>(element.get()) && !dynamic_cast<EventElement*>(element.get())) {
    SoundLog::Log("clone 节点无效!", LogTag::SystemLog);
    return nullptr;
  }
  return element->Clone();
}

}  // namespace QVLibraryUnitySound
