// The whack-a-mole field: gophers pop up at free places inside the view, one per interval; a hit
// gopher gets dizzy and goes, an unhit one goes after 2 s; a field without the camera canvas logs.

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/p103_farm/gopher.h"
#include "scenes/p103_farm/tests/farm_fixture.h"
#include "scenes/p103_farm/whack_mole_controller.h"
#include "scenes/shared/toy_kit.h"

namespace farm_test {
namespace {

constexpr float kAppear = 0.3f, kClick = 0.4f, kDisappear = 0.3f;

class WhackMoleTest : public FarmFixture {
 protected:
  // Builds the gopher as a template and registers it under the path that PlaceGopher asks for, so
  // the controller creates gophers here by its normal route.
  WhackMoleTest() {
    GameObject* gopher = engine::ObjectTemplate::Create("P103_Gopher");
    Configure(gopher->AddComponent<SandboxObject>(), gopher, {{"_path", WhackMoleController::kGopherPath}, {"_variety", "Gopher"}});
    TemplateSlot(gopher, "Body", {0.8f, 0.5f}, true);
    GameObject* spine = SkeletonNode(gopher, gopher->transform(), "Spine", PlantSkeleton(),
                                     {{"aniAppear", kAppear}, {"aniIdle", 1}, {"aniClick", kClick}, {"aniDisappear", kDisappear}});
    gopher->AddComponent<Gopher>()->ani = spine->GetComponent<engine::SkeletonAnimation>();
    content[WhackMoleController::kGopherPath] = gopher;

    GameObject* field = GameObject::Create("MoleField");
    // With the 8 by 3 collider this gives a field of x 956..964 and y 538.5..541.5, well inside
    // the 1920 by 1080 view, so only the spacing rule can reject a place.
    field->transform()->SetPosition({960, 540, 0});
    auto* area = field->AddComponent<engine::BoxCollider2D>();
    area->SetSize({8, 3});
    mole = field->AddComponent<WhackMoleController>();
    mole->col = area;
    mole->interval = 0.5f;
  }
  // The camera canvas; a root canvas covers the test host's screen, x 0..1920 and y 0..1080.
  void MakeCanvas() {
    GameObject* canvas = GameObject::Create(WhackMoleController::kCanvasName);
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::RectTransform>();
  }
  // Returns a copy because a departing gopher erases itself from the controller's map. The map's
  // keys are const pointers, hence the cast for tests that click.
  std::vector<Gopher*> Up() const {
    std::vector<Gopher*> up;
    for (const auto& [g, at] : mole->gophers()) up.push_back(const_cast<Gopher*>(g));
    return up;
  }

  WhackMoleController* mole = nullptr;
};

TEST_F(WhackMoleTest, WithoutTheCameraCanvasNoGopherComesAndEachFrameLogs) {
  engine::LogCapture log;
  // Update returns before it counts any time while the canvas is absent, so these 2 s add nothing
  // towards the first interval.
  host.StepSeconds(2.0f);
  EXPECT_EQ(mole->gopherCount(), 0u);
  EXPECT_GE(log.Count(engine::LogLevel::Error), 100) << "a line each frame";
  EXPECT_TRUE(log.Contains(WhackMoleController::kFindingCanvas));
  MakeCanvas();
  log.Clear();
  // Counting starts from zero now: 0.6 s covers one interval of 0.5 s but not two, so exactly one
  // gopher is due.
  host.StepSeconds(0.6f);
  int looks = 0;
  for (const auto& entry : log.Entries()) looks += entry.line.find(WhackMoleController::kFindingCanvas) != std::string::npos;
  // One line and not none, because FindCanvas logs before it searches, even when that search
  // succeeds.
  EXPECT_EQ(looks, 1) << "found on the first frame that looks";
  EXPECT_EQ(mole->gopherCount(), 1u);
}

TEST_F(WhackMoleTest, GophersKeepTheirSpacingAndTheOrderFollowsTheHeight) {
  MakeCanvas();
  int seen = 0;
  // A gopher lasts about 0.3 + 2 + 0.3 = 2.6 s and one comes every 0.5 s, so several overlap and
  // the pair checks below have something to compare.
  for (int frame = 0; frame < 64 * 20; ++frame) {
    host.Step(1, kFrame);
    const auto& up = mole->gophers();
    for (auto a = up.begin(); a != up.end(); ++a)
      for (auto b = std::next(a); b != up.end(); ++b)
        ASSERT_TRUE(std::fabs(a->second.x - b->second.x) >= 1.35f || std::fabs(a->second.y - b->second.y) >= 0.6f);
    for (const auto& [g, at] : up) {
      const SandboxObject* obj = g->GetComponent<SandboxObject>();
      // The height as a decimal of seven digits, times 1000, cut toward zero and negated.
      EXPECT_EQ(obj->order(), ToyKit::DecimalOrder(at.y, 1000));
      // Cutting toward zero loses less than one step, hence the tolerance of 1: a height of
      // 540.1234 gives 540123.4 and so the order -540123.
      EXPECT_NEAR(obj->order(), -at.y * 1000.0f, 1.0f);
      for (const auto& [other, there] : up)
        if (there.y < at.y - 0.01f) {
          // The 0.01 margin on the height is worth ten order steps, so truncation cannot make two
          // compared orders equal.
          EXPECT_GT(other->GetComponent<SandboxObject>()->order(), obj->order()) << "lower is in front";
        }
      EXPECT_NEAR(obj->transform()->Position().x, at.x, 1e-5f);
      // The field's centre 960 less and plus its half width 4, with a little slack for float
      // rounding.
      EXPECT_GT(at.x, 956.0f - 1e-3f);
      EXPECT_LT(at.x, 964.0f + 1e-3f);
    }
    seen = std::max(seen, static_cast<int>(up.size()));
  }
  EXPECT_GE(seen, 3) << "several up at once";
}

TEST_F(WhackMoleTest, APlaceOnTheEdgeOfTheViewIsOut) {
  MakeCanvas();
  // One Update has to run first: it caches the canvas rectangle, and without that InView answers
  // false for every place.
  host.Step();
  // The comparisons are strict, so a point exactly on any of the four edges is out while one 0.1
  // inside the corner is in.
  struct Case {
    Vector2 at;
    bool in;
  } cases[] = {{{960, 540}, true}, {{0, 540}, false}, {{1920, 540}, false}, {{960, 1080}, false}, {{960, 0}, false},
               {{1919.9f, 0.1f}, true}, {{2000, 540}, false}};
  for (const Case& c : cases) EXPECT_EQ(mole->InView(c.at), c.in) << c.at.x << "," << c.at.y;
}

TEST_F(WhackMoleTest, AGopherTappedWhileAppearingIsNotHitAndOneTappedWhileUpGoesDizzy) {
  MakeCanvas();
  // Just past the 0.5 s interval, so the gopher has only begun its 0.3 s appearing animation.
  host.StepSeconds(0.52f);
  ASSERT_EQ(mole->gopherCount(), 1u);
  Gopher* gopher = Up()[0];
  // Keeps a second gopher from coming, so the counts below speak of this one alone.
  mole->interval = 100.0f;
  EXPECT_TRUE(Played("P103Planting_MoleAppear"));
  // Called directly during the appearing phase; the click must be dropped without the hit sound.
  gopher->OnClicked();
  EXPECT_FALSE(Played("P103Planting_MoleHit"));
  host.StepSeconds(kAppear + 0.05f);
  EXPECT_TRUE(gopher->canClick());
  // Sent by name this time, which also checks that the message reaches the gopher's handler.
  engine::SendMessage(gopher->gameObject(), "OnClicked");
  EXPECT_TRUE(Played("P103Planting_MoleHit"));
  EXPECT_TRUE(Played("P103Planting_MoleDizzy"));
  EXPECT_FALSE(gopher->canClick());
  host.StepSeconds(kClick + 0.05f);
  EXPECT_TRUE(Played("P103Planting_MoleVanish"));
  // A vanishing gopher still holds its place; the entry goes only when the object is destroyed.
  EXPECT_EQ(mole->gopherCount(), 1u);
  // The raw pointer must not be used after the next step; the reference reads as empty once the
  // gopher is gone.
  engine::Ref<Gopher> ref(gopher);
  host.StepSeconds(kDisappear + 0.05f);
  EXPECT_EQ(mole->gopherCount(), 0u);
  EXPECT_FALSE(ref);
}

TEST_F(WhackMoleTest, AnUnhitGopherGoesAfterTwoSeconds) {
  MakeCanvas();
  host.StepSeconds(0.52f);
  mole->interval = 100.0f;
  engine::Ref<Gopher> gopher(Up()[0]);
  // About 2.2 s on, just short of the 2.3 s at which appearing and waiting end; the next 0.15 s
  // crosses that point.
  host.StepSeconds(kAppear + Gopher::kUpSeconds - 0.1f);
  EXPECT_TRUE(gopher->canClick());
  host.StepSeconds(0.15f);
  EXPECT_FALSE(gopher->canClick());
  host.StepSeconds(kDisappear + 0.05f);
  EXPECT_FALSE(gopher);
}

TEST_F(WhackMoleTest, EveryTryOfAFrameDrawsAPlaceAnew) {
  MakeCanvas();
  // Every try of a frame draws anew: with the field one gopher wide and tall, a re-seed per try
  // with the frame's tick would repeat the taken place twenty times.
  mole->col->SetSize({1.6f, 0.1f});
  // Heights differ by at most 0.1, under the 1.0 needed, so only x can separate gophers. Each
  // blocks at most 0.4 of the 1.6 width; with two up, a try fails at most half the time, and
  // twenty in a row fail about once in a million.
  mole->gopherSize = {0.2f, 1.0f};
  // A zero interval makes every frame due, so three frames should give three gophers.
  mole->interval = 0.0f;
  host.Step(3, kFrame);
  EXPECT_EQ(mole->gopherCount(), 3u);
}

}  // namespace
}  // namespace farm_test
