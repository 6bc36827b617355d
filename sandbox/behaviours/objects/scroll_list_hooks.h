#pragma once
// What the scroll-list behaviour and the adult-doll limit need of parts built in higher folders:
// the in-scene list (an interface its adaptor implements), the doll and pet picker of the page, the
// limit of dolls set by the debug tools, a doll's list origin and a pet's grade. Each is filled by the
// part that owns it; an unset hook gives the neutral answer its comment names.

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

namespace Sandbox {

class SandboxObject;

// The ordered object ids of an in-scene list and its visible cells, as the list's adaptor keeps
// them; the first active one under a list slot is that slot's list.
class ISandboxScrollList {
 public:
  // A cell shown now: its own transform, the node its object stands at and its item's index.
  struct VisibleCell {
    engine::Transform* cell = nullptr;
    engine::Transform* node = nullptr;
    int dataIndex = -1;
  };

  virtual ~ISandboxScrollList() = default;
  virtual const std::vector<std::string>& objectList() const = 0;
  // Nothing when the id is listed already.
  virtual void InsertObjectID(int index, const std::string& objID, bool isInPlace) = 0;
  // Nothing when the id is not listed.
  virtual void RemoveObjectID(const std::string& objID) = 0;
  virtual bool scrollsHorizontally() const = 0;
  // The cells that are active and enabled, in no particular order.
  virtual std::vector<VisibleCell> VisibleCells() const = 0;
  virtual engine::ScrollRect* scrollRect() const = 0;
};

struct ScrollListHooks {
  // The sandbox object of the page's doll and pet picker; unset or none: the page has no picker.
  static inline std::function<SandboxObject*()> npcPicker;
  // The most adult dolls that may stand placed in one scene; unset: 21.
  static inline std::function<int()> npcMaxCount;
  // A doll: marks it as coming from a list.
  static inline std::function<void(SandboxObject& doll, bool fromList)> setIsFromList;
  // A pet: its grade (egg 0, child 1, adult 2); unset: 0.
  static inline std::function<int(SandboxObject& pet)> petGrade;

  static constexpr int kDefaultNpcMaxCount = 21;
  static int NpcMaxCount() { return npcMaxCount ? npcMaxCount() : kDefaultNpcMaxCount; }
  static SandboxObject* NpcPicker() { return npcPicker ? npcPicker() : nullptr; }
};

}  // namespace Sandbox
