#pragma once
// The snow village's page-turning shelf: its contents are a row of pages, built from their
// templates under the page controller; the shelf's left and right buttons slide the shown page out
// and the previous or next one in, round and round. Objects put into a page's big containers
// shrink to half size. Every visit starts at page 1; nothing of the turning is saved.

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

// One page of the shelf, on each page template.
class SnowPageItem : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "SnowPageItem";

  // The page's number label; written, then hidden.
  engine::Ref<engine::TextMesh> text;

  // Writes the number into the label as decimal digits, hides the label and keeps the number.
  void InitPage(int pageIndex);
  int pageIndex() const { return _pageIndex; }

  template <class V>
  void VisitFields(V& v) {
    v("text", text);
  }

 private:
  int _pageIndex = 0;
};

// The row of pages under the shelf.
class SnowPageController : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "SnowPageController";
  // Where the pages not shown wait, with their contents.
  static constexpr float kParkingX = -1000.0f;
  static constexpr float kSlideSeconds = 0.25f;

  // Settings of the template: the number of pages for wrapping (the number of page templates), the
  // distance a page slides, in local units, and the pages' templates by content path, in order.
  int pageCount = 0;
  float pageWidth = 0.0f;
  std::vector<std::string> snowPagePrefabs;

  // Turn back (the previous page, the last before page 1) and forward (the next, page 1 after the
  // last); nothing while a turn runs.
  void LastPage();
  void NextPage();
  // The page shown now, if it was built.
  SnowPageItem* GetDrinkPage() const;
  bool pageLock() const { return _pageLock; }
  int curPageIndex() const { return _curPageIndex; }
  SnowPageItem* Page(int pageIndex) const;

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("pageCount", pageCount);
    v("pageWidth", pageWidth);
    v("snowPagePrefabs", snowPagePrefabs);
  }

 private:
  // dir +1 forward, -1 back.
  void Turn(int dir);

  int _curPageIndex = 1;
  bool _pageLock = false;
  std::map<int, engine::Ref<SnowPageItem>> _snowPages;
  engine::Tween _outgoing;
  engine::Tween _incoming;
};

// On the pages' slots: what is put into a big container shrinks to half size.
class SnowPageCustomAction : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kTypeName = "SnowPageCustomAction";
  static constexpr const char* kBigContainer = "Big_container";
  static constexpr float kShrinkSeconds = 0.2f;

  engine::Tween scaleTween;

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void OnDestroy() override;
};

// On the shelf: its "LeftBtn" and "RightBtn" slots turn the controller's pages after their bounce.
class SnowShelfCustomAction : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kTypeName = "SnowShelfCustomAction";
  static constexpr float kBounceSeconds = 0.4f;
  static constexpr float kBouncePower = 1.2f;

  engine::Ref<SnowPageController> pageController;

  bool canClick() const { return _canClick; }
  // The click of a button (true: the left one).
  void OnButton(bool left);

  void Start() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("pageController", pageController);
  }

 private:
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> _leftPageSlot;
  engine::Ref<Sandbox::SandboxSlot> _rightPageSlot;
  int _leftListener = -1;
  int _rightListener = -1;
  bool _canClick = true;
  bool _loggedNoPages = false;
};
