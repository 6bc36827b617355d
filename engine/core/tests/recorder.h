#pragma once
// A behaviour that writes every hook it receives into one shared journal, as "name:Hook".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace test_support {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// The journal since the last call, emptied.
inline std::vector<std::string> TakeJournal() {
  std::vector<std::string> taken = std::move(Journal());
  Journal().clear();
  return taken;
}

// Every test starts with an empty journal, whatever the tests before it left there.
class JournalReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { Journal().clear(); }
};

inline const bool kJournalResetInstalled = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new JournalReset);
  return true;
}();

class Recorder : public engine::Behaviour {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

 protected:
  void Note(const char* hook) { Journal().push_back(Name() + ":" + hook); }
};

}  // namespace test_support
