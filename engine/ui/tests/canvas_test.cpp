// Canvases: their placement per mode and scale factor, and what a pointer hits: drawing order,
// canvas sorting, canvas groups, raycast targets and other raycasters.

#include <gtest/gtest.h>

#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/tests/ui_fixture.h"

namespace ui_test {
namespace {

using engine::Canvas;
using engine::CanvasGroup;
using engine::CanvasScaler;
using engine::RaycastResult;
using engine::RectTransform;
using engine::RenderMode;

// Builds small canvas hierarchies and checks two things about them: where their rectangles end up,
// and which objects a screen point hits. The fixture keeps one event system and one pointer
// record. Placement tests change a canvas, a scaler or a camera, let the change take effect with a
// frame step or a direct placement call, and then read corners and sizes. Hit tests write a
// position into the record and raycast through the event system, so no input module takes part.
// The order of the returned names, frontmost first, is itself what they compare.
class CanvasTest : public UiTest {
 protected:
  CanvasTest() {
    system = MakeEventSystem()->GetComponent<engine::EventSystem>();
    // The record is constructed with the event system, so the system has to be made first.
    pointer = std::make_shared<engine::PointerEventData>(system);
  }

  // The names of what lies under the screen point, frontmost first.
  std::vector<std::string> HitsAt(Vector2 position) {
    // The record is reused by later calls in the same test and just its position is replaced; the
    // result list is new each time, so hits of an earlier call can't leak in.
    pointer->position = position;
    std::vector<RaycastResult> results;
    system->RaycastAll(*pointer, results);
    std::vector<std::string> names;
    for (const RaycastResult& r : results) names.push_back(r.gameObject->Name());
    return names;
  }

  // Borrowed from the object made in the constructor; the fixture doesn't delete it.
  engine::EventSystem* system;
  std::shared_ptr<engine::PointerEventData> pointer;
};

using Names = std::vector<std::string>;

// The rectangle is measured in canvas units and the corners in pixels: at factor 2 the canvas is
// 1920 / 2 = 960 units wide, and its corner comes back at 960 * 2 = 1920.
TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInUnitsOfTheScaleFactor) {
  GameObject* go = MakeCanvas();
  auto* canvas = go->GetComponent<Canvas>();
  canvas->scaleFactor = 2.0f;
  // Applies the new factor at once; no frame is stepped in this test before the rectangle is read.
  canvas->UpdateRootPlacement();
  auto* rect = go->GetComponent<RectTransform>();
  EXPECT_EQ(rect->SizeDelta(), Vector2(960, 540));
  // Corner 0 is the bottom left and corner 2 the top right.
  auto corners = rect->GetWorldCorners();
  EXPECT_EQ(corners[0], Vector3(0, 0, 0));
  EXPECT_EQ(corners[2], Vector3(kWidth, kHeight, 0));
  // A child stretched over the canvas fills the screen too.
  GameObject* child = MakeImage("Full", go, {0, 0}, {0, 0});
  auto* childRect = child->GetComponent<RectTransform>();
  // With the anchors apart, the size delta is added to the span between them, so the size of {0,
  // 0} given above means exactly the parent's size. The anchored position is measured from the
  // anchors and is therefore set after them.
  childRect->SetAnchorMin({0, 0});
  childRect->SetAnchorMax({1, 1});
  childRect->SetAnchoredPosition({0, 0});
  EXPECT_EQ(childRect->GetWorldCorners()[2], Vector3(kWidth, kHeight, 0));
}

// Content made for this screen: the root's rectangle needs no change, its elements are placed anyway.
TEST_F(CanvasTest, ACanvasFromContentOfTheScreensSizePlacesItsElements) {
  // The template names its components by type, so the UI types are registered before the text is
  // read.
  engine::RegisterUiComponents();
  GameObject* made = engine::ObjectTemplate::FromJsonText(R"({"name": "Ui", "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": {"x": 1920, "y": 1080}}}, {"type": "Canvas"}],
    "children": [{"name": "Button", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 1}, "anchorMax": {"x": 0, "y": 1},
                                           "anchoredPosition": {"x": 100, "y": -50}}}]}]})",
                                                  "ui");
  ASSERT_NE(made, nullptr);
  GameObject* ui = engine::Object::Instantiate(made);
  host.Step();
  // Anchored to the top left corner (0, 1), the element lies 100 to the right and 50 down: (100,
  // 1080 - 50) = (100, 1030).
  EXPECT_EQ(ui->transform()->GetChild(0)->Position(), Vector3(100, kHeight - 50, 0));
}

TEST_F(CanvasTest, ScalerFitsTheReferenceResolution) {
  struct Case {
    const char* name;
    Vector2 screen;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float factor;
  };
  using Mode = CanvasScaler::ScreenMatchMode;
  // On the 2560 x 1080 screen the width ratio is 2560 / 1920 = 4/3 and the height ratio is 1. A
  // match of 0 takes the first, 1 the second, and 0.5 their geometric mean, about 1.155. Expand
  // takes the smaller ratio and Shrink the larger, whatever the match: Expand has match 0 here and
  // still expects 1, not 4/3.
  const Case cases[] = {
      {"same shape", {1280, 720}, Mode::MatchWidthOrHeight, 0.5f, 2.0f / 3.0f},
      {"wide, by width", {2560, 1080}, Mode::MatchWidthOrHeight, 0.0f, 4.0f / 3.0f},
      {"wide, by height", {2560, 1080}, Mode::MatchWidthOrHeight, 1.0f, 1.0f},
      {"wide, blended", {2560, 1080}, Mode::MatchWidthOrHeight, 0.5f, std::sqrt(4.0f / 3.0f)},
      {"wide, expand", {2560, 1080}, Mode::Expand, 0.0f, 1.0f},
      {"wide, shrink", {2560, 1080}, Mode::Shrink, 0.0f, 4.0f / 3.0f},
  };
  GameObject* go = MakeCanvas();
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1920, 1080};
  for (const Case& c : cases) {
    // The lambda keeps its own copy of the size, because it is called later, during the step.
    Vector2 screen = c.screen;
    Canvas::SetScreenSizeSource([screen] { return screen; });
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    host.Step();
    EXPECT_NEAR(go->GetComponent<Canvas>()->scaleFactor, c.factor, 1e-5f) << c.name;
    // The canvas height in units is the screen height divided by the factor, 720 / (2/3) = 1080 in
    // the first case. The tolerance is wider than the factor's because the values are in the
    // hundreds and more.
    EXPECT_NEAR(go->GetComponent<RectTransform>()->SizeDelta().y, c.screen.y / c.factor, 1e-2f) << c.name;
  }
}

// The camera stands off the origin, at x = 3 and z = -10, so a canvas that ignored its position
// would show up in the corners.
TEST_F(CanvasTest, CameraCanvasFillsTheViewAtThePlaneDistance) {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->transform()->SetPosition({3, 0, -10});
  auto* camera = cameraObject->AddComponent<FakeOrthoCamera>();
  GameObject* go = MakeCanvas();
  auto* canvas = go->GetComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 20;
  host.Step();
  // 10.8 world units high over 1080 pixels: a canvas unit is 0.01.
  EXPECT_NEAR(go->transform()->LocalScale().x, 0.01f, 1e-6f);
  // The plane's centre is at x = 3 and z = -10 + 20 = 10. Half the view is 5.4 high and 5.4 * 1920
  // / 1080 = 9.6 wide, which puts the bottom left at (-6.6, -5.4, 10).
  auto corners = go->GetComponent<RectTransform>()->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 3 - 9.6f, 1e-4f);
  EXPECT_NEAR(corners[0].y, -5.4f, 1e-4f);
  EXPECT_NEAR(corners[0].z, 10, 1e-4f);
  EXPECT_NEAR(corners[2].x, 3 + 9.6f, 1e-4f);

  // A pointer hits through the camera, at the plane's distance.
  GameObject* image = GameObject::Create("Target", go->transform());
  auto* graphicRect = image->AddComponent<engine::Image>()->rectTransform();
  graphicRect->SetSizeDelta({200, 200});
  graphicRect->SetAnchoredPosition({-500, 0});
  // One canvas unit covers one pixel here, so an image 500 units left of the centre is centred on
  // pixel 960 - 500 = 460.
  pointer->position = {960 - 500, 540};
  std::vector<RaycastResult> results;
  system->RaycastAll(*pointer, results);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].gameObject.Get(), image);
  EXPECT_NEAR(results[0].distance, 20, 1e-4f);
  // The image is 200 wide and covers pixels 360 to 560; the pointer at 610 is 50 past its right
  // edge.
  EXPECT_EQ(HitsAt({960 - 350, 540}), Names{});

  // The local point under the pointer, in the image's own units.
  Vector2 local;
  // The point (510, 560) lies 50 right of and 20 above the image's centre at (460, 540). The
  // result is in the image's units, so the canvas scale of 0.01 must be undone: 50, not 0.5.
  ASSERT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(graphicRect, {960 - 450, 560},
                                                                               camera, local));
  EXPECT_NEAR(local.x, 50, 1e-2f);
  EXPECT_NEAR(local.y, 20, 1e-2f);
}

TEST_F(CanvasTest, LaterDrawnGraphicsAreHitFirst) {
  GameObject* canvas = MakeCanvas();
  GameObject* back = MakeImage("Back", canvas, {960, 540}, {800, 800});
  // Positions passed to MakeImage are screen positions even under a parent, so this child sits at
  // the middle of Back.
  MakeImage("BackChild", back, {960, 540}, {100, 100});
  MakeImage("Front", canvas, {960, 540}, {200, 200});
  // Drawing goes parent before child and sibling after sibling: Back, BackChild, Front. Hits are
  // the reverse of that.
  EXPECT_EQ(HitsAt({960, 540}), (Names{"Front", "BackChild", "Back"}));
  EXPECT_EQ(HitsAt({700, 540}), (Names{"Back"}));
  // Moving the back one last in the siblings draws it over the rest.
  back->transform()->SetAsLastSibling();
  EXPECT_EQ(HitsAt({960, 540}), (Names{"BackChild", "Back", "Front"}));
}

// The higher sorting order wins; between the two canvases of order 0, the one drawn later is in
// front.
TEST_F(CanvasTest, OverlayCanvasesSortByOrderThenByDrawing) {
  GameObject* high = MakeCanvas("High", 5);
  MakeImage("HighImage", high, {960, 540}, {100, 100});
  GameObject* low = MakeCanvas("Low", 0);
  MakeImage("LowImage", low, {960, 540}, {100, 100});
  GameObject* lowToo = MakeCanvas("LowToo", 0);
  MakeImage("LowTooImage", lowToo, {960, 540}, {100, 100});
  EXPECT_EQ(HitsAt({960, 540}), (Names{"HighImage", "LowTooImage", "LowImage"}));

  // A nested canvas that overrides the sorting takes its own place.
  GameObject* nested = GameObject::Create("Nested", low->transform());
  auto* nestedCanvas = nested->AddComponent<Canvas>();
  // Without the override the nested canvas would sort with its parent Low, at order 0; with it,
  // its own order 10 beats High's 5.
  nestedCanvas->overrideSorting = true;
  nestedCanvas->sortingOrder = 10;
  nested->AddComponent<engine::GraphicRaycaster>();
  MakeImage("NestedImage", nested, {960, 540}, {100, 100});
  EXPECT_EQ(HitsAt({960, 540}), (Names{"NestedImage", "HighImage", "LowTooImage", "LowImage"}));
}

// A graphic takes hits when the enabled groups from its own object upwards have blocksRaycasts
// set; the walk ends at a group that ignores its parents. In the fourth case Inner's group stops
// the walk before Outer's cleared flag is reached, so Inner is hit while Outer is not.
TEST_F(CanvasTest, CanvasGroupsBlockRaycastsOfTheirSubtree) {
  struct Case {
    const char* name;
    bool outerBlocks;
    bool innerPresent;
    bool innerBlocks;
    bool innerIgnoresParents;
    Names hits;
  };
  const Case cases[] = {
      {"no group blocks", true, false, false, false, {"Inner", "Outer", "Behind"}},
      {"outer blocks none", false, false, false, false, {"Behind"}},
      {"inner blocks none", true, true, false, false, {"Outer", "Behind"}},
      {"inner ignores the outer one", false, true, true, true, {"Inner", "Behind"}},
      {"inner without ignoring stays blocked", false, true, true, false, {"Behind"}},
  };
  GameObject* canvas = MakeCanvas();
  MakeImage("Behind", canvas, {960, 540}, {800, 800});
  GameObject* outer = MakeImage("Outer", canvas, {960, 540}, {400, 400});
  GameObject* inner = MakeImage("Inner", outer, {960, 540}, {100, 100});
  auto* outerGroup = outer->AddComponent<CanvasGroup>();
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  for (const Case& c : cases) {
    outerGroup->blocksRaycasts = c.outerBlocks;
    // A disabled group must count as absent: the first case leaves its blocksRaycasts false and
    // still expects Inner to be hit.
    innerGroup->SetEnabled(c.innerPresent);
    innerGroup->blocksRaycasts = c.innerBlocks;
    innerGroup->ignoreParentGroups = c.innerIgnoresParents;
    // No frame is stepped after the flags change, so the raycast has to read them as they are now.
    EXPECT_EQ(HitsAt({960, 540}), c.hits) << c.name;
  }
}

// Three images cover the same point in front of Behind, and each is ruled out by a different
// switch: the raycast target flag, the inactive object and the disabled component.
TEST_F(CanvasTest, OnlyDrawnRaycastTargetsAreHit) {
  GameObject* canvas = MakeCanvas();
  MakeImage("Behind", canvas, {960, 540}, {800, 800});
  GameObject* label = MakeImage("Label", canvas, {960, 540}, {100, 100});
  GameObject* hidden = MakeImage("Hidden", canvas, {960, 540}, {100, 100});
  GameObject* off = MakeImage("Off", canvas, {960, 540}, {100, 100});
  label->GetComponent<engine::Image>()->raycastTarget = false;
  hidden->SetActive(false);
  off->GetComponent<engine::Image>()->SetEnabled(false);
  EXPECT_EQ(HitsAt({960, 540}), Names{"Behind"});
  // A transparent image is still drawn, and still takes hits.
  off->GetComponent<engine::Image>()->SetEnabled(true);
  off->GetComponent<engine::Image>()->color.a = 0.0f;
  EXPECT_EQ(HitsAt({960, 540}), (Names{"Off", "Behind"}));
}

// A raycaster of world objects seen through a camera, as a 2D physics raycaster is: every object
// registered with it is hit at its distance.
class WorldRaycaster : public engine::BaseRaycaster {
 public:
  struct Target {
    engine::Ref<GameObject> object;
    float distance;
    int sortingOrder;
  };
  std::vector<Target> targets;
  // The camera is looked up on the raycaster's own object, so the two components must sit
  // together.
  engine::IScreenCamera* EventCamera() const override { return GetComponent<FakeOrthoCamera>(); }
  void Raycast(engine::PointerEventData& eventData, std::vector<RaycastResult>& out) override {
    for (const Target& t : targets) {
      RaycastResult r;
      r.gameObject = t.object;
      r.module = this;
      r.distance = t.distance;
      r.sortingOrder = t.sortingOrder;
      // Taken before the push, so it is the hit's own place in the list.
      r.index = static_cast<float>(out.size());
      r.screenPosition = eventData.position;
      out.push_back(r);
    }
  }
};

TEST_F(CanvasTest, OverlayHitsComeBeforeWorldHitsWhichSortByOrderAndDistance) {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->AddComponent<FakeOrthoCamera>();
  auto* world = cameraObject->AddComponent<WorldRaycaster>();
  GameObject* far = GameObject::Create("Far");
  GameObject* near = GameObject::Create("Near");
  GameObject* onTop = GameObject::Create("OnTop");
  // Registered in an order that differs from the expected one. OnTop leads by its sorting order 3
  // although it is as far away as Far; Near and Far share order 0, so distance decides.
  world->targets = {{far, 9, 0}, {near, 2, 0}, {onTop, 9, 3}};
  EXPECT_EQ(HitsAt({100, 100}), (Names{"OnTop", "Near", "Far"}));

  GameObject* canvas = MakeCanvas();
  MakeImage("Hud", canvas, {100, 100}, {50, 50});
  EXPECT_EQ(HitsAt({100, 100}), (Names{"Hud", "OnTop", "Near", "Far"}));
}

// A raycaster finds the graphics of its own canvas, not those of a canvas nested in it, so Item
// can't be hit until List has a raycaster too.
TEST_F(CanvasTest, NestedCanvasGraphicsNeedTheirOwnRaycasterAndDrawInTheParentsOrder) {
  GameObject* canvas = MakeCanvas();
  MakeImage("Cover", canvas, {960, 540}, {300, 300});
  GameObject* list = GameObject::Create("List", canvas->transform());
  list->AddComponent<Canvas>();
  MakeImage("Item", list, {960, 540}, {100, 100});
  EXPECT_EQ(HitsAt({960, 540}), Names{"Cover"});
  list->AddComponent<engine::GraphicRaycaster>();
  // Two raycasters, one drawing order: the item is drawn after the cover.
  EXPECT_EQ(HitsAt({960, 540}), (Names{"Item", "Cover"}));
  // List doesn't override the sorting, so its place among the siblings decides: moved before
  // Cover, it is drawn under it.
  list->transform()->SetAsFirstSibling();
  EXPECT_EQ(HitsAt({960, 540}), (Names{"Cover", "Item"}));
}

}  // namespace
}  // namespace ui_test
