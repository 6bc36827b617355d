#pragma once
// One cell of an in-scene list. When shown for an item it registers its content build with the
// list's lazy queue; the build brings the item's object to life from its saved record when it is
// not live, puts it into the list slot and either lets it follow the cell at once or sends it
// travelling there, 0.5 world units a frame. Recycled, the cell destroys the object while the id is
// still listed: only cells in view hold live objects.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scroll/recycling_list_cell.h"

namespace engine {
class Transform;
}

namespace Sandbox {

class SandboxObject;
class SandboxScrollListAdaptor;
class SandboxScrollListArgs;
struct SandboxScrollListItemData;

class SandboxScrollListItem : public engine::RecyclingListCell {
 public:
  // World units an object travels towards its cell per frame.
  static constexpr float kTravelPerFrame = 0.5f;

  engine::Transform* nodeTrans() const { return _nodeTrans.Get(); }
  SandboxObject* follower() const { return _follower.Get(); }
  void SetFollower(SandboxObject* obj) { _follower = obj; }
  SandboxScrollListAdaptor* adaptor() const { return _adaptor.Get(); }
  SandboxScrollListArgs* listArgs() const { return _listArgs.Get(); }

  // Puts the follower on the node: node position + offset × the follower's world x-scale.
  void UpdateFollowerPosition();
  // The component T on the cell's object, added when missing.
  template <class T>
  T* GetTrigger() {
    return gameObject()->GetOrAddComponent<T>();
  }
  // Builds the cell's content now (the lazy queue calls it).
  void UpdateContent();

  // The cell width of an object when the list sizes cells by their objects.
  static float MeasuredWidth(const SandboxObject& obj, bool verticalList);
  // The object's offset from the node.
  engine::Vector2 GetOffset(const SandboxObject& obj) const;

  void OnCreated() override;
  void Refresh(bool isRefresh) override;
  void OnRecycled() override;
  void Update() override;
  void LateUpdate() override;

 private:
  SandboxScrollListItemData* ItemData() const;
  void MoveToItem(SandboxObject* obj);
  void StepTravel();
  void SizeCell(const SandboxObject& obj);

  engine::Ref<engine::Transform> _nodeTrans;
  engine::Ref<SandboxScrollListAdaptor> _adaptor;
  engine::Ref<SandboxScrollListArgs> _listArgs;
  engine::Ref<SandboxObject> _follower;
  // The object travelling to this cell and the item it travels for.
  engine::Ref<SandboxObject> _traveller;
  std::shared_ptr<SandboxScrollListItemData> _travelItem;
  bool _travelling = false;
};

}  // namespace Sandbox
