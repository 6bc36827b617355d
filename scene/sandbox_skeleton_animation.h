#pragma once
// The carriage animation of the doll and pet picker on the skeletal runtime: forwards the
// picker's ISandboxSkeletonAnimation calls to the SkeletonAnimation on the same object.

#include <string>

#include "engine/core/behaviour.h"
#include "scene/sandbox_scroll_list_npc.h"

namespace engine {
class SkeletonAnimation;
}

namespace Sandbox {

class SandboxSkeletonAnimation : public engine::Behaviour, public ISandboxSkeletonAnimation {
 public:
  // Without a skeleton on the object the calls do nothing (logged).
  void SetAnimation(int track, const std::string& name, bool loop) override;
  void SetEmptyAnimations() override;

  template <class V>
  void VisitFields(V&) {}

 private:
  engine::SkeletonAnimation* Skeleton() const;
};

}  // namespace Sandbox
