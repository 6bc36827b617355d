// The drag-time ragdoll of a toy: applied at drag start, removed on the first still frame after
// the drag, the proxies of the listed bones under the start bone's, copied in the pivot's frame.
#include "effects/ragdoll/free_skeletons_ragdoll_2d.h"

#include <gtest/gtest.h>

#include <memory>

#include "effects/ragdoll/drag_triggers.h"
#include "effects/ragdoll/free_bones_joint_2d.h"
#include "effects/ragdoll/tests/ragdoll_fixture.h"
#include "engine/core/log.h"
#include "engine/ui/pointer_event_data.h"

namespace {

using engine::Vector3;
using ragdoll_test::RagdollTest;

class MultiPartRagdollTest : public RagdollTest {
 protected:
  // The chain toy with a "RagdollPivot" under its main object and the drag-time ragdoll on it.
  FreeSkeletonsRagdoll2D* MakeDragToy(std::vector<std::string> children = {"b3"}) {
    MakeToy(-90.0f);
    // MakeToy leaves a ragdoll with applyOnStart on the main object. It is destroyed before the
    // first frame, so only the drag-time ragdoll drives the skeleton. With the pointer null, the
    // fixture's Proxy and Joint can't be used here; MultiProxy takes their place.
    engine::Object::DestroyImmediate(ragdoll);
    ragdoll = nullptr;
    engine::GameObject::Create(FreeSkeletonsRagdoll2D::kPivotName, main->transform());
    multi = main->AddComponent<FreeSkeletonsRagdoll2D>();
    multi->startingBoneName = "b1";
    multi->childBoneNames = std::move(children);
    return multi;
  }
  engine::Transform* MultiProxy(const char* bone) const { return multi->ProxyOf(Bone(bone)); }
  // The trigger is fetched from the main object and used without a null check. MakeDragToy adds no
  // trigger itself, so a test steps one frame before its first drag call.
  void BeginDrag() { main->GetComponent<BeginDragTrigger>()->OnBeginDrag(*event); }
  void EndDrag() { main->GetComponent<EndDragTrigger>()->OnEndDrag(*event); }

  FreeSkeletonsRagdoll2D* multi = nullptr;
  std::shared_ptr<engine::PointerEventData> event = std::make_shared<engine::PointerEventData>(nullptr);
};

TEST_F(MultiPartRagdollTest, AppliedAtDragStartAndRemovedOnTheFirstStillFrameAfterIt) {
  MakeDragToy();
  host.Step();
  EXPECT_FALSE(multi->IsActive());
  BeginDrag();
  ASSERT_TRUE(multi->IsActive());
  // The table holds the start bone "b1" and the listed "b3". "b2" lies between them in the
  // skeleton but is not listed, so it gets no proxy.
  ASSERT_EQ(multi->boneTable().size(), 2u);
  EXPECT_EQ(MultiProxy("b1")->Parent(), multi->pivot());
  EXPECT_EQ(MultiProxy("b3")->Parent(), MultiProxy("b1")) << "the listed bones hang from the start bone's proxy";
  EXPECT_EQ(MultiProxy("b3")->gameObject()->GetComponent<FreeBonesJoint2D>()->connectedBody.Get(), multi->pivot());
  for (float x : {0.3f, 0.6f}) {
    toy->transform()->SetPosition({x, 0, 0});
    host.Step();
  }
  EndDrag();
  // The toy goes from 0.6 to 0.9 in the first frame after the release, which keeps the ragdoll.
  // The next step leaves it at 0.9, and that is the still frame.
  toy->transform()->SetPosition({0.9f, 0, 0});
  host.Step();
  EXPECT_TRUE(multi->IsActive()) << "still moving after the drag";
  host.Step();
  EXPECT_FALSE(multi->IsActive()) << "removed on the first frame it did not move";
  host.Step();
  // Counted one frame after IsActive turned false, so the proxies need not vanish in the very
  // frame of the removal.
  EXPECT_EQ(multi->pivot()->ChildCount(), 0);
  BeginDrag();
  EXPECT_TRUE(multi->IsActive()) << "the next drag applies it again";
}

TEST_F(MultiPartRagdollTest, TheListedBonesAreCopiedInThePivotsFrame) {
  MakeDragToy();
  host.Step();
  BeginDrag();
  // The proxies hang under the pivot and move with it, so the world position of "b3" has to be set
  // after this line.
  multi->pivot()->SetLocalPosition({0.5f, 0, 0});
  MultiProxy("b3")->SetPosition({0.25f, -3.0f, 0.0f});
  // Called directly instead of stepping a frame, so no joint can turn the proxies before the copy.
  // Expected x is 0.25 - 0.5 = -0.25.
  multi->UpdateSpineSkeleton(*skeleton);
  EXPECT_NEAR(Bone("b3")->x, -0.25f, 1e-4f) << "its place in the pivot's frame, not below its parent bone";
  EXPECT_NEAR(Bone("b3")->y, -3.0f, 1e-4f);
}

TEST_F(MultiPartRagdollTest, ABoneNamedTwiceOrMissingAndAMissingPivot) {
  {
    // "b1" repeats the start bone and the second "b3" repeats the first, which gives two errors
    // and still two proxies.
    MakeDragToy({"b3", "b1", "b3"});
    host.Step();
    engine::LogCapture log;
    BeginDrag();
    EXPECT_EQ(multi->boneTable().size(), 2u) << "one proxy each";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("bone \"b1\" is named twice; the later one is skipped"));
    engine::Object::DestroyImmediate(toy);
  }
  {
    MakeDragToy({"nope"});
    host.Step();
    // Opened after the setup and the first frame, so it holds just what the drag start logs. One
    // unknown name keeps the whole ragdoll inactive, although "b1" exists.
    engine::LogCapture log;
    BeginDrag();
    EXPECT_FALSE(multi->IsActive());
    EXPECT_TRUE(log.Contains("without the bone \"nope\""));
    engine::Object::DestroyImmediate(toy);
  }
  MakeDragToy();
  engine::Object::DestroyImmediate(multi->pivot()->gameObject());
  host.Step();
  engine::LogCapture log;
  BeginDrag();
  EXPECT_FALSE(multi->IsActive());
  EXPECT_TRUE(log.Contains("without the child \"RagdollPivot\""));
}

TEST_F(MultiPartRagdollTest, ApplyingAnActiveRagdollAgainKeepsOneSetAndOneCopy) {
  MakeDragToy();
  host.Step();
  BeginDrag();
  multi->Apply();
  EXPECT_EQ(multi->boneTable().size(), 2u);
  host.Step();
  // One child is a full set: "b3" hangs from the proxy of "b1", so only the latter is a direct
  // child of the pivot.
  EXPECT_EQ(multi->pivot()->ChildCount(), 1) << "the earlier proxies are gone";
  EXPECT_EQ(skeleton->UpdateWorld.Count(), 1u) << "one copy a frame";
}

}  // namespace
