// The station's pens: their row's texts, the claim of the station, analytics and the pen holder.

#include <locale>

#include "painting/station/tests/station_scene_fixture.h"
#include "pets/actions/custom_action_after_drag_item.h"

namespace {

using namespace station_test;

// With a comma as the global decimal point, a read that followed the locale would stop at the dot
// of "0.5" and give 0. The colour text ends in a separator, which adds no second colour, and its
// 255 comes out as 1.
TEST_F(StationSceneTest, ThePenColumnsReadTheirTextsWhateverTheLocale) {
  struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  // The new locale owns the facet made here and deletes it with its last copy.
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  const SkeletonPainter::ColorList colors = PaintingTool::GetPenColors("255,0,0,255|");
  const engine::Vector2 discrete = PaintingTool::GetPenDiscrete("0.5,1");
  const engine::Vector2 none = PaintingTool::GetPenDiscrete("");
  // Put back before the checks, since a failing ASSERT_EQ leaves the function and the comma would
  // stay set for the tests that follow.
  std::locale::global(saved);
  ASSERT_EQ(colors.size(), 1u);
  EXPECT_EQ(colors[0], engine::Color(1, 0, 0, 1));
  EXPECT_EQ(discrete, engine::Vector2(0.5f, 1));
  EXPECT_EQ(none, engine::Vector2(0, 0));
}

TEST_F(StationSceneTest, ABrushTextureThatCannotBeLoadedStaysInTheListAsNone) {
  PenTemplate row;
  row.penTexturesDic = kPenFolder;
  // The text splits into "dot", "missing" and two empty names. The empty ones are dropped, while
  // "missing" keeps its place as none, which gives two entries.
  row.penTexturesName = "dot|missing||";
  const SkeletonPainter::TextureList textures = PaintingTool::GetPenTextures(row);
  ASSERT_EQ(textures.size(), 2u);
  EXPECT_TRUE(textures[0]);
  EXPECT_FALSE(textures[1]);
}

TEST_F(StationSceneTest, APenClaimsTheStationAndHandsItItsRow) {
  MakeStation();
  PaintingTool* pen = MakePen("p1");
  PaintingTool* other = MakePen("p2");
  pen->StartCustomActionDrag(nullptr, nullptr, nullptr);
  EXPECT_EQ(station->paintingTool.Get(), pen);
  // The pen talks to the station alone, so finding the row's colour, texture and kind on each
  // canvas shows that the station passed them on.
  for (const engine::Ref<CustomPaintingCanvas>& c : station->paintingCanvas) {
    CustomTexturePaintingManager* painter = c->paintingManager.Get();
    ASSERT_EQ(painter->PenColors().size(), 1u);
    EXPECT_EQ(painter->PenColors()[0], engine::Color(1, 0, 0, 1));
    EXPECT_EQ(painter->PenTextures().size(), 1u);
    EXPECT_EQ(painter->PType(), CustomTexturePaintingManager::PaintTypes::Line);
  }
  // A second pen dragged meanwhile claims nothing and hands nothing over.
  other->StartCustomActionDrag(nullptr, nullptr, nullptr);
  EXPECT_EQ(station->paintingTool.Get(), pen);
  EXPECT_EQ(Canvas("skirt")->paintingManager->PenColors()[0], engine::Color(1, 0, 0, 1));
  // Releasing the refused pen must not free the station; the holder's own release below does.
  other->EndCustomActionDrag(nullptr, nullptr, nullptr);
  EXPECT_EQ(station->paintingTool.Get(), pen);
  pen->EndCustomActionDrag(nullptr, nullptr, nullptr);
  EXPECT_FALSE(station->paintingTool);
}

TEST_F(StationSceneTest, EachClaimReportsItsFirstPaintOnce) {
  MakeStation();
  PaintingTool* pen = MakePen("p1");
  // The expected line is the event name followed by the four values TrackYQ passes: the page, the
  // kind 17, the object's path and the painting index 1.
  const std::string record = "specialInteract " +
                             Sandbox::SandboxAnalytics::CurrentPage(station->GetArchitecture()) +
                             " 17 Objects/Pen.prefab 1";
  DragPen(pen, {Skirt(10, 30), Skirt(14, 30), Skirt(18, 30)}, false);
  EXPECT_EQ(std::count(events.begin(), events.end(), record), 1);
  // A suit switch mid-drag lets go of the pen; its next drag step claims again and reports again.
  station->paintingTool.Reset();
  // The first Drag finds the station free, claims it and clears tracked, so the next paint is
  // reported. At the second Drag the pen already holds the station, the claim fails and tracked
  // stays as it is: two records in total, not three.
  for (float x : {20.f, 22.f}) {
    pen->transform()->SetPosition(Skirt(x, 30));
    pen->Drag(nullptr, nullptr, nullptr);
    host.Step();
  }
  pen->EndCustomActionDrag(nullptr, nullptr, nullptr);
  EXPECT_EQ(std::count(events.begin(), events.end(), record), 2);
}

TEST_F(StationSceneTest, AHolderHandsOutTheNextPenAtDragStartAndTheTakenPenGoesAtRelease) {
  MakeStation();
  // Three levels are needed, because InitPaintBrush switches the pen's first grandchild, here
  // "Glow", off and on.
  GameObject* brushTemplate = GameObject::Create("Brush");
  GameObject* child = GameObject::Create("Look", brushTemplate->transform());
  GameObject::Create("Glow", child->transform());
  SandboxObject* obj = NewObject("Holder", {4, 0, 0}, nullptr, {{"_path", "Objects/Holder.prefab"}});
  auto* holder = obj->gameObject()->AddComponent<PaintingTool>();
  // Scribble with no point and an empty key is what makes this tool a holder.
  holder->type = CustomTexturePaintingManager::PaintTypes::Scribble;
  holder->paintBrush = brushTemplate;
  Activate(obj);
  host.Step();
  ASSERT_EQ(holder->transform()->ChildCount(), 1);
  GameObject* first = holder->transform()->GetChild(0)->gameObject();
  GameObject* glow = first->transform()->GetChild(0)->GetChild(0)->gameObject();
  EXPECT_FALSE(glow->ActiveSelf());
  auto* notices = first->GetComponent<Sandbox::CustomActionAfterDragItem>();
  ASSERT_NE(notices, nullptr);
  // The notices are called directly, without a real drag; this one switches the glow on and makes
  // the holder clone its next pen.
  notices->StartCustomActionDrag(nullptr, nullptr, nullptr);
  EXPECT_TRUE(glow->ActiveSelf());
  EXPECT_EQ(holder->transform()->ChildCount(), 2);  // the next pen waits in the holder
  // A reference turns empty when the pen is destroyed, whereas the plain pointer could not be
  // checked after the step.
  engine::Ref<GameObject> taken = first;
  notices->EndCustomActionDrag(nullptr, nullptr, nullptr);
  EXPECT_EQ(first->transform()->Position(), Vector3(999, 999, 999));
  host.Step();
  EXPECT_FALSE(taken);
}

}  // namespace
