/*
 * Reads an element's child list without creating it, a missing one showing as a shared empty list;
 * the mutable accessor creates it.
 */
#include "sound/tree_element.h"

namespace QVLibraryUnitySound {

const std::vector<std::shared_ptr<TreeElement>>& TreeElement::children() const {
  static const std::vector<std::shared_ptr<TreeElement>> kNone;
  return m_Children ? *m_Children : kNone;
}

std::vector<std::shared_ptr<TreeElement>>& TreeElement::MutableChildren() {
  if (!m_Children) m_Children.emplace();
  return *m_Children;
}

}  // namespace QVLibraryUnitySound
