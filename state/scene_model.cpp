/*
 * Tracks a page change in two steps: WillGotoScene records and announces the target, then
 * EnterScene shifts current to last, clears the target, announces the page and counts the visit in
 * the preferences.
 */
#include "state/scene_model.h"

#include "engine/core/prefs.h"

void SceneModel::OnInit() { progress.SetValue(1.0f); }

void SceneModel::WillGotoScene(PageNumber page) {
  willGotoScene_ = page;
  onWillGotoScene.Invoke(page);
}

void SceneModel::EnterScene(PageNumber page) {
  lastScene_ = currentScene_;
  currentScene_ = page;
  willGotoScene_ = PageNumber::None;
  onEnterScene.Invoke(page);
  // Counted after the handlers ran: on a page's first visit they still read 0 from
  // GetEnterSceneCount, and 1 is stored afterwards.
  IncrementEnterSceneCount(page, 1);
}

void SceneModel::SetSceneReady(PageNumber page, bool ready) {
  _sceneReadyDict[page] = ready;
  progress.SetValue(ready ? 1.0f : 0.0f);
}

bool SceneModel::GetSceneReady(PageNumber page) const {
  auto it = _sceneReadyDict.find(page);
  return it == _sceneReadyDict.end() || it->second;
}

int SceneModel::GetEnterSceneCount(PageNumber page) const {
  return engine::Prefs::GetInt(EnterCountKey(page), 0);
}

void SceneModel::SetEnterSceneCount(PageNumber page, int count) {
  engine::Prefs::SetInt(EnterCountKey(page), count);
}

int SceneModel::IncrementEnterSceneCount(PageNumber page, int increment) {
  const int count = GetEnterSceneCount(page) + increment;
  SetEnterSceneCount(page, count);
  return count;
}

std::string SceneModel::EnterCountKey(PageNumber page) { return kEnterCountKeyPrefix + PageNumberName(page); }
