/*
 * Checks each request to build a time line and hands the accepted ones to the shared node, which
 * keeps the parts. A refused request is logged and leaves the line as it was, while the chain
 * still gets its sequence back. Tweens pass through AddTween for checks of their own; intervals
 * and callbacks need just CanChange.
 */
#include "engine/tween/sequence.h"

#include "engine/core/log.h"
#include "engine/tween/sequence_node.h"

namespace engine {

Sequence::Sequence(std::shared_ptr<detail::SequenceNode> node) : Tween(std::move(node)) {}

detail::SequenceNode* Sequence::Node() const { return static_cast<detail::SequenceNode*>(node_.get()); }

bool Sequence::CanChange() const {
  if (!IsActive()) {
    Log::Error(Tagged("Tween", "cannot add to a sequence that was killed or never made"));
    return false;
  }
  ENGINE_FAIL_COND_V_MSG(
      node_->Locked(), false,
      Tagged("Tween", "a sequence cannot change once it has started or is inside another sequence"));
  return true;
}

void Sequence::AddTween(double time, const Tween& tween) {
  // Append and Join check before this too, because they read a time from the node to make the
  // call.
  if (!CanChange()) return;
  detail::TweenNode* part = NodeOf(tween);
  ENGINE_FAIL_COND_MSG(!part || part->Killed(),
                       Tagged("Tween", "cannot add a killed or empty tween to a sequence"));
  ENGINE_FAIL_COND_MSG(
      part->Locked(),
      Tagged("Tween", "a tween can join a sequence only before it starts and only one sequence"));
  // Parts are owned by their sequence, so a sequence placed inside itself would form a ring of
  // owners and an endless chain of parents.
  ENGINE_FAIL_COND_MSG(Node()->IsSelfOrAncestor(*part), Tagged("Tween", "a sequence cannot contain itself"));
  // An endless part has no end from which the line could take its length or the next start.
  if (part->loops < 0) {
    Log::Warning(Tagged("Tween", "a tween inside a sequence cannot loop for ever; it plays once"));
    part->loops = 1;
  }
  Node()->InsertTween(time, part->shared_from_this());
}

Sequence& Sequence::Append(const Tween& tween) {
  if (CanChange()) AddTween(Node()->AppendTime(), tween);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (CanChange()) AddTween(Node()->JoinTime(), tween);
  return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
  AddTween(std::max(0.0f, time), tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (CanChange()) Node()->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (CanChange()) Node()->InsertCallback(Node()->AppendTime(), std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  if (CanChange()) Node()->InsertCallback(std::max(0.0f, time), std::move(callback));
  return *this;
}

}  // namespace engine
