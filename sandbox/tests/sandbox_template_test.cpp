/*
 * Builds a bowl with a body and an inner slot from JSON text, instantiates it, and checks the copy
 * against what the JSON says. Component types are registered before the JSON that names them is
 * parsed. The expectations then cover the root object, its main slot and the inner slot, including
 * settings the JSON leaves out.
 */
#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/core/object_template.h"
#include "sandbox/sandbox_start_up.h"
#include "sandbox/tests/sandbox_fixture.h"

namespace {

using TemplateTest = SandboxTest;

TEST_F(TemplateTest, ObjectsAndSlotsComeFromContentTemplates) {
  Sandbox::SandboxStartUp::Run();
  // Registers the name only while it is unknown, so the test runs the same whether or not an
  // earlier test in this process registered it.
  if (!engine::ComponentRegistry::Find("BoxCollider2D"))
    engine::ComponentRegistry::Register<engine::BoxCollider2D>("BoxCollider2D");
  GameObject* prefab = engine::ObjectTemplate::FromJsonText(R"({
    "name": "Bowl", "transform": {"localPosition": {"x": 1, "y": 0.5, "z": 0}},
    "components": [{"type": "SandboxObject", "fields": {
      "_variety": "Tableware", "_subvariety": "Bowl", "_path": "Prefabs/Bowl.prefab",
      "_configs": {"feed": {"isGiver": true}, "click": {"effectName": "1"}}}}],
    "children": [
      {"name": "Body", "components": [
        {"type": "BoxCollider2D", "fields": {"size": {"x": 2, "y": 1}}},
        {"type": "SandboxSlot", "fields": {"_isMain": true, "_slotTag": 80}}]},
      {"name": "Inside", "transform": {"localPosition": {"x": 0, "y": 0.25, "z": -0.0125}}, "components": [
        {"type": "BoxCollider2D", "fields": {"size": {"x": 1.5, "y": 0.5}}},
        {"type": "SandboxSlot", "fields": {"_slotType": 2, "_maxObjectCount": 3, "_placeCollider": "Inside",
          "_configs": {"list": {"whiteList": ["Snack"]}, "place": {"maxHeight": 2, "isFreePosition": true},
                       "swimming": {"lightingUpRatio": 0.3}}}}]}
    ]
  })");
  ASSERT_NE(prefab, nullptr);
  GameObject* bowl = engine::Object::Instantiate(prefab);
  auto* obj = bowl->GetComponent<SandboxObject>();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(obj->variety(), "Tableware");
  EXPECT_EQ(obj->objectSerializeInfo().Path, "Prefabs/Bowl.prefab");
  EXPECT_TRUE(obj->configs().feed.isGiver);
  EXPECT_EQ(obj->order(), -500);
  ASSERT_EQ(obj->slots().size(), 2u);
  SandboxSlot* main = obj->mainSlot();
  ASSERT_NE(main, nullptr);
  // The JSON holds the plain number 80 here, so this also checks that a number in a field becomes
  // the matching enum value; "_slotType": 2 reads back as Plane the same way.
  EXPECT_EQ(main->slotTag(), SandboxSlot::SlotTag::Tableware);
  // The 2 by 1 comes from the collider on Body, the child whose slot has _isMain set. Only the
  // size is compared, so the bowl's own offset of (1, 0.5) plays no part.
  EXPECT_EQ(obj->initialMainSlotRect().Size(), Vector2(2, 1));
  SandboxSlot* inside = obj->FindSlot("Inside");
  EXPECT_EQ(inside->slotType(), SandboxSlot::SlotType::Plane);
  EXPECT_EQ(inside->maxObjectCount(), 3);
  // The JSON gives this collider as the name "Inside", which has to resolve to the collider on the
  // slot's own object.
  EXPECT_EQ(inside->placeCollider(), inside->GetComponent<engine::Collider2D>());
  EXPECT_EQ(inside->order(), 12);
  EXPECT_EQ(inside->configs().list.whiteList, std::vector<std::string>{"Snack"});
  EXPECT_FLOAT_EQ(inside->configs().place.maxHeight, 2.0f);
  EXPECT_TRUE(inside->configs().place.isFreePosition);
  EXPECT_TRUE(inside->configs().place.isLimitWidth) << "unnamed fields keep their defaults";
  EXPECT_FLOAT_EQ(inside->configs().swimming.lightingUpRatio, 0.3f);
  EXPECT_TRUE(inside->configs().contact.autoFall);
  // Template and copy both exist at this point, so a count of one means only the copy was
  // registered.
  ASSERT_EQ(System()->objects().size(), 1u) << "the template itself never registers";
}

}  // namespace
