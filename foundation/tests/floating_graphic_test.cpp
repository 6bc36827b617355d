/*
 * Checks an element that adheres to the nearest edge of its parent, both when it starts and when a
 * drag ends. The fixture builds the parent and the element and notes which edge callback ran in
 * sides. The snap happens a frame after it is asked for, so the tests step the host once to see
 * the old place and once more to see the new one.
 */
#include "foundation/floating_graphic.h"

#include "foundation/tests/ui_fixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using namespace ui_test;

namespace {

class FloatingGraphicTest : public UiTest {
 protected:
  // A parent in the middle of the canvas (1000 x 600 by default), with the floating element inside.
  FloatingGraphic* MakeFloating(Vector2 at, engine::Vector4 offset = {}, Vector2 parentSize = {1000, 600}) {
    GameObject* parent = GameObject::Create("Parent", canvas->transform());
    parent->AddComponent<RectTransform>()->SetSizeDelta(parentSize);
    GameObject* go = GameObject::Create("Floating", parent->transform());
    auto* rect = go->AddComponent<RectTransform>();
    rect->SetSizeDelta({50, 50});
    rect->SetAnchoredPosition(at);
    go->AddComponent<engine::Image>();
    auto* floating = go->AddComponent<FloatingGraphic>();
    floating->offset = offset;
    // The callbacks are set before the first step, so that the snap made at the start is recorded
    // too.
    floating->OnAdhereLeft = [this](RectTransform*) { sides.push_back("left"); };
    floating->OnAdhereRight = [this](RectTransform*) { sides.push_back("right"); };
    floating->OnAdhereUp = [this](RectTransform*) { sides.push_back("up"); };
    floating->OnAdhereDown = [this](RectTransform*) { sides.push_back("down"); };
    return floating;
  }

  std::vector<std::string> sides;
};

}  // namespace

TEST_F(FloatingGraphicTest, SnapsToTheNearestEdgeAFrameAfterItStarts) {
  struct Case {
    Vector2 at;
    engine::Vector4 offset;
    Vector2 snapped;
    const char* side;
  };
  // The edges lie at -500, 500, 300 and -300 from the parent's centre. From (-10, -200) the bottom
  // is 100 away and the left 490, so it goes down; only the coordinate across that edge changes.
  // The offset holds left, up, right and down in this order and is added with its sign: 20 moves
  // the left line inwards to -480, while the right line needs -30 to reach 470.
  const Case cases[] = {
      {{-10, -200}, {}, {-10, -300}, "down"},
      {{-400, 100}, {}, {-500, 100}, "left"},
      {{300, 250}, {}, {300, 300}, "up"},
      {{450, -10}, {}, {500, -10}, "right"},
      {{-400, -200}, {}, {-500, -200}, "left"},           // a tie of side and edge goes to the side
      {{-400, 100}, {20, 0, 0, 0}, {-480, 100}, "left"},  // offsets move the lines
      {{300, 250}, {0, -40, 0, 0}, {300, 260}, "up"},
      {{450, -10}, {0, 0, -30, 0}, {470, -10}, "right"},
      {{-10, -200}, {0, 0, 0, 50}, {-10, -250}, "down"},
  };
  for (const Case& c : cases) {
    sides.clear();
    FloatingGraphic* floating = MakeFloating(c.at, c.offset);
    host.Step();  // Start asks for the snap
    EXPECT_EQ(floating->rectTransform()->AnchoredPosition(), c.at) << "the move waits a frame";
    host.Step();
    EXPECT_EQ(floating->rectTransform()->AnchoredPosition(), c.snapped) << c.side;
    EXPECT_EQ(sides, (std::vector<std::string>{c.side}));
    // Destroyed at once, so that the next case starts without an older element that could still
    // add to sides.
    engine::Object::DestroyImmediate(floating->transform()->Parent()->gameObject());
  }
}

TEST_F(FloatingGraphicTest, DragsByTheDeltaOverTheCanvasScaleAndSnapsOnRelease) {
  canvas->GetComponent<engine::Canvas>()->scaleFactor = 2;
  FloatingGraphic* floating = MakeFloating({-200, 0}, {}, {400, 200});
  engine::Vector2 potential;
  floating->OnPotentialDrag = [&potential](engine::PointerEventData& d) { potential = d.position; };
  // These two frames cover the snap at the start; its entry is then cleared, so sides later holds
  // only what the release caused.
  host.Step(2);
  sides.clear();
  Vector2 screen(100, 300);  // the element's centre: canvas units are two pixels from the screen's middle
  engine::Input::TouchDown(0, screen);
  host.Step();
  EXPECT_EQ(potential, screen);
  engine::Input::TouchMove(0, screen + Vector2(100, 40));
  host.Step();
  // The finger moved (100, 40) pixels, which is (50, 20) canvas units at a scale of 2.
  EXPECT_EQ(floating->rectTransform()->AnchoredPosition(), Vector2(-150, 20));
  engine::Input::TouchUp(0, screen + Vector2(100, 40));
  host.Step(2);
  // On release the left edge at -200 is 50 away and the upper one at 100 is 80 away, so left wins
  // and y keeps the dragged 20.
  EXPECT_EQ(floating->rectTransform()->AnchoredPosition(), Vector2(-200, 20));
  EXPECT_EQ(sides, (std::vector<std::string>{"left"}));
}
