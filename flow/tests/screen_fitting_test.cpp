// The screen-fitting components: camera sizes, anchors and their notch shift, the tablet scaler,
// drags passed to a scroll view, objects switched by camera distance and text bent on an arc.

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "flow/active_by_camera_distance.h"
#include "flow/adjust_camera_size_to_reference_resolution.h"
#include "flow/adjust_ugui_anchor_to_notch_screen.h"
#include "flow/circle_text_mesh_pro_ui.h"
#include "flow/clickable.h"
#include "flow/drag_scroll_rect.h"
#include "flow/game_ipad_scaler.h"
#include "flow/input_components.h"
#include "flow/tests/flow_fixture.h"
#include "flow/touch_event_trigger.h"
#include "flow/ugui_anchor.h"

namespace flow_test {
namespace {

using Side = UGUIAnchor::Side;
using Lines = std::vector<std::string>;

// The camera, notch and tablet tests share one order: set the screen, build the object dormant,
// add and configure its components, then activate it. Results are read straight after activation,
// without a host step, so these components must do their work as they wake.
class ScreenFittingTest : public FlowTest {
 protected:
  // An inactive object, so that fields can be set before the component wakes on activation.
  static GameObject* Dormant(const char* name, engine::Transform* parent = nullptr) {
    GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    go->SetActive(false);
    return go;
  }
};

TEST_F(ScreenFittingTest, TheCameraKeepsTheReferenceHeightOrWidthVisible) {
  // Without matchWidth the size is 5.4 whatever the screen. With it, size times width over height
  // stays 9.6: 7.2 * 1024 / 768 and 4.32 * 2400 / 1080 both give that, so the same width stays in
  // view.
  struct Case {
    int width, height;
    bool matchWidth;
    float size;
  };
  const Case cases[] = {
      {1920, 1080, false, 5.4f},
      {1024, 768, false, 5.4f},
      {1024, 768, true, 7.2f},
      {2400, 1080, true, 4.32f},
  };
  for (const Case& c : cases) {
    SetScreen(c.width, c.height);
    GameObject* go = Dormant("Camera");
    auto* camera = go->AddComponent<engine::Camera>();
    go->AddComponent<AdjustCameraSizeToReferenceResolution>()->matchWidth = c.matchWidth;
    go->SetActive(true);
    EXPECT_NEAR(camera->OrthographicSize(), c.size, 1e-4f)
        << c.width << "x" << c.height << " " << c.matchWidth;
  }
}

TEST_F(ScreenFittingTest, AnAnchorSidePinsBothAnchorsToItsPoint) {
  struct Case {
    Side side;
    Vector2 anchor;
  };
  const Case cases[] = {
      {Side::BottomLeft, {0, 0}},  {Side::Left, {0, 0.5f}},   {Side::TopLeft, {0, 1}},
      {Side::Top, {0.5f, 1}},      {Side::TopRight, {1, 1}},  {Side::Right, {1, 0.5f}},
      {Side::BottomRight, {1, 0}}, {Side::Bottom, {0.5f, 0}}, {Side::Center, {0.5f, 0.5f}},
  };
  GameObject* go = MakeImage("Badge", {100, 100});
  auto* anchor = go->AddComponent<UGUIAnchor>();
  auto* rect = go->GetComponent<engine::RectTransform>();
  for (const Case& c : cases) {
    // The setter moves the anchors at once, with no step between. Min and max get the same point,
    // so the element is pinned and does not stretch.
    anchor->side(c.side);
    EXPECT_EQ(rect->AnchorMin(), c.anchor) << static_cast<int>(c.side);
    EXPECT_EQ(rect->AnchorMax(), c.anchor) << static_cast<int>(c.side);
  }
  // A value outside the nine is kept but moves nothing.
  anchor->SetSide(static_cast<Side>(9));
  EXPECT_EQ(static_cast<int>(anchor->side()), 9);
  // Center is the last case in the table, so its point is what must remain; reordering the table
  // changes this expectation.
  EXPECT_EQ(rect->AnchorMin(), Vector2(0.5f, 0.5f));
}

TEST_F(ScreenFittingTest, OnLongScreensElementsAtTheEndsMoveInwards) {
  // Shifts follow the long axis only. At 2400x1080 the left sides move by +120 in x and the right
  // ones by -120, while Top and Center stay; at 1080x2400 the top moves down and the bottom up. A
  // corner moves along one axis, as TopLeft does with {120, 0}. 2160x1080, exactly 2 to 1, does
  // not yet count as long.
  struct Case {
    int width, height;
    Side side;
    Vector2 move;
  };
  const Case cases[] = {
      {2400, 1080, Side::Left, {120, 0}},         {2400, 1080, Side::TopLeft, {120, 0}},
      {2400, 1080, Side::BottomRight, {-120, 0}}, {2400, 1080, Side::Top, {0, 0}},
      {2400, 1080, Side::Center, {0, 0}},         {2160, 1080, Side::Left, {0, 0}},
      {1080, 2400, Side::Top, {0, -120}},         {1080, 2400, Side::BottomLeft, {0, 120}},
      {1080, 2400, Side::Left, {0, 0}},           {1080, 2400, Side::Right, {0, 0}},
      {1080, 2400, Side::Center, {0, 0}},
  };
  for (const Case& c : cases) {
    SetScreen(c.width, c.height);
    GameObject* go = Dormant("Bar", Canvas()->transform());
    auto* rect = go->AddComponent<engine::RectTransform>();
    // A start other than zero shows that the shift is added to the position and does not replace
    // it: BottomRight at 2400x1080 goes from x = 10 to -110.
    rect->SetAnchoredPosition({10, 20});
    go->AddComponent<UGUIAnchor>()->SetSide(c.side);
    go->AddComponent<AdjustUGUIAnchorToNotchScreen>();
    go->SetActive(true);
    Vector2 moved = rect->AnchoredPosition() - Vector2(10, 20);
    EXPECT_NEAR(moved.x, c.move.x, 1e-3f)
        << c.width << "x" << c.height << " side " << static_cast<int>(c.side);
    EXPECT_NEAR(moved.y, c.move.y, 1e-3f)
        << c.width << "x" << c.height << " side " << static_cast<int>(c.side);
  }
}

TEST_F(ScreenFittingTest, TheTabletScalerShrinksOnceByHeightOverWidth) {
  // The start scale is 2, so 1.5 means a factor of 0.75 and 2 means none. The ratio of height to
  // width decides whether to shrink, not by how much: 1920x1080 (0.56), 1024x768 (0.75) and
  // 768x1024 (1.33) all end at 1.5, while 1080x1920 (1.78) keeps its size.
  struct Case {
    int width, height;
    float scale;
  };
  // Every landscape screen shrinks: height over width is below 1 there.
  const Case cases[] = {{1920, 1080, 1.5f}, {1024, 768, 1.5f}, {768, 1024, 1.5f}, {1080, 1920, 2.0f}};
  for (const Case& c : cases) {
    SetScreen(c.width, c.height);
    GameObject* go = Dormant("Title");
    go->transform()->SetLocalScale({2, 2, 2});
    go->AddComponent<GameIpadScaler>();
    go->SetActive(true);
    EXPECT_EQ(go->transform()->LocalScale(), Vector3(c.scale, c.scale, c.scale))
        << c.width << "x" << c.height;
    // A screen that would not shrink anything, followed by a step: the scale must neither return
    // to 2 nor be cut a second time to 1.125.
    SetScreen(1080, 1920);
    host.Step();
    EXPECT_EQ(go->transform()->LocalScale(), Vector3(c.scale, c.scale, c.scale))
        << c.width << "x" << c.height;
  }
}

// A scroll view that writes the drags it is given.
class ScrollProbe : public engine::ScrollRect {
 public:
  // The overrides do not call the base class, so the list records the drags but does not scroll.
  void OnBeginDrag(engine::PointerEventData&) override { seen.push_back("begin"); }
  void OnDrag(engine::PointerEventData&) override { seen.push_back("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { seen.push_back("end"); }
  Lines seen;
};

TEST_F(ScreenFittingTest, DragsOnAListItemScrollTheNearestScrollViewUntilItIsSwitchedOff) {
  GameObject* list = MakeImage("List", {500, 500}, {600, 600});
  auto* scroll = list->AddComponent<ScrollProbe>();
  GameObject* row = GameObject::Create("Row", list->transform());
  GameObject* item = GameObject::Create("Item", row->transform());
  // The scroll view is looked up as the component is added, past the row that has none, so the
  // parents must be in place by this point.
  auto* passer = item->AddComponent<DragScrollRect>();
  EXPECT_EQ(passer->scrollRect.Get(), scroll);

  auto pointer = Pointer(0, {500, 500});
  passer->OnBeginDrag(*pointer);
  passer->OnDrag(*pointer);
  // Switching the view off in mid-drag ends the forwarding for that drag, even after it is
  // switched on again. The probe hears one "end" for it, and the next OnBeginDrag starts
  // forwarding afresh.
  scroll->SetEnabled(false);
  passer->OnDrag(*pointer);
  scroll->SetEnabled(true);
  passer->OnDrag(*pointer);  // still off for the rest of this drag
  passer->OnEndDrag(*pointer);
  passer->OnBeginDrag(*pointer);
  passer->OnDrag(*pointer);
  EXPECT_EQ(scroll->seen, (Lines{"begin", "drag", "end", "begin", "drag"}));
}

TEST_F(ScreenFittingTest, AnObjectIsOnWhileTheCameraIsWithinItsDistance) {
  engine::Camera* camera = MakeMainCamera();
  GameObject* decoration = GameObject::Create("Snow");
  GameObject* holder = GameObject::Create("Holder");
  holder->transform()->SetPosition({20, 0, 0});
  auto* switcher = holder->AddComponent<ActiveByCameraDistance>();
  // The switcher sits on a separate holder, which lets it turn the decoration on again after it
  // has turned it off.
  switcher->obj = decoration;
  host.Step();
  EXPECT_FALSE(decoration->ActiveSelf());

  struct Case {
    float cameraX;
    bool on;
  };
  // The holder is at x = 20 and z is the same in each case, so only x matters. The limits lie 10
  // to either side and are included: 10.0 and 30.0 are on, while 9.9 and 30.5 are off.
  const Case cases[] = {{9.9f, false}, {10.0f, true}, {25.0f, true}, {30.0f, true}, {30.5f, false}};
  for (const Case& c : cases) {
    camera->transform()->SetPosition({c.cameraX, 0, -10});
    host.Step();
    EXPECT_EQ(decoration->ActiveSelf(), c.on) << c.cameraX;
  }
}

TEST_F(ScreenFittingTest, TemplatesCarryTheComponentsWithTheirSettings) {
  // Comes before the JSON is read, because the template names its components by type string.
  RegisterInputComponents();
  GameObject* original = engine::ObjectTemplate::FromJsonText(
      R"({"name": "Settings", "components": [
            {"type": "TouchEventTrigger", "fields": {"dragOutThreshold": 30, "multiTouchEnabled": true}},
            {"type": "Clickable", "fields": {"downedScale": {"x": 0.5, "y": 0.6, "z": 1}, "soundKey": ""}},
            {"type": "UGUIAnchor", "fields": {"m_Side": 2}},
            {"type": "CircleTextMeshProUI", "fields": {"radius": 250, "spaceCoff": 1.5}}]})");
  ASSERT_NE(original, nullptr);
  // The checks read the copy, so a field has to survive both the parsing and the instantiation.
  GameObject* copy = engine::Object::Instantiate(original);
  auto* trigger = copy->GetComponent<TouchEventTrigger>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_EQ(trigger->dragOutThreshold, 30.0f);
  EXPECT_TRUE(trigger->multiTouchEnabled);
  auto* clickable = copy->GetComponent<Clickable>();
  ASSERT_NE(clickable, nullptr);
  EXPECT_EQ(clickable->downedScale, Vector3(0.5f, 0.6f, 1.0f));
  EXPECT_EQ(clickable->soundKey, "");
  // The template stores the side as the bare number 2, so renumbering the enum would change the
  // meaning of templates already written.
  EXPECT_EQ(copy->GetComponent<UGUIAnchor>()->side(), Side::TopLeft);
  EXPECT_EQ(copy->GetComponent<CircleTextMeshProUI>()->radius, 250);
}

class ArcTextTest : public ScreenFittingTest {
 protected:
  // Size 20 and middle centring fix the numbers used below: each character is a box 10 wide and 20
  // high, with the line centred on the origin.
  ArcTextTest() {
    GameObject* go = Dormant("Sign");
    text = go->AddComponent<engine::Text>();
    text->fontSize = 20;
    text->alignment = engine::TextAnchor::MiddleCenter;
    arc = go->AddComponent<CircleTextMeshProUI>();
    go->SetActive(true);
  }
  engine::Text* text;
  CircleTextMeshProUI* arc;
};

TEST_F(ArcTextTest, CharactersFollowACircleWhoseTopIsTheMiddleCharacter) {
  text->text = "abc";  // centres at x = -10, 0 and 10
  arc->radius = 100;
  host.Step();
  // A reference to the text's own list, so after the second step it shows the new positions
  // without being fetched again.
  const auto& chars = text->textInfo.characterInfo;
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(text->textInfo.vertexUpdates, 3u);
  // The middle one keeps its place.
  EXPECT_NEAR(chars[1].vertices[0].x, -5.0f, 1e-4f);
  EXPECT_NEAR(chars[1].vertices[0].y, -10.0f, 1e-4f);
  EXPECT_NEAR(chars[1].vertices[2].x, 5.0f, 1e-4f);
  // The right one sits on the circle, 0.1 rad round, turned by that angle clockwise.
  auto centre = [](const engine::TextCharacterInfo& c) { return (c.vertices[0] + c.vertices[2]) * 0.5f; };
  // The angle is the flat x over the radius, 10 / 100 = 0.1. The circle's centre lies 100 below
  // the line, which puts this character at about (9.98, -0.50).
  EXPECT_NEAR(centre(chars[2]).x, 100.0f * std::sin(0.1f), 1e-3f);
  EXPECT_NEAR(centre(chars[2]).y, 100.0f * std::cos(0.1f) - 100.0f, 1e-3f);
  // Corner 0 to corner 3 is the bottom edge of the box, so its direction gives the turn; a
  // negative angle is clockwise.
  Vector3 baseline = chars[2].vertices[3] - chars[2].vertices[0];
  EXPECT_NEAR(std::atan2(baseline.y, baseline.x), -0.1f, 1e-4f);
  // And the left one mirrors it.
  EXPECT_NEAR(centre(chars[0]).x, -centre(chars[2]).x, 1e-3f);
  EXPECT_NEAR(centre(chars[0]).y, centre(chars[2]).y, 1e-3f);
  // A wider spacing goes further round.
  arc->spaceCoff = 2.0f;
  host.Step();
  // Twice the spacing doubles the angle to 0.2, giving x of about 19.87. It is measured from the
  // flat layout again, not from the positions bent in the first step.
  EXPECT_NEAR(centre(chars[2]).x, 100.0f * std::sin(0.2f), 1e-3f);
}

TEST_F(ArcTextTest, NoRadiusOrNoTextLeavesTheTextUntouched) {
  struct Case {
    const char* text;
    int radius;
  };
  // With a radius of 0 there is no circle to divide by, and with an empty text there is nothing to
  // place.
  for (const Case& c : {Case{"abc", 0}, Case{"", 100}}) {
    text->text = c.text;
    arc->radius = c.radius;
    // Cleared in each round, so that the checks see only what the next step writes. An empty list
    // afterwards means the text was not even laid out.
    text->textInfo = {};
    host.Step();
    EXPECT_TRUE(text->textInfo.characterInfo.empty()) << c.text << " " << c.radius;
    EXPECT_EQ(text->textInfo.vertexUpdates, 0u);
  }
}

}  // namespace
}  // namespace flow_test
