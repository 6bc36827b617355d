#pragma once
// A group view whose children are list items (T2): the items are presented one after another in
// the background, two frames apart, while the list itself goes on loading after one frame. It
// draws and hit-tests as a canvas of its own.

#include <memory>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "flow/controller_manager.h"
#include "flow/ui_group_base.h"

namespace Framework {

template <class T1, class T2>
class UIListBase : public UIGroupBase<T1> {
 public:
  // New lists of the children that are T2, and of those selected, in children order.
  virtual std::vector<std::shared_ptr<T2>> items() {
    std::vector<std::shared_ptr<T2>> found;
    for (const std::shared_ptr<IViewController>& child : this->children())
      if (auto item = std::dynamic_pointer_cast<T2>(child)) found.push_back(std::move(item));
    return found;
  }
  virtual std::vector<std::shared_ptr<T2>> selectedItems() {
    std::vector<std::shared_ptr<T2>> selected;
    for (std::shared_ptr<T2>& item : items())
      if (item->isSelected()) selected.push_back(std::move(item));
    return selected;
  }

 protected:
  void Initialize() override {
    UIGroupBase<T1>::Initialize();
    engine::GameObject* go = this->target();
    if (!go) return;
    if (!go->template GetComponent<engine::Canvas>()) go->template AddComponent<engine::Canvas>();
    if (!go->template GetComponent<engine::GraphicRaycaster>())
      go->template AddComponent<engine::GraphicRaycaster>();
  }

  engine::Routine PresentChildren() override {
    _presentChildrenCoroutine =
        ControllerManager::StartControllerCoroutine(this->Holding(this->self(), CustomPresentChildren()));
    co_await engine::NextFrame{};
  }

  // Item i is presented 2i frames after the start; items added meanwhile are presented when the
  // index reaches them.
  virtual engine::Routine CustomPresentChildren() {
    for (size_t i = 0; i < this->children().size(); ++i) {
      this->children()[i]->Present();
      co_await engine::NextFrame{};
      co_await engine::NextFrame{};
    }
  }

  engine::Routine DismissChildren() override {
    ControllerManager::StopControllerCoroutine(_presentChildrenCoroutine);
    co_await UIGroupBase<T1>::DismissChildren();
  }

 private:
  engine::RoutineHandle _presentChildrenCoroutine;
};

}  // namespace Framework
