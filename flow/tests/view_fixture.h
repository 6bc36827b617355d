#pragma once
// Small views and loaders that write what happens to them into one trace, for the view framework
// tests.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/testing/test_host.h"
#include "flow/control_manager.h"
#include "flow/controller_manager.h"
#include "flow/loader_work_scope.h"
#include "flow/view_controller.h"

namespace Framework::testing {

using Lines = std::vector<std::string>;

inline Lines& Trace() {
  static Lines lines;
  return lines;
}
inline void Record(std::string line) { Trace().push_back(std::move(line)); }

// A loader that takes a set number of frames for each phase and makes (and destroys) an object
// named after it; `busy` holds it working from outside.
class FrameLoader : public ILoader, public std::enable_shared_from_this<FrameLoader> {
 public:
  explicit FrameLoader(std::string name, int frames = 1) : name_(std::move(name)), frames_(frames) {}

  engine::GameObject* target() const override { return target_.Get(); }
  bool isLoaded() const override { return loaded_; }
  bool isWorking() const override { return working_ || busy; }
  engine::Routine Load() override { return LoadRoutine(shared_from_this()); }
  engine::Routine Unload() override { return UnloadRoutine(shared_from_this()); }

  bool busy = false;

 private:
  static engine::Routine LoadRoutine(std::shared_ptr<FrameLoader> self) {
    LoaderWorkScope scope(self->working_);
    Record(self->name_ + ".load");
    for (int i = 0; i < self->frames_; ++i) co_await engine::NextFrame{};
    self->target_ = engine::GameObject::Create(self->name_);
    self->loaded_ = true;
  }
  static engine::Routine UnloadRoutine(std::shared_ptr<FrameLoader> self) {
    LoaderWorkScope scope(self->working_);
    Record(self->name_ + ".unload");
    if (engine::GameObject* go = self->target_.Get()) engine::Object::DestroyImmediate(go);
    for (int i = 0; i < self->frames_; ++i) co_await engine::NextFrame{};
    self->loaded_ = false;
  }

  std::string name_;
  int frames_;
  engine::Ref<engine::GameObject> target_;
  bool loaded_ = false;
  bool working_ = false;
};

// A transition that takes `frames` frames, recording its start and its end.
inline IViewController::Transition Frames(std::string name, int frames) {
  return [name, frames](engine::GameObject*) -> engine::Routine {
    Record(name + "+");
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    Record(name + "-");
  };
}

// A view that records its hooks as "<name>.<hook>".
template <class T>
class RecordingView : public ViewController<T> {
 public:
  std::string name = "v";

 protected:
  void Initialize() override { Record(name + ".Initialize"); }
  void Deinitialize() override { Record(name + ".Deinitialize"); }
  void WillLoad() override { Record(name + ".WillLoad"); }
  void DidLoad() override { Record(name + ".DidLoad"); }
  void WillUnload() override { Record(name + ".WillUnload"); }
  void DidUnload() override { Record(name + ".DidUnload"); }
  void WillAppear() override { Record(name + ".WillAppear"); }
  void DidAppear() override { Record(name + ".DidAppear"); }
  void WillDisappear() override { Record(name + ".WillDisappear"); }
  void DidDisappear() override { Record(name + ".DidDisappear"); }
};

class View : public RecordingView<View> {};

// The engine on a fake clock, with an empty trace and fresh registries.
class ViewTest : public ::testing::Test {
 protected:
  ViewTest() {
    Trace().clear();
    ControlManager::Reset();
    ControllerManager::Reset();
  }
  ~ViewTest() override {
    ControlManager::Reset();
    ControllerManager::Reset();
  }

  // A new view named `name` whose loader takes `frames` frames.
  static std::shared_ptr<View> MakeView(std::string name, int frames = 1) {
    auto view = View::Create();
    view->name = name;
    view->loader(std::make_shared<FrameLoader>(name, frames));
    return view;
  }
  static std::shared_ptr<FrameLoader> LoaderOf(const std::shared_ptr<View>& view) {
    return std::static_pointer_cast<FrameLoader>(view->loader());
  }
  // Records the operation's end when it completes.
  static void Watch(const std::shared_ptr<Operation>& operation, std::string name) {
    operation->onComplete = [name] { Record(name + " complete"); };
  }

  engine::testing::TestHost host;
};

}  // namespace Framework::testing
