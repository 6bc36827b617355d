// Pointer events on scene objects with colliders, through the 2D physics raycaster of a camera.

#include <gtest/gtest.h>

#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sorting_group.h"
#include "engine/ui/physics2d_raycaster.h"
#include "engine/ui/tests/ui_fixture.h"

using engine::Input;
using Lines = std::vector<std::string>;

namespace ui_test {
namespace {

// Adds press, lift and click to the drag events DragProbe notes, all in one log, so a test can
// compare the order across both kinds.
class PointerProbe : public DragProbe, public engine::IPointerDownHandler, public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
 public:
  void OnPointerDown(engine::PointerEventData& e) override { Note(this, "down", e); }
  void OnPointerUp(engine::PointerEventData& e) override { Note(this, "up", e); }
  void OnPointerClick(engine::PointerEventData& e) override { Note(this, "click", e); }
};

// A camera at z -10 showing 10.8 units of height over a 1920 x 1080 screen: 100 pixels a unit,
// the world origin at the screen's centre.
class Physics2DRaycasterTest : public UiTest {
 protected:
  Physics2DRaycasterTest() {
    GameObject* cam = GameObject::Create("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<FakeOrthoCamera>();
    cam->AddComponent<engine::Physics2DRaycaster>();
    MakeEventSystem();
  }

  // The box is 2 units wide, or 200 pixels on screen, so one at the origin covers x 860 to 1060
  // and y 440 to 640. The tests press its centre at (960, 540).
  GameObject* Box(const char* name, Vector3 at, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->SetLayer(layer);
    go->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
    go->AddComponent<PointerProbe>();
    return go;
  }
};

TEST_F(Physics2DRaycasterTest, APressDragAndLiftReachTheColliderInTheEventOrder) {
  Box("Toy", {0, 0, 0});
  host.Step();
  Input::TouchDown(0, {960, 540});
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Toy.down#0", "Toy.initDrag#0"}));
  // Five pixels from the press point stay under the threshold; the next move, 15 pixels from it,
  // starts the drag. Take empties the log, so each check sees only the events since the last one.
  Input::TouchMove(0, {965, 540});
  host.Step();
  EXPECT_EQ(Take(), Lines{}) << "within the drag threshold";
  Input::TouchMove(0, {975, 540});
  host.Step();
  // The frame that crosses the threshold reports both the start of the drag and a first drag
  // event.
  EXPECT_EQ(Take(), (Lines{"Toy.beginDrag#0", "Toy.drag#0"}));
  Input::TouchUp(0, {975, 540});
  host.Step();
  EXPECT_EQ(Take(), (Lines{"Toy.up#0", "Toy.click#0", "Toy.endDrag#0"})) << "up, click, then end of drag";
}

TEST_F(Physics2DRaycasterTest, TheFrontmostColliderTakesThePressAndIgnoredLayersNever) {
  struct Case {
    Vector3 back, front;
    int frontLayer;
    int backOrder, frontOrder;
    const char* pressed;
  };
  // The camera looks from z -10, so a box at z -1 is 9 units away and one at z 1 is 11. The
  // projection is orthographic, so both cover the same pixels and only order or layer decides.
  for (const Case& c : std::vector<Case>{
           {{0, 0, 1}, {0, 0, -1}, 0, 0, 0, "Front"},   // nearer the camera
           {{0, 0, -1}, {0, 0, 1}, 0, 5, 0, "Back"},    // a higher sorting order wins over depth
           {{0, 0, 1}, {0, 0, -1}, 2, 0, 0, "Back"}}) { // "Ignore Raycast" takes no pointer events
    GameObject* back = Box("Back", c.back);
    back->AddComponent<engine::SortingGroup>()->SetSortingOrder(c.backOrder);
    GameObject* front = Box("Front", c.front, c.frontLayer);
    front->AddComponent<engine::SortingGroup>()->SetSortingOrder(c.frontOrder);
    host.Step();
    Input::TouchDown(0, {960, 540});
    host.Step();
    Input::TouchUp(0, {960, 540});
    host.Step();
    Lines lines = Take();
    // Guards front() below, which is undefined on an empty vector.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), std::string(c.pressed) + ".down#0");
    // Both boxes must be gone before the next case, which presses the same point and would
    // otherwise hit them too.
    engine::Object::DestroyImmediate(back);
    engine::Object::DestroyImmediate(front);
  }
}

}  // namespace
}  // namespace ui_test
