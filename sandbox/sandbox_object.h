#pragma once
// The component that makes a scene object a sandbox object: something the child drags, drops into
// slots and leaves in the scene, saved per scene. It holds the object's identity as content, its
// slots, the slot holding it, the behaviours it takes part in, its behaviour settings and its
// saved record; it registers with the object system while it lives, fans saving and restoring out
// to every self-saving component on it and its slots, and measures its main slot.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/sorting_group.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_renderer_clipper.h"
#include "sandbox/sandbox_component.h"
#include "sandbox/sandbox_object_configs.h"
#include "state/sandbox_records.h"

namespace Sandbox {

class SandboxBehaviour;
class SandboxSlot;

class SandboxObject : public SandboxComponent, public IObjectSerializable, public IRendererClipper {
 public:
  static constexpr std::string_view s_isFlipMainSlotKey = "IsFlipMainSlot";

  // A new record with empty SlotObjects and ExtraDatas lists and an empty holder slot.
  SandboxObject();

  const std::string& variety() const { return _variety; }
  void SetVariety(std::string_view variety) { _variety = variety; }
  const std::string& subvariety() const { return _subvariety; }
  void SetSubvariety(std::string_view subvariety) { _subvariety = subvariety; }
  int32_t varietyNumber() const { return _varietyNumber; }
  void SetVarietyNumber(int32_t number) { _varietyNumber = number; }
  const std::string& path() const { return _path; }
  void SetPath(std::string_view path) { _path = path; }
  bool serializable() const { return _serializable; }
  bool isSortByLocalY() const { return _isSortByLocalY; }
  bool isLightIntensityObject() const { return _isLightIntensityObject; }
  // Set at the end of the start hook.
  bool isLoaded() const { return _isLoaded; }
  SandboxSlot* mainSlot() const { return _mainSlot.Get(); }
  int32_t dragIndex() const { return _dragIndex; }
  void SetDragIndex(int32_t index) { _dragIndex = index; }
  // The slot of another object that holds this one; kept by the slots.
  SandboxSlot* belongSlot() const { return _belongSlot.Get(); }
  void SetBelongSlot(SandboxSlot* slot);
  // The behaviour most recently started with this object as giver, and the one before it.
  const std::shared_ptr<Sandbox::SandboxBehaviour>& currentBehaviour() const { return _currentBehaviour; }
  void SetCurrentBehaviour(std::shared_ptr<Sandbox::SandboxBehaviour> behaviour) {
    _currentBehaviour = std::move(behaviour);
  }
  const std::shared_ptr<Sandbox::SandboxBehaviour>& lastBehaviour() const { return _lastBehaviour; }
  void SetLastBehaviour(std::shared_ptr<Sandbox::SandboxBehaviour> behaviour) {
    _lastBehaviour = std::move(behaviour);
  }
  bool isReset() const { return _isReset; }
  void SetIsReset(bool reset) { _isReset = reset; }
  bool recoverOnReset() const { return _recoverOnReset; }
  void SetRecoverOnReset(bool recover) { _recoverOnReset = recover; }
  // Position (0, 0) and the size of the main slot's event-collider bounds, and where the object's
  // origin lay in them (0..1 per axis when inside); the same for the bounds grown by the main
  // slot's other colliders.
  const engine::Rect& initialMainSlotRect() const { return _initialMainSlotRect; }
  const engine::Rect& initialMainSlotExtraRect() const { return _initialMainSlotExtraRect; }
  engine::Vector2 initialMainSlotAnchor() const { return _initialMainSlotAnchor; }
  engine::Vector2 initialMainSlotExtraAnchor() const { return _initialMainSlotExtraAnchor; }
  SandboxObjectConfigs& configs() { return _configs; }
  const SandboxObjectConfigs& configs() const { return _configs; }
  // The object's saved record; it lives as long as the object and is never replaced.
  Sandbox::SandboxObjectDataT& objectSerializeInfo() const { return *_objectSerializeInfo; }
  const Sandbox::SandboxObjectDataPtr& objectSerializeInfoPtr() const { return _objectSerializeInfo; }

  // The slots in the order they registered.
  const std::vector<engine::Ref<SandboxSlot>>& slots() const { return _slots; }
  // The main slot is mirrored horizontally: its local scale x is -|x| when set, |x| when not.
  bool isFlipMainSlot() const { return _isFlipMainSlot; }
  void SetIsFlipMainSlot(bool flip);
  // The outermost holder; the object itself when it sits in no slot. A holder chain that comes
  // back on itself ends at the last object before the repeat.
  SandboxObject* rootBelongObj() const;
  // The first 2D collider on the object's own scene object.
  engine::Collider2D* territoryCollider() const;
  // The object's sorting group, found or added on first use.
  engine::SortingGroup* sortingGroup() override;
  // Registers the object with the clipping manager on the first read; whether it lies within the
  // clip rectangle.
  bool clipValid();

  // Raised by the object's slots when an object enters or leaves one of them.
  engine::Event<SandboxSlot*, SandboxObject*> onSlotAddObject;
  engine::Event<SandboxSlot*, SandboxObject*> onSlotRemoveObject;
  // When set and returning false, a click (a drag) on the object's slots is ignored.
  std::function<bool()> clickPredicate;
  std::function<bool()> dragPredicate;
  // Raised after UpdateSerializeInfo.
  engine::Event<> onUpdateSerializeInfo;

  // The first slot whose scene object has exactly this name.
  SandboxSlot* FindSlot(std::string_view slotName) const;
  // Called by each slot at its creation; the main slot is measured when it attaches.
  void AddSlot(SandboxSlot* slot);
  void RemoveSlot(SandboxSlot* slot);
  // Measures the main slot again; nothing changes when it has no event collider.
  void RefreshMainSlotInitialData();
  // The lowest object under a horizontal line as wide as the main slot at `worldPosition`,
  // cast again from each newly found object's bottom; `lowest` when nothing lies lower.
  SandboxObject* GetObstacleAvoidanceObject(engine::Vector2 worldPosition, SandboxObject* lowest);
  // The main slot's event-collider bounds grown to hold those of every slot that has one.
  engine::Bounds GetSlotCollidersBounds();
  bool Interactive() const override;
  // Copies the record into the object's own (path, varieties and the serializable flag stay the
  // object's), then raises onUpdateSerializeInfo.
  void UpdateSerializeInfo(Sandbox::SandboxObjectDataT& record);

  // Writes "IsFlipMainSlot", then runs every self-saving component of each slot's scene object in
  // slot order, then those of the object's own scene object.
  void Serialize() override;
  // The same order; the flag first when the record holds it.
  void Deserialize() override;
  // The main slot's extended bounds placed at the object's current position.
  engine::Rect GetRendererRect() override;
  void Cull(const engine::Rect& clipRect, bool valid) override;

  // Designer commands, run by hand while the game runs.
  void MarkAsPresetObject();
  void DeletePresetObject();
  void PrintObjectID();
  void DeleteExtraDatas();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("_variety", _variety);
    v("_subvariety", _subvariety);
    v("_varietyNumber", _varietyNumber);
    v("_path", _path);
    v("_serializable", _serializable);
    v("_isSortByLocalY", _isSortByLocalY);
    v("_isLightIntensityObject", _isLightIntensityObject);
    v("_recoverOnReset", _recoverOnReset);
    v("_configs", _configs);
  }

 private:
  // Logs the refusal of a designer command outside a running game.
  bool RefusedOutsidePlay() const;
  void PlayClickReaction();
  void PlayAnimalSound();
  void Recover();

  std::string _variety;
  std::string _subvariety;
  int32_t _varietyNumber = 0;
  std::string _path;
  bool _serializable = true;
  std::vector<engine::Ref<SandboxSlot>> _slots;
  bool _isSortByLocalY = true;
  bool _isLightIntensityObject = true;
  bool _isLoaded = false;
  engine::Ref<SandboxSlot> _mainSlot;
  int32_t _dragIndex = 0;
  engine::Ref<SandboxSlot> _belongSlot;
  bool _isFlipMainSlot = false;
  std::shared_ptr<Sandbox::SandboxBehaviour> _currentBehaviour;
  std::shared_ptr<Sandbox::SandboxBehaviour> _lastBehaviour;
  engine::Rect _initialMainSlotRect;
  engine::Rect _initialMainSlotExtraRect;
  engine::Vector2 _initialMainSlotAnchor;
  engine::Vector2 _initialMainSlotExtraAnchor;
  bool _isReset = false;
  bool _recoverOnReset = false;
  engine::Ref<engine::SortingGroup> _sortingGroup;
  SandboxObjectConfigs _configs;
  Sandbox::SandboxObjectDataPtr _objectSerializeInfo;
  bool _isAddedClipper = false;
  bool _clipValid = false;
};

}  // namespace Sandbox
