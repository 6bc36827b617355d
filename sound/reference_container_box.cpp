/*
 * Keeps a container's id with copies of its name and type, and looks the element up by id at each
 * request.
 */
#include "sound/reference_container_box.h"

#include "sound/container_tree_element.h"
#include "sound/runtime_reference_container_manager.h"

namespace QVLibraryUnitySound {

void ReferenceContainerBox::ClearReferenceContainerBox() {
  referenceName.clear();
  // A negative id is answered with null without a lookup, whereas 0 is looked up like any other
  // id.
  referenceID = -1;
  containerType = ContainerType::Root;
}

void ReferenceContainerBox::RefreshReferenceContainerBox(
    const std::shared_ptr<ContainerTreeElement>& element) {
  if (!element) {
    ClearReferenceContainerBox();
    return;
  }
  referenceName = element->m_Name;
  referenceID = element->m_ID;
  containerType = element->containerType;
}

std::shared_ptr<ContainerTreeElement> ReferenceContainerBox::GetContainerTreeElement() const {
  if (referenceID < 0) return nullptr;
  return RunTimeReferenceContainerManager::Instance().FindInCacheDic(referenceID);
}

// When the lookup fails, the id is lost too, so a later refresh cannot restore the reference.
void ReferenceContainerBox::RefreshInfo() { RefreshReferenceContainerBox(GetContainerTreeElement()); }

}  // namespace QVLibraryUnitySound
