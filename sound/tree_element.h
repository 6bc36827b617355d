#pragma once
// The base of every element of the sound library's trees (containers, mixers, events). A tree is
// stored as a flat list in depth-first order with each element's depth; the parent and child links
// are rebuilt from the depths after loading (TreeElementUtility).

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QVLibraryUnitySound {

// Flags of the authoring tool's tree view.
struct SearchData {
  bool isSearched = false;
  bool isShowAllChildren = false;
  bool isShowSelfNotSearch = false;
};

class TreeElement {
 public:
  TreeElement() = default;
  TreeElement(std::string name, int depth, int id) : m_ID(id), m_Name(std::move(name)), m_Depth(depth) {}
  virtual ~TreeElement() = default;

  int m_ID = 0;
  std::string m_Name;  // also the asset name of the referenced container or event
  int m_Depth = 0;     // -1 for a hidden root
  std::string mIconName;
  int _searchChildCount = 0;
  SearchData searchData;

  int id() const { return m_ID; }
  const std::string& name() const { return m_Name; }
  int depth() const { return m_Depth; }
  std::shared_ptr<TreeElement> parent() const { return m_Parent.lock(); }
  void SetParent(const std::shared_ptr<TreeElement>& parent) { m_Parent = parent; }
  // Empty for a leaf.
  const std::vector<std::shared_ptr<TreeElement>>& children() const;
  bool HasChildList() const { return m_Children.has_value(); }
  // The child list, created when missing.
  std::vector<std::shared_ptr<TreeElement>>& MutableChildren();
  void ClearChildren() { m_Children.reset(); }
  bool hasChildren() const { return m_Children && !m_Children->empty(); }
  const std::string& IconName() const { return mIconName; }
  int SearchChildCount() const { return _searchChildCount; }

  // A copy without links; none for a kind that has no copy.
  virtual std::shared_ptr<TreeElement> Clone() const { return nullptr; }

  template <class V>
  void VisitFields(V& v) {
    v("m_ID", m_ID);
    v("m_Name", m_Name);
    v("m_Depth", m_Depth);
    v("mIconName", mIconName);
  }

 private:
  // The parent owns its children; a child only watches its parent.
  std::weak_ptr<TreeElement> m_Parent;
  std::optional<std::vector<std::shared_ptr<TreeElement>>> m_Children;
};

}  // namespace QVLibraryUnitySound
