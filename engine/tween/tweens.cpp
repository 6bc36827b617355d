#include "engine/tween/tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/tween/sequence_node.h"
#include "engine/tween/tween_runner.h"

namespace engine {
namespace {

using NodePtr = std::shared_ptr<detail::TweenNode>;

struct Waiting {
  NodePtr node;
  int64_t frame;  // the engine frame it was made in
};

struct Registry {
  std::vector<NodePtr> running;
  // Made since the last step began; they join the running list at the next one.
  std::vector<Waiting> waiting;
  // The copy of the running list a step walks, kept so that a step allocates nothing; a step
  // begun inside another (from a callback) makes its own.
  std::vector<NodePtr> stepping;
  bool inStep = false;
};

Registry& State() {
  static Registry registry;
  return registry;
}

bool IsTopLevelLive(const detail::TweenNode& node) { return !node.Killed() && !node.Nested(); }
bool IsTopLevelLive(const NodePtr& node) { return IsTopLevelLive(*node); }

void Prune(std::vector<NodePtr>& nodes) {
  std::erase_if(nodes, [](const NodePtr& n) { return !IsTopLevelLive(n); });
}

// Every live top-level tween, in the order they were made.
std::vector<NodePtr> LiveTweens() {
  Registry& r = State();
  std::vector<NodePtr> all;
  all.reserve(r.running.size() + r.waiting.size());
  for (const NodePtr& n : r.running)
    if (IsTopLevelLive(n)) all.push_back(n);
  for (const Waiting& w : r.waiting)
    if (IsTopLevelLive(w.node)) all.push_back(w.node);
  return all;
}

template <class Match>
int KillMatching(Match match, bool complete) {
  int count = 0;
  for (const NodePtr& node : LiveTweens()) {
    if (!IsTopLevelLive(node) || !match(*node)) continue;  // an earlier kill's callbacks may have killed it
    Tween(node).Kill(complete);
    ++count;
  }
  return count;
}

void StepOne(detail::TweenNode& node, double deltaTime) {
  if (!IsTopLevelLive(node) || node.paused || node.Complete()) return;
  double d = deltaTime * node.timeScale;
  if (!node.delayDone) {
    node.delayElapsed += d;
    if (node.delayElapsed < node.delay) return;
    // The part of the frame left after the delay already moves the tween.
    d = node.delayElapsed - node.delay;
    node.delayDone = true;
  }
  if (!node.target.Alive()) {
    node.KillTree();
    return;
  }
  node.Drive(node.Elapsed() + d);
}

}  // namespace

void detail::RegisterTween(std::shared_ptr<TweenNode> node) {
  State().waiting.push_back({std::move(node), Time::FrameCount()});
  TweenRunner::EnsureRunning();
}

Sequence Tweens::Sequence() {
  auto node = std::make_shared<detail::SequenceNode>();
  detail::RegisterTween(node);
  return engine::Sequence(node);
}

void Tweens::Step(float deltaTime) {
  Registry& r = State();
  Prune(r.running);
  // Inside an engine frame, what that frame made waits for the next one, wherever in the frame
  // the tweens are stepped; a step by hand takes everything made before it.
  bool inFrame = Engine::InFrame();
  int64_t frame = Time::FrameCount();
  std::vector<Waiting> later;
  for (Waiting& w : r.waiting) {
    if (inFrame && w.frame >= frame)
      later.push_back(std::move(w));
    else
      r.running.push_back(std::move(w.node));
  }
  r.waiting = std::move(later);
  Prune(r.running);
  double dt = std::max(0.0f, deltaTime);
  // A copy: callbacks may make and kill tweens while the step runs.
  if (r.inStep) {
    std::vector<NodePtr> stepping = r.running;
    for (const NodePtr& node : stepping) StepOne(*node, dt);
  } else {
    struct Scope {
      Registry& r;
      ~Scope() {
        r.stepping.clear();
        r.inStep = false;
      }
    } scope{r};
    r.inStep = true;
    r.stepping.assign(r.running.begin(), r.running.end());
    for (const NodePtr& node : r.stepping) StepOne(*node, dt);
  }
  Prune(r.running);
}

int Tweens::Kill(std::string_view id, bool complete) {
  return KillMatching([id](const detail::TweenNode& n) { return n.id == id; }, complete);
}

int Tweens::KillTarget(const void* targetKey, bool complete) {
  if (!targetKey) return 0;
  return KillMatching([targetKey](const detail::TweenNode& n) { return n.target.key == targetKey; },
                      complete);
}

int Tweens::KillAll(bool complete) {
  return KillMatching([](const detail::TweenNode&) { return true; }, complete);
}

bool Tweens::IsTweening(std::string_view id) {
  for (const NodePtr& n : LiveTweens())
    if (n->id == id && !n->Complete()) return true;
  return false;
}

bool Tweens::IsPlaying(std::string_view id) {
  for (const NodePtr& n : LiveTweens())
    if (n->id == id && !n->Complete() && !n->paused) return true;
  return false;
}

int Tweens::ActiveCount() { return static_cast<int>(LiveTweens().size()); }

void Tweens::Clear() {
  Registry& r = State();
  std::vector<NodePtr> all = std::move(r.running);
  for (const Waiting& w : r.waiting) all.push_back(w.node);
  r.running.clear();
  r.waiting.clear();
  for (const NodePtr& n : all) n->KillTree(false);
}

}  // namespace engine
