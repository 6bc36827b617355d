#pragma once
// One item of a list view: a key, a selection flag with its callbacks, and a click callback that
// a predicate may refuse. The item's object is hidden while it loads and hooked to its "OnClick"
// event while loaded.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "flow/game_object_adaptable_event_shortcuts.h"
#include "flow/ui_base.h"

namespace Framework {

template <class T>
class UIListItemBase : public UIBase<T> {
 public:
  std::function<void()> onSelect;
  std::function<void()> onUnselect;
  std::function<void()> onClick;
  std::function<bool()> clickPredicate;

  const std::string& itemKey() const { return _itemKey; }
  void itemKey(std::string value) { _itemKey = std::move(value); }

  virtual bool isSelected() const { return _isSelected; }
  // Neither looks at the previous value: selecting a selected item calls onSelect again.
  virtual void Select() {
    _isSelected = true;
    if (onSelect) onSelect();
  }
  virtual void Unselect() {
    _isSelected = false;
    if (onUnselect) onUnselect();
  }

  void OnClick(const std::vector<std::any>& args) {
    (void)args;
    if (clickPredicate && !clickPredicate()) return;
    if (onClick) onClick();
  }

 protected:
  void Initialize() override {
    UIBase<T>::Initialize();
    if (isSelected()) {
      Select();
    } else {
      Unselect();
    }
    engine::GameObject* go = this->target();
    if (!go) return;
    _clickEvent = GameObjectAdaptableEventShortcuts::GetEvent(go, kOnClick);
    // The event may outlive the item: the handler holds it weakly.
    _clickHandler = _clickEvent->call.Add([weak = this->weak_from_this()](const AdaptableEvent::Args& args) {
      if (auto item = std::dynamic_pointer_cast<UIListItemBase>(weak.lock())) item->OnClick(args);
    });
    go->SetActive(false);
  }
  void Deinitialize() override {
    UIBase<T>::Deinitialize();
    engine::GameObject* go = this->target();
    if (!go) return;
    if (_clickEvent) _clickEvent->call.Remove(_clickHandler);
    _clickEvent.reset();
    go->SetActive(false);
  }
  void DidLoad() override {
    UIBase<T>::DidLoad();
    if (engine::GameObject* go = this->target()) go->SetActive(true);
  }

 private:
  // The touch event name of a click.
  static constexpr const char* kOnClick = "OnClick";

  std::string _itemKey;
  bool _isSelected = false;
  std::shared_ptr<AdaptableEvent> _clickEvent;
  int _clickHandler = 0;
};

}  // namespace Framework
