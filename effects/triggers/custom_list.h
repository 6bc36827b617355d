#pragma once
// One child's sound list of an AudioGenerator: sound-event names, with authored callbacks beside
// them (the callback list may be shorter).

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct CustomList {
  using Action = std::function<void()>;

  std::vector<std::string> AudioKeys;
  std::vector<Action> AudioActions;

  size_t Count() const { return AudioKeys.size(); }
  // The key at `index` and its callback, none when the callback list is too short.
  std::pair<std::string, Action> operator[](size_t index) const {
    return {AudioKeys[index], index < AudioActions.size() ? AudioActions[index] : Action{}};
  }
  // Sets both lists at `index`, growing the callback list as needed.
  void Set(size_t index, std::string key, Action action) {
    if (index >= AudioKeys.size()) AudioKeys.resize(index + 1);
    if (index >= AudioActions.size()) AudioActions.resize(index + 1);
    AudioKeys[index] = std::move(key);
    AudioActions[index] = std::move(action);
  }

  template <class V>
  void VisitFields(V& v) {
    v("AudioKeys", AudioKeys);
  }
};
