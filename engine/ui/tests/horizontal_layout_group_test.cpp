/*
 * Drives a row of seven unit-wide cells through a layout group and checks their local x after each
 * host step. The fixture builds the row and cells first and adds the group last. The tests then
 * reparent, deactivate or move cells and step the host again, since the new placement is read only
 * after a step.
 */
#include "engine/ui/horizontal_layout_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"
#include "engine/ui/rect_transform.h"

namespace {

using engine::GameObject;
using engine::HorizontalLayoutGroup;
using engine::RectTransform;

class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() {
    GameObject* row = GameObject::Create("Row");
    row->AddComponent<RectTransform>()->SetSizeDelta({7, 1});
    for (int i = 0; i < 7; ++i) {
      GameObject* cell = GameObject::Create("Cell" + std::to_string(i), row->transform());
      cell->AddComponent<RectTransform>()->SetSizeDelta({1, 1});
      cells.push_back(cell);
    }
    other = GameObject::Create("Out");
    group = row->AddComponent<HorizontalLayoutGroup>();
  }
  float X(int i) const { return cells[static_cast<size_t>(i)]->transform()->LocalPosition().x; }

  engine::testing::TestHost host;
  std::vector<GameObject*> cells;
  GameObject* other = nullptr;
  HorizontalLayoutGroup* group = nullptr;
};

TEST_F(LayoutTest, ChildrenFillTheRowCentredAndCloseRanksWhenOneLeaves) {
  host.Step();
  for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(X(i), -3.0f + static_cast<float>(i)) << i;
  cells[2]->transform()->SetParent(other->transform(), true);
  host.Step();
  EXPECT_FLOAT_EQ(X(0), -2.5f);
  EXPECT_FLOAT_EQ(X(3), -0.5f) << "the gap is closed, the row centred again";
  cells[2]->transform()->SetParent(group->transform(), true);
  // Reparenting alone would not restore the old order, so the index puts the cell back third,
  // where x is -3 + 2 = -1.
  cells[2]->transform()->SetSiblingIndex(2);
  host.Step();
  EXPECT_FLOAT_EQ(X(2), -1.0f);
  EXPECT_FLOAT_EQ(X(6), 3.0f);
}

TEST_F(LayoutTest, SwitchedOffItLeavesChildrenAndSwitchedOnItLaysThemOutAgain) {
  host.Step();
  group->SetEnabled(false);
  cells[0]->transform()->SetLocalPosition({9, 9, 0});
  cells[6]->SetActive(false);
  host.Step();
  EXPECT_FLOAT_EQ(X(0), 9.0f);
  group->SetEnabled(true);
  host.Step();
  EXPECT_FLOAT_EQ(X(0), -2.5f) << "six cells now";
  EXPECT_FLOAT_EQ(cells[0]->transform()->LocalPosition().y, 0.0f);
  group->spacing = 1.0f;
  group->SetLayoutHorizontal();
  // Six unit cells and five gaps of 1 span 11, so the first centre is at -5.5 + 0.5 = -5, though
  // the row is only 7 wide.
  EXPECT_FLOAT_EQ(X(0), -5.0f);
  EXPECT_FLOAT_EQ(X(5), 5.0f);
}

}  // namespace
