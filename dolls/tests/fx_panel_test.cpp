// The expression panel: its states, the icons dragged onto a doll's face or a horse's head, the
// return to the slot, the slot test, the move out of the doll list's way and the toggle's gates.

#include "dolls/fx_panel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dolls/tests/npc_manager_fixture.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "state/game_commands.h"
#include "state/game_events.h"
#include "state/sandbox_analytics.h"

namespace dolls_test {
namespace {

using engine::Vector2;
using engine::Vector3;

// Builds a working panel by hand: seven layout markers and seven separate icons, the "Out" holder,
// the toggle and the background. Notices and analytics lines are collected in order, so a test can
// compare whole lists. The helpers call the panel's pointer handlers directly, without a raycast.
class FxPanelTest : public NpcManagerTest {
 protected:
  FxPanelTest() {
    // The lockers are static and outlive a test. One left over from an earlier test would keep the
    // click gate shut, and the toggle would ignore its clicks here.
    ButtonClickable::lockers.clear();
    registration = MossfoldDHE::Interface()->RegisterEvent<FacialListOpenChangedEvent>(
        [this](const FacialListOpenChangedEvent& e) { notices.push_back(e.isOpen); });
    // Flattens a call into one line: the name, then a space before each value. An empty value
    // still adds its space, so a line can end in one.
    Sandbox::SandboxAnalytics::SetTracker([this](const std::string& name, const std::vector<std::string>& values) {
      std::string line = name;
      for (const std::string& v : values) line += " " + v;
      tracked.push_back(line);
    });
    GameObject* root = GameObject::Create("FxPanel");
    // The row lies at world y -4 with the markers one unit apart, so icon i rests at x = i - 3:
    // icon 0 at -3, icon 3 at 0, icon 5 at 2. The tests press at these points.
    root->transform()->SetPosition({0, -4, 0});
    GameObject* list = GameObject::Create("List", root->transform());
    list->AddComponent<engine::RectTransform>()->SetSizeDelta({7, 1});
    list->AddComponent<engine::HorizontalLayoutGroup>();
    GameObject* icons = GameObject::Create("Icons", root->transform());
    for (int i = 0; i < 7; ++i) {
      GameObject* marker = GameObject::Create("Slot" + std::to_string(i), list->transform());
      marker->AddComponent<engine::RectTransform>()->SetSizeDelta({1, 1});
      GameObject* icon = GameObject::Create("Fx" + std::to_string(i), icons->transform());
      // The resting sorting order. Pressing an icon raises it to 6, so a change here must stay
      // below that for the state test to mean anything.
      icon->AddComponent<engine::SpriteRenderer>()->SetSortingOrder(2);
    }
    GameObject* out = GameObject::Create("Out", root->transform());
    GameObject* toggle = GameObject::Create("Switch", root->transform());
    toggle->transform()->SetLocalPosition({-5, 0, 0});
    GameObject* close = GameObject::Create("Close", toggle->transform());
    GameObject* open = GameObject::Create("OpenBtn", toggle->transform());
    GameObject* bg = GameObject::Create("Bg", root->transform());
    // This place and the width of 8 are the open look. The panel folds the background to x 0 when
    // closed and must bring back x 2 and width 8 when it opens.
    bg->transform()->SetLocalPosition({2, 0, 0});
    bg->AddComponent<engine::SpriteRenderer>()->SetSize({8, 1.2f});
    panel = root->AddComponent<FxPanel>();
    panel->fxListTrans = list->transform();
    panel->fxGOListTrans = icons->transform();
    panel->outFxTrans = out->transform();
    panel->panelSwitch = toggle->transform();
    panel->emojiListBg = bg->transform();
    panel->closeBtn = close;
    panel->openBtn = open;
    // The fields above are filled in after AddComponent, so this step comes last. The tests begin
    // with a panel that has settled into its closed state.
    host.Step();
  }
  // The listener and the tracker both capture this fixture, so they are taken off before its lists
  // are destroyed.
  ~FxPanelTest() override {
    registration.UnRegister();
    Sandbox::SandboxAnalytics::SetTracker(nullptr);
    ButtonClickable::lockers.clear();
  }

  // The three flags as one value, in the order isPanelIn, canSwitch, canDragFx, so that a wrong
  // combination fails as a whole.
  struct State {
    bool in, canSwitch, canDrag;
    bool operator==(const State&) const = default;
  };
  State Now() const { return {panel->isPanelIn, panel->canSwitch, panel->canDragFx}; }
  engine::Transform* Icon(int i) const { return panel->fxsList[static_cast<size_t>(i)].fxTransform.Get(); }
  engine::Transform* Marker(int i) const { return panel->fxsList[static_cast<size_t>(i)].staticPos.Get(); }
  // Leaves the panel open and ready to drag. A failed ASSERT in here returns from the helper
  // alone; the calling test runs on.
  void OpenPanel() {
    panel->OnSwitchClick();
    host.StepSeconds(1.2f);
    ASSERT_TRUE(panel->canDragFx);
  }
  // The position is used as a world point. The vector owns the events through shared pointers, so
  // a returned reference stays valid when a later call makes the vector grow.
  engine::PointerEventData& At(Vector2 world) {
    events.push_back(std::make_shared<engine::PointerEventData>(nullptr));
    events.back()->position = world;
    return *events.back();
  }
  void Down(int i, Vector2 at) { panel->OnFxPointerDown(i, At(at)); }
  void Drag(int i, Vector2 at) { panel->OnFxDrag(i, At(at)); }
  // The release is sent at {0, 0} wherever the icon is. What it does must therefore follow from
  // the last drag, not from this event's position.
  void Up(int i) { panel->OnFxPointerUp(i, At({0, 0})); }
  // A face collider on the doll, as the doll template carries it.
  void Face(const Doll& d, Vector3 at) {
    // The position is set in world space after parenting, so the doll's own place does not shift
    // it. The box is 1 by 1: at {6, 2} it covers x 5.5 to 6.5.
    GameObject* mask = GameObject::Create("SpriteMask", d.obj->transform()->Find("AllItems"));
    mask->transform()->SetPosition(at);
    mask->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  }

  FxPanel* panel = nullptr;
  engine::arch::IUnRegister registration;
  std::vector<bool> notices;
  std::vector<std::string> tracked;
  std::vector<std::shared_ptr<engine::PointerEventData>> events;
};

// isPanelIn flips at the click, while canSwitch and canDragFx come back when the movement ends.
// Opening, dragging and returning therefore look the same: in, with both other flags off.
TEST_F(FxPanelTest, TheStateTableFromClosedThroughDraggingBackToClosed) {
  EXPECT_EQ(Now(), (State{false, true, false})) << "closed";
  EXPECT_FALSE(panel->fxGOListTrans->gameObject()->ActiveSelf());
  EXPECT_EQ(panel->emojiListBg->LocalPosition().x, 0.0f);
  panel->OnSwitchClick();
  EXPECT_EQ(Now(), (State{true, false, false})) << "opening";
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"UI_ExpressionList"}));
  EXPECT_EQ(tracked, (std::vector<std::string>{"clickButton None FxPanel"}));
  host.StepSeconds(0.3f);
  EXPECT_EQ(notices, (std::vector<bool>{true}));
  EXPECT_TRUE(panel->closeBtn->ActiveSelf());
  EXPECT_FALSE(panel->openBtn->ActiveSelf());
  host.StepSeconds(1.0f);
  EXPECT_EQ(Now(), (State{true, true, true})) << "open";
  EXPECT_TRUE(ButtonClickable::canClick());
  EXPECT_NEAR(panel->emojiListBg->LocalPosition().x, 2.0f, 1e-4f);
  EXPECT_NEAR(panel->emojiListBg->GetComponent<engine::SpriteRenderer>()->Size().x, 8.0f, 1e-4f);
  // Icons and markers have different parents. The layout places the markers, and the panel has to
  // bring each icon to its marker.
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(Icon(i)->Position().x, Marker(i)->Position().x, 1e-3f) << i;

  Down(3, {0, -4});
  EXPECT_EQ(Now(), (State{true, false, false})) << "dragging";
  EXPECT_EQ(sounds.played.back(), "UI_ClickIcon");
  EXPECT_EQ(Icon(3)->GetComponent<engine::SpriteRenderer>()->SortingOrder(), 6);
  Down(4, {1, -4});
  EXPECT_FALSE(panel->fxsList[4].canBeOnDrag) << "one icon at a time";
  // Released without any drag, the icon still goes through its return, so the panel is not ready
  // again at once.
  Up(3);
  EXPECT_EQ(Now(), (State{true, false, false})) << "returning";
  host.StepSeconds(0.5f);
  EXPECT_EQ(Now(), (State{true, true, true})) << "open again";

  panel->OnSwitchClick();
  EXPECT_EQ(Now(), (State{false, false, false})) << "closing";
  host.StepSeconds(1.0f);
  EXPECT_EQ(Now(), (State{false, true, false})) << "closed";
  // Pressing and releasing an icon sent no notice; the list holds one entry for the opening and
  // one for the closing.
  EXPECT_EQ(notices, (std::vector<bool>{true, false}));
  EXPECT_FALSE(panel->fxGOListTrans->gameObject()->ActiveSelf());
  EXPECT_NEAR(panel->emojiListBg->GetComponent<engine::SpriteRenderer>()->Size().x, 0.0f, 1e-4f);
}

TEST_F(FxPanelTest, TheToggleIsIgnoredWhileAnimatingDraggingOrGated) {
  // An accepted second click would turn isPanelIn back to false, so a value that stays true shows
  // the click was ignored.
  panel->OnSwitchClick();
  host.StepSeconds(0.2f);
  panel->OnSwitchClick();
  EXPECT_TRUE(panel->isPanelIn) << "while opening";
  host.StepSeconds(1.0f);
  Down(0, {-3, -4});
  panel->OnSwitchClick();
  EXPECT_TRUE(panel->isPanelIn) << "while dragging";
  Up(0);
  host.StepSeconds(0.5f);
  ButtonClickable::Locker other = ButtonClickable::Lock();
  panel->OnSwitchClick();
  EXPECT_TRUE(panel->isPanelIn) << "while another control holds the gate";
  ButtonClickable::Unlock(other);
  // The same click works as soon as the gate is free, which shows that the refusals above came
  // from the conditions and not from a dead toggle.
  panel->OnSwitchClick();
  EXPECT_FALSE(panel->isPanelIn);
}

TEST_F(FxPanelTest, TheSlotTestByColumnAndBand) {
  OpenPanel();
  // Icon 3 sits at x 0 of the 7-unit band: column k = trunc((x + 3.5) / 1); the band reaches up to
  // its height plus its lower edge's distance (1.5).
  struct Case {
    Vector2 localInRow;
    bool out;
  };
  // Traced for icon 3: x 0.4 gives trunc(3.9) = 3 and x -0.45 gives trunc(3.05) = 3, both its own
  // column. x 0.6 gives trunc(4.1) = 4 and x -0.6 gives trunc(2.9) = 2, both out. The last two
  // keep column 3 but leave the band, above 1.5 and below 0.
  const Case cases[] = {{{0.4f, 0.3f}, false}, {{-0.45f, 0.9f}, false}, {{0.6f, 0.3f}, true},
                        {{-0.6f, 0.3f}, true}, {{0.0f, 1.6f}, true},     {{0.0f, -0.1f}, true}};
  for (const Case& c : cases) {
    Down(3, {0, -4});
    host.StepSeconds(0.2f);
    const Vector3 world = panel->fxGOListTrans->TransformPoint({c.localInRow.x, c.localInRow.y, 0});
    Drag(3, {world.x, world.y});
    // Being out means that the marker has moved under "Out". That takes it from the row's layout,
    // so the remaining markers can close up.
    const bool out = Marker(3)->Parent() == panel->outFxTrans.Get();
    EXPECT_EQ(out, c.out) << c.localInRow.x << "," << c.localInRow.y;
    if (out) {
      EXPECT_EQ(panel->fxsList[3].oppositePos, FxPanel::fx::RelativePos::OutsidePanel);
      host.Step();  // the row lays the markers out again; the next drag event sends the icons there
      Drag(3, {world.x, world.y});
      host.StepSeconds(0.4f);
      EXPECT_NEAR(Icon(4)->Position().x, Marker(4)->Position().x, 1e-3f) << "the others close ranks";
    }
    Up(3);
    host.StepSeconds(0.6f);
    EXPECT_EQ(Marker(3)->Parent(), panel->fxListTrans.Get());
    // The order in the row decides which slot an icon gets. Put back last, the marker would be at
    // index 6 and icons 4 to 6 would each shift by one.
    EXPECT_EQ(Marker(3)->GetSiblingIndex(), 3);
  }
}

TEST_F(FxPanelTest, AReleaseInEmptySpaceReturnsIn0_4sAndOnAFaceShrinksThenRisesFromBelow) {
  Doll d = MakeDoll();
  Face(d, {6, 2, 0});
  OpenPanel();
  // Taken before the press, because the marker leaves the row while its icon is dragged outside.
  const Vector3 slot = Marker(2)->Position();
  Down(2, {-1, -4});
  host.StepSeconds(0.2f);
  Drag(2, {-4, 3});
  Up(2);
  // The two checks, at 0.3 s and 0.45 s, bracket the return time of 0.4 s.
  host.StepSeconds(0.3f);
  EXPECT_FALSE(panel->canDragFx);
  host.StepSeconds(0.15f);
  EXPECT_TRUE(panel->canDragFx) << "back in 0.4 s";
  EXPECT_NEAR(Icon(2)->Position().x, slot.x, 1e-3f);

  Down(2, {-1, -4});
  host.StepSeconds(0.2f);
  Drag(2, {6, 2});
  EXPECT_TRUE(panel->IsAtFace());
  Up(2);
  // At 0.28 s the icon has nearly vanished. At 0.32 s it is already below y -4.5, half a unit
  // under its slot at -4, and at 0.52 s it is back at full size.
  host.StepSeconds(0.28f);
  EXPECT_LT(Icon(2)->LocalScale().x, 0.2f) << "shrinking away";
  host.StepSeconds(0.04f);
  EXPECT_LT(Icon(2)->Position().y, slot.y - 0.5f) << "rising from one unit below";
  // The release ends the pass over the face, although the pointer never moved to another collider.
  EXPECT_FALSE(panel->IsAtFace());
  EXPECT_FALSE(panel->canDragFx);
  host.StepSeconds(0.2f);
  EXPECT_TRUE(panel->canDragFx);
  EXPECT_NEAR(Icon(2)->Position().y, slot.y, 1e-3f);
  EXPECT_NEAR(Icon(2)->LocalScale().x, 1.0f, 1e-3f);
}

TEST_F(FxPanelTest, OneExpressionPerPassOverAFaceAndASleepingDollKeepsItsFace) {
  Doll d = MakeDoll();
  // A collider that is no face. Moving over it ends a pass, which moving over empty space does
  // not.
  GameObject* table = GameObject::Create("Table");
  table->transform()->SetPosition({3, 2, 0});
  table->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  Face(d, {6, 2, 0});
  OpenPanel();
  sounds.played.clear();
  Down(0, {-3, -4});
  host.StepSeconds(0.2f);
  Drag(0, {6, 2});
  EXPECT_EQ(d.face()->FxKey(), "Laughing");
  EXPECT_EQ(d.face()->SerializedFxKey(), "Laughing");
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"UI_ClickIcon", "VO_Laugh", "Common_Take"}));
  EXPECT_EQ(tracked.back(), "interact None 2 Fx0 ");
  // Changes the face behind the panel's back. If a later drag event in the same pass applied the
  // icon again, the key would read "Laughing".
  d.face()->DoFacialExpression("Angry", false, false, false, false, false, false);
  Drag(0, {6.2f, 2});
  EXPECT_EQ(d.face()->FxKey(), "Angry") << "still the same pass";
  // Nothing is hit here, so the at-face state is kept and the return to {6, 2} still counts as the
  // old pass.
  Drag(0, {-20, 20});
  EXPECT_TRUE(panel->IsAtFace()) << "no collider at all: unchanged";
  Drag(0, {6, 2});
  EXPECT_EQ(d.face()->FxKey(), "Angry");
  Drag(0, {3, 2});
  EXPECT_FALSE(panel->IsAtFace()) << "colliders, none a face";
  Drag(0, {6, 2});
  EXPECT_EQ(d.face()->FxKey(), "Laughing") << "a new pass";

  Drag(0, {3, 2});
  d.face()->DoFacialExpression("Sleeping", false, false, false, false, false, false);
  d.face()->SetSleepState(true);
  sounds.played.clear();
  Drag(0, {6, 2});
  EXPECT_EQ(d.face()->FxKey(), "Sleeping") << "a sleeping doll keeps its face";
  // The expression and its voice are held back for a sleeper, but the take sound plays and the
  // pass begins as usual.
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"Common_Take"}));
  EXPECT_TRUE(panel->IsAtFace());
}

TEST_F(FxPanelTest, AHorsesHeadShowsTheEmojiAndNeighs) {
  SandboxObject* horse = NewObject("Horse", {6, 2, 0}, nullptr, {{"_variety", "Animal"}, {"_subvariety", "Horse"}});
  GameObject* head = GameObject::Create("Head", horse->transform());
  // Neither the head nor its box has an offset, so the box is centred on the horse's position, {6,
  // 2}.
  head->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
  GameObject* neigh = GameObject::Create("Sounds", horse->transform());
  Activate(horse);
  OpenPanel();
  sounds.played.clear();
  Down(5, {2, -4});
  host.StepSeconds(0.2f);
  Drag(5, {6, 2});
  EXPECT_EQ(effects, (std::vector<std::string>{"Particles/Prefabs/Common/Npc/EmojiEmbas.prefab"}));
  EXPECT_EQ(sounds.played.back(), "P106Horse_Neigh");
  // The neigh belongs to the horse's own "Sounds" child, not to the panel or the icon.
  EXPECT_EQ(sounds.parents.back(), neigh->transform());
  EXPECT_EQ(FxPanel::VoiceOf("Embarrassed"), "VO_Embarrassed");
  EXPECT_EQ(FxPanel::VoiceOf("Sleeping"), "") << "a key outside the table";
}

TEST_F(FxPanelTest, TheDollListMovesThePanelOncePerChange) {
  const Vector3 home = panel->transform()->LocalPosition();
  MossfoldDHE::Interface()->SendCommand(NpcListOpenChangedCommand(false));
  // The move is relative, so an unmatched closed notice must not lift the panel by 1000.
  EXPECT_EQ(panel->transform()->LocalPosition(), home) << "a closed notice before any open one";
  MossfoldDHE::Interface()->SendCommand(NpcListOpenChangedCommand(true));
  EXPECT_EQ(panel->transform()->LocalPosition(), home - Vector3(0, 1000, 0));
  MossfoldDHE::Interface()->SendCommand(NpcListOpenChangedCommand(true));
  // Without a check for a change, the second open notice would take the panel to 2000 below home,
  // and one closing would not bring it back.
  EXPECT_EQ(panel->transform()->LocalPosition(), home - Vector3(0, 1000, 0)) << "the same notice again";
  MossfoldDHE::Interface()->SendCommand(NpcListOpenChangedCommand(false));
  EXPECT_EQ(panel->transform()->LocalPosition(), home);
}

TEST_F(FxPanelTest, APopupMidDragReleasesTheIcon) {
  OpenPanel();
  // The fixture puts no trigger on the icons, so finding one here shows that the panel attached
  // it. The press and the drag go through the triggers to test that wiring as well.
  auto* trigger = Icon(1)->GetComponent<Sandbox::SandboxDragTrigger>();
  ASSERT_NE(trigger, nullptr);
  trigger->OnPointerDown(At({-2, -4}));
  ASSERT_TRUE(panel->fxsList[1].canBeOnDrag);
  Icon(1)->GetComponent<DragTrigger>()->OnDrag(At({-2, 3}));
  MossfoldDHE::Interface()->SendCommand(UIPopupWillAppearEventCommand(nullptr));
  // No pointer-up is sent. The popup command alone has to end the drag, after which the icon
  // returns as after an ordinary release.
  EXPECT_FALSE(panel->fxsList[1].canBeOnDrag);
  host.StepSeconds(0.5f);
  EXPECT_TRUE(panel->canDragFx);
  EXPECT_NEAR(Icon(1)->Position().y, Marker(1)->Position().y, 1e-3f);
}

}  // namespace
}  // namespace dolls_test
