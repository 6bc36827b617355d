#pragma once
// Which page the child came from, is in and is going to, whether the next page's scene is ready,
// the loading progress the curtain shows, and how often each page was entered (kept in the
// engine's key and value preferences under "DataPage_EnterPageCount_" + the page's name).

#include <map>
#include <string>

#include "engine/arch/abstract_model.h"
#include "engine/arch/bindable_property.h"
#include "engine/core/event.h"
#include "state/page_number.h"

class SceneModel : public engine::arch::AbstractModel {
 public:
  static constexpr const char* kEnterCountKeyPrefix = "DataPage_EnterPageCount_";

  // Raised when a page change starts, with the page it goes to.
  engine::Event<PageNumber> onWillGotoScene;
  // Raised when a page was entered; its handlers already see the new current and last page.
  engine::Event<PageNumber> onEnterScene;
  // Loading progress from 0 to 1; 1 once the model is initialised.
  engine::arch::BindableProperty<float> progress;

  PageNumber lastScene() const { return lastScene_; }
  PageNumber currentScene() const { return currentScene_; }
  // The page a change is going to; None while no change is under way.
  PageNumber willGotoScene() const { return willGotoScene_; }

  void WillGotoScene(PageNumber page);
  void EnterScene(PageNumber page);

  // Stores the flag, then sets the progress to 1 (ready) or 0 (not ready).
  void SetSceneReady(PageNumber page, bool ready);
  // True for a page that was never flagged.
  bool GetSceneReady(PageNumber page) const;

  int GetEnterSceneCount(PageNumber page) const;
  void SetEnterSceneCount(PageNumber page, int count);
  int IncrementEnterSceneCount(PageNumber page, int increment);

 protected:
  void OnInit() override;

 private:
  static std::string EnterCountKey(PageNumber page);

  PageNumber lastScene_ = PageNumber::None;
  PageNumber currentScene_ = PageNumber::None;
  PageNumber willGotoScene_ = PageNumber::None;
  std::map<PageNumber, bool> _sceneReadyDict;
};
