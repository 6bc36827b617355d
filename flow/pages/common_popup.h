#pragma once
// What the common popups and the text hint share: their loader under the page's popup layer, the
// binding of a named button's click, and running an action once a dismiss has completed.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "flow/i_view_controller.h"
#include "flow/operation.h"
#include "flow/resources_loader.h"

class CommonPopup {
 public:
  static constexpr const char* kPopupLayer = "PopupUI";

  // A loader of the template under the root object "PopupUI", from the installed package when
  // `packaged`, else from the content.
  static std::shared_ptr<Framework::ResourcesLoader> MakeLoader(std::string path, bool packaged);
  // Makes `handler` the only handler of the click of the descendant named `button` (depth first).
  // A template without that button is logged and left unbound.
  static void BindButton(engine::GameObject* root, std::string_view button, std::function<void()> handler);
  // The same on the view's object; the handler gets the view while its controller lives (a click
  // on an object that outlived its controller does nothing).
  template <class T>
  static void BindButton(T* view, std::string_view button, std::function<void(T&)> handler) {
    BindButton(view->target(), button, [weak = WeakOf(view), handler = std::move(handler)] {
      if (std::shared_ptr<T> live = weak.lock()) handler(*live);
    });
  }
  template <class T>
  static std::weak_ptr<T> WeakOf(T* view) {
    return std::static_pointer_cast<T>(view->shared_from_this());
  }
  // The notices' own leave after appearing: a dismiss with `disappear`, unless a dismiss is
  // already the view's current request.
  static void DismissUnlessDismissing(IViewController& view, IViewController::Transition disappear);
  // Dismisses the view with the popup scale-out, plays `sound`, and once it has gone presents a new
  // text hint with the Strings table's text of `hintKey`.
  static void DismissWithHint(IViewController& view, const std::string& sound, const std::string& hintKey);
  // Runs `action` when `operation` completes; not when a newer request cancels it.
  static void OnComplete(const std::shared_ptr<Framework::Operation>& operation, std::function<void()> action);
};
