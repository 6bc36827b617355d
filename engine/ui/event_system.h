#pragma once
// The hub of UI input: each frame it lets its input modules read the input, makes the best one
// current and has it process the frame (pointer and navigation events). It also keeps the
// selected object and raycasts a pointer against every active raycaster.
//
// Only the first enabled event system is current and processes; its input modules are the enabled
// BaseInputModule components on its own object, in component order.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/base_event_data.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class BaseInputModule;
class BaseRaycaster;

class EventSystem : public Behaviour {
 public:
  static constexpr int kDefaultDragThreshold = 10;

  // The current event system, or nullptr.
  static EventSystem* Current();

  BaseInputModule* CurrentInputModule() const { return currentInputModule_.Get(); }
  GameObject* CurrentSelectedGameObject() const { return currentSelected_.Get(); }
  // True while a selection change is sending its deselect and select events.
  bool AlreadySelecting() const { return selecting_; }
  // Deselects the selected object and selects `selected` (nullptr: none), each told with
  // `pointer`. Refused (logged) while a selection change is under way.
  void SetSelectedGameObject(GameObject* selected, BaseEventData& pointer);
  void SetSelectedGameObject(GameObject* selected);
  // Whether the application has the input focus.
  bool IsFocused() const;

  // Every hit of the pointer's position by the active raycasters, frontmost first.
  void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
  // True when the pointer (of the current input module) hovers an object.
  bool IsPointerOverGameObject(int pointerId = -1) const;

  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<GameObject> firstSelectedGameObject;
  // Screen pixels a pointer moves from its press before a drag begins.
  int pixelDragThreshold = kDefaultDragThreshold;
  bool sendNavigationEvents = true;

  template <class V>
  void VisitFields(V& v) {
    v("firstSelectedGameObject", firstSelectedGameObject);
    v("pixelDragThreshold", pixelDragThreshold);
    v("sendNavigationEvents", sendNavigationEvents);
  }

 private:
  void RefreshModules();
  void ChangeEventModule(BaseInputModule* module);

  Ref<BaseInputModule> currentInputModule_;
  Ref<GameObject> currentSelected_;
  // Refreshed at each use, never kept across frames.
  std::vector<BaseInputModule*> modules_;
  std::vector<BaseRaycaster*> raycasters_;
  std::shared_ptr<BaseEventData> dummyData_;
  bool selecting_ = false;
};

}  // namespace engine
