#pragma once
// Keeps its object on a bone of a skeleton renderer. It moves the object each time the renderer
// has posed its skeleton (in the renderer's late update), so the object follows this frame's pose,
// not the last one. In the renderer's space the object stands at
// ((bone x + offset.x) × scale.x, (bone y + offset.y) × scale.y); its own depth stays.
//
//   auto* hand = handObject->AddComponent<engine::BoneFollower>();
//   hand->skeletonRenderer = dollRenderer;
//   hand->boneName = "handL";

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

class BoneFollower : public Behaviour {
 public:
  Ref<SkeletonRenderer> skeletonRenderer;
  std::string boneName;
  Vector2 scale = Vector2::One();
  Vector2 offset = Vector2::Zero();

  template <class V>
  void VisitFields(V& v) {
    v("skeletonRenderer", skeletonRenderer);
    v("boneName", boneName);
    v("scale", scale);
    v("offset", offset);
  }

  // Puts the object on the bone's current pose now; nothing without the bone.
  void Follow();

  // Listens from the first frame too, for a follower whose renderer was set after it was added.
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();
  void StopListening();

  Ref<SkeletonRenderer> listened_;
  int listener_ = -1;
  Ref<Bone> bone_;
};

}  // namespace engine
