// The doll and pet picker: fitting the carriage to the screen, the arrows, opening and closing,
// the tabs and the close button, and which dolls and pets its lists offer.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "state/sandbox_analytics.h"
#include "sandbox/tests/sandbox_fixture.h"
#include "scene/sandbox_scroll_list_adaptor.h"
#include "scene/sandbox_scroll_list_item.h"
#include "scene/sandbox_scroll_list_item_data.h"
#include "scene/sandbox_scroll_list_npc.h"
#include "state/game_commands.h"
#include "state/root_data_model.h"
#include "state/scene_model.h"

namespace {

using Sandbox::SandboxScrollListNpc;
using Sandbox::SandboxScrollListNpcHooks;
using Ids = std::vector<std::string>;

// The carriage's animation as the skeleton runtime will play it.
class FakeSkeleton : public engine::Behaviour, public Sandbox::ISandboxSkeletonAnimation {
 public:
  // Each call becomes one string, such as "0:aniIn:loop", so a test can compare the whole
  // sequence, with the clearing call in its place.
  void SetAnimation(int track, const std::string& name, bool loop) override {
    played.push_back(std::to_string(track) + ":" + name + (loop ? ":loop" : ""));
  }
  void SetEmptyAnimations() override { played.push_back("empty"); }
  std::vector<std::string> played;
};

// The picker of the template built in code: a carriage with two wheels, tabs "Npc" and "Pet", the
// list slots "NpcContainer" (dolls) and "PetContainer" (pets) with their scroll views, a close
// button, the background and the arrows. Taps go through the hook into `taps`.
class PickerTest : public SandboxTest {
 protected:
  // The hooks, the tracker and the page are set before the picker is built, because the picker
  // registers its taps and chooses its tab while it starts.
  PickerTest() {
    SandboxScrollListNpcHooks::addTap = [this](GameObject* target, std::function<void()> onTap) {
      // Keyed by object name, so a later object with the same name replaces the earlier entry.
      // Both tabs have a "CloseSprite", and the one left is that of "Pet", built second.
      taps[target->Name()] = std::move(onTap);
    };
    SandboxScrollListNpcHooks::lockClicks = [this] {
      auto lock = std::make_shared<int>();
      // The fixture keeps a weak reference and the caller gets the owning one, so a lock counts as
      // released as soon as the picker drops it.
      lockers.push_back(lock);
      return std::shared_ptr<const void>(lock);
    };
    // Clicks are blocked while at least one lock is alive, which lets a test tap a second time
    // during the bounce.
    SandboxScrollListNpcHooks::canClick = [this] { return Locks() == 0; };
    Sandbox::SandboxAnalytics::SetTracker([this](const std::string& name, const std::vector<std::string>& values) {
      // Other tracked events are dropped, so the size of the list is the number of button reports.
      if (name == "clickButton") clickButtons.push_back(values);
    });
    System()->SetCurrentScene(PageNumber::P102);
    MossfoldDHE::Interface()->GetModel<SceneModel>()->EnterScene(PageNumber::P102);
    BuildPicker();
  }
  ~PickerTest() override {
    // The hooks are static and capture this fixture. Left in place they would be called on a
    // destroyed object by whatever uses them next.
    SandboxScrollListNpcHooks::addTap = nullptr;
    SandboxScrollListNpcHooks::lockClicks = nullptr;
    SandboxScrollListNpcHooks::canClick = nullptr;
    Sandbox::SandboxAnalytics::SetTracker(nullptr);
    // The screen size is global too, and the fitting test changes it.
    engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  }

  static GameObject* Child(const std::string& name, engine::Transform* parent) {
    return GameObject::Create(name, parent);
  }
  static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 size) {
    auto* rect = Child(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    return rect;
  }
  // A list slot under the containers, its scroll view 10 wide with content and a cell template.
  SandboxSlot* ListSlot(const std::string& name, const Json& whiteList) {
    SandboxSlot* slot = NewSlot(picker, name, {0, 0, 0}, {10, 3},
                                {{"_slotTag", 100}, {"_maxObjectCount", -1},
                                 {"_configs", {{"list", {{"whiteList", whiteList}}}}}});
    // Passing false keeps the slot's local position instead of its world position, which matters
    // because tabs are shown and parked through the local position.
    slot->transform()->SetParent(containers, false);
    engine::RectTransform* view = Rect(name == "NpcContainer" ? "NPCScrollView" : "PetScrollView", slot->transform(), {10, 3});
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = Rect("Content", view->transform(), {0, 3});
    // Unrestricted movement without inertia leaves the content where a test puts it, with no
    // spring back or drift between frames.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    scroll->inertia = false;
    GameObject* cell = GameObject::Create("Cell");
    cell->AddComponent<engine::RectTransform>()->SetSizeDelta({3, 3});
    Child("ObjectNode", cell->transform());
    cell->AddComponent<Sandbox::SandboxScrollListItem>();
    // The cell is a template to copy from, so it stays inactive itself.
    cell->SetActive(false);
    auto* list = view->gameObject()->AddComponent<Sandbox::SandboxScrollListAdaptor>();
    list->itemTemplate = cell;
    return slot;
  }
  void BuildPicker() {
    picker = NewObject("Picker", {0, 0, 0}, nullptr, {{"_path", SandboxScrollListNpc::kTemplatePath}});
    NewSlot(picker, "Body", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    engine::Transform* root = picker->transform();
    npc = picker->gameObject()->AddComponent<SandboxScrollListNpc>();
    engine::Transform* carriage = Child("Carriage", root)->transform();
    npc->viewNode = carriage;
    npc->Wheel1 = Child("Wheel1", carriage)->transform();
    npc->Wheel2 = Child("Wheel2", carriage)->transform();
    skeleton = Child("Skeleton", carriage)->AddComponent<FakeSkeleton>();
    npc->Carriage = skeleton->gameObject();
    engine::Transform* buttons = Child("Buttons", carriage)->transform();
    // The order matters to the tests: "Pet" comes last, so its tap is the one kept under the
    // shared sprite name. Both tabs begin with the closed sprite showing.
    for (const char* tab : {"Npc", "Pet"}) {
      engine::Transform* t = Child(tab, buttons)->transform();
      Child("OpenSprite", t)->SetActive(false);
      Child("CloseSprite", t);
    }
    npc->buttonNode = buttons;
    containers = Child("Containers", carriage)->transform();
    npc->containerNode = containers;
    npcSlot = ListSlot("NpcContainer", Json::array({"Adult"}));
    petSlot = ListSlot("PetContainer", Json::array({"Pet"}));
    engine::Transform* close = Child("Close", carriage)->transform();
    Child("CloseButton", close)->AddComponent<engine::BoxCollider2D>();
    npc->closeTrans = close;
    npc->BG = Child("BG", root);
    npc->CommonMask = Child("CommonMask", carriage)->transform();
    npc->MiddlePoint = Rect("MiddlePoint", carriage, {1, 1});
    npc->bg2 = Child("bg2", carriage)->AddComponent<engine::SpriteRenderer>();
    npc->bg5 = Child("bg5", carriage)->AddComponent<engine::SpriteRenderer>();
    // Relies on the scroll view being the first child of its slot, as ListSlot leaves it.
    npc->NPCScrollView = npcSlot->transform()->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
    npc->PetScrollView = petSlot->transform()->GetChild(0)->gameObject()->GetComponent<engine::RectTransform>();
    npc->LeftArrow = Child("LeftArrow", carriage);
    npc->RightArrow = Child("RightArrow", carriage);
    // Four different offsets, so a width computed with the wrong one shows up in the fitting test.
    npc->bg1offset = 1.0f;
    npc->bg2offset = 2.0f;
    npc->ScrollViewoffset = 3.0f;
    npc->Maskoffset = 0.5f;
    // Activation and the first frame come after all the nodes are wired, because starting the
    // picker selects a tab, moves the slots and registers the taps on them.
    Activate(picker);
    host.Step();
  }
  void Send(bool open) { MossfoldDHE::Interface()->SendCommand(NpcListOpenChangedCommand(open)); }
  Vector3 CarriageAt() const { return npc->viewNode->LocalPosition(); }
  bool Shown(const engine::Ref<GameObject>& o) const { return o->ActiveSelf(); }
  engine::ScrollRect* DollScroll() const { return npc->NPCScrollView->gameObject()->GetComponent<engine::ScrollRect>(); }

  SandboxObject* picker;
  SandboxScrollListNpc* npc;
  FakeSkeleton* skeleton;
  engine::Transform* containers;
  SandboxSlot* npcSlot;
  SandboxSlot* petSlot;
  std::map<std::string, std::function<void()>> taps;
  // The click locks handed out, held weakly as the views' gate holds them.
  std::vector<std::weak_ptr<int>> lockers;
  size_t Locks() const {
    // A lock whose owner is gone has expired and no longer counts. Entries are not removed, so the
    // vector keeps a trace of every lock handed out.
    return static_cast<size_t>(std::count_if(lockers.begin(), lockers.end(), [](const auto& l) { return !l.expired(); }));
  }
  std::vector<std::vector<std::string>> clickButtons;
};

TEST_F(PickerTest, TheCarriageIsFittedToTheScreenWidth) {
  struct Case {
    int w, h;
    float a;
  };
  // The width is the aspect ratio times a view height of 10.8: 1024 / 768 * 10.8 = 14.4, and 2160
  // / 1080 * 10.8 = 21.6.
  for (const Case& c : {Case{1920, 1080, 19.2f}, Case{1024, 768, 14.4f}, Case{2160, 1080, 21.6f}}) {
    engine::Screen::SetResolution(c.w, c.h);
    EXPECT_NEAR(SandboxScrollListNpc::CarriageWidth(static_cast<float>(c.w) / c.h), c.a, 1e-4f);
    npc->FitToScreen(static_cast<float>(c.w) / c.h);
    EXPECT_NEAR(npc->MiddlePoint->SizeDelta().x, c.a, 1e-4f) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(npc->MiddlePoint->SizeDelta().y, 3.0f);
    EXPECT_NEAR(npc->bg2->Size().x, c.a - 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(npc->bg2->Size().y, 2.491f);
    EXPECT_NEAR(npc->bg5->Size().x, c.a - 2.0f, 1e-4f);
    EXPECT_NEAR(npc->NPCScrollView->SizeDelta().x, c.a - 3.0f, 1e-4f);
    EXPECT_NEAR(npc->PetScrollView->SizeDelta().x, c.a - 3.0f, 1e-4f);
    // The mask is the scroll view's width plus its own offset. For a width of 19.2 that is 16.2 +
    // 0.5 = 16.7.
    EXPECT_NEAR(npc->CommonMask->LocalScale().x, 0.5f + c.a - 3.0f, 1e-4f);
  }
}

TEST_F(PickerTest, StartSelectsTheDollTabAndParksThePetList) {
  EXPECT_EQ(SandboxScrollListNpc::instance(), npc);
  EXPECT_EQ(npc->currentListName(), "Npc");
  EXPECT_EQ(npcSlot->transform()->LocalPosition(), Vector3(0, 0, -0.1f));
  // The list not in use is moved far to the side and not switched off, so its slot and scroll view
  // stay active.
  EXPECT_EQ(petSlot->transform()->LocalPosition(), Vector3(9999, 0, 0));
  EXPECT_FALSE(Shown(npc->BG));
  std::vector<std::string> assets;
  npc->GetRequiredAssets(assets);
  EXPECT_EQ(assets, Ids{"Particles/Prefabs/Common/UI/UIObjectIn.prefab"});

  // Asserted first because indexing the map with a missing name would insert an empty function,
  // and calling that throws.
  ASSERT_TRUE(taps.contains("CloseSprite"));
  taps["CloseSprite"]();  // the last tab registered: "Pet"
  EXPECT_EQ(npc->currentListName(), "Pet");
  EXPECT_EQ(petSlot->transform()->LocalPosition(), Vector3(0, 0, -0.1f));
  EXPECT_EQ(npcSlot->transform()->LocalPosition(), Vector3(9999, 0, 0));
}

TEST_F(PickerTest, ArrowsShowWhereTheListScrollsOnRoundedToTwoDecimals) {
  // Content narrower than the view: no arrows.
  npc->FitToScreen(16.0f / 9.0f);  // the view is 16.2 wide
  // 5 units of content in a view of 16.2 leave nothing to scroll, so both arrows go.
  DollScroll()->content->SetSizeDelta({5, 3});
  npc->ChangeArrowState(DollScroll(), npc->NPCScrollView.Get());
  EXPECT_FALSE(Shown(npc->LeftArrow));
  EXPECT_FALSE(Shown(npc->RightArrow));

  // The scroll range is content minus view: 116.2 - 16.2 = 100.
  DollScroll()->content->SetSizeDelta({116.2f, 3});  // 100 to scroll
  struct Case {
    float position;
    bool left, right;
  };
  // The position is rounded before it is compared with the ends: 0.004 becomes 0.00 and hides the
  // left arrow, 0.006 becomes 0.01 and shows it. Likewise 0.994 becomes 0.99 and keeps the right
  // arrow, while 0.996 becomes 1.00 and hides it.
  for (const Case& c : {Case{0.0f, false, true}, Case{0.004f, false, true}, Case{0.006f, true, true},
                        Case{0.5f, true, true}, Case{0.994f, true, true}, Case{0.996f, true, false},
                        Case{1.0f, true, false}}) {
    DollScroll()->SetHorizontalNormalizedPosition(c.position);
    npc->ChangeArrowState(DollScroll(), npc->NPCScrollView.Get());
    EXPECT_EQ(Shown(npc->LeftArrow), c.left) << c.position;
    EXPECT_EQ(Shown(npc->RightArrow), c.right) << c.position;
  }
  // A scroll view out of the scene changes nothing.
  npc->NPCScrollView->gameObject()->SetActive(false);
  // Hidden by hand, because at position 0.5 a working update would show it again. Staying hidden
  // proves that the call returned without touching the arrows.
  npc->LeftArrow->SetActive(false);
  DollScroll()->SetHorizontalNormalizedPosition(0.5f);
  npc->ChangeArrowState(DollScroll(), npc->NPCScrollView.Get());
  EXPECT_FALSE(Shown(npc->LeftArrow));
}

TEST_F(PickerTest, OpeningAndClosingHappenOnceEach) {
  Send(true);
  // The report, the jump to the side, the background and the lock all happen within the command,
  // before a frame has run. The opened flag waits for the end of the drive.
  EXPECT_EQ(clickButtons, (std::vector<Ids>{{"P102", "NPCListBtn"}}));
  EXPECT_EQ(CarriageAt(), Vector3(24, 0, 0));
  EXPECT_TRUE(Shown(npc->BG));
  EXPECT_EQ(Locks(), 1u);
  EXPECT_FALSE(SandboxScrollListNpc::isNpcListOpened());
  Send(false);  // during the drive: the picker is not open yet, so nothing happens
  EXPECT_EQ(Locks(), 1u);

  // Slightly longer than the drive, so the carriage has arrived and its lock is released.
  host.StepSeconds(2.1f);
  EXPECT_TRUE(SandboxScrollListNpc::isNpcListOpened());
  EXPECT_NEAR(CarriageAt().x, 0.0f, 1e-4f);
  EXPECT_EQ(Locks(), 0u);
  // The drive animation loops, so it has to be cleared on arrival or the wheels would go on
  // turning.
  EXPECT_EQ(skeleton->played, (Ids{"0:aniIn:loop", "empty"}));
  Send(true);
  // Opening an open picker is ignored, so no second click is reported.
  EXPECT_EQ(clickButtons.size(), 1u);

  Send(false);
  // Closing clears the flag and the background at once, while the carriage still needs time to
  // drop 20 units.
  EXPECT_FALSE(SandboxScrollListNpc::isNpcListOpened());
  EXPECT_FALSE(Shown(npc->BG));
  host.StepSeconds(1.1f);
  EXPECT_NEAR(CarriageAt().y, -20.0f, 1e-4f);
  const Vector3 away = CarriageAt();
  Send(false);
  host.StepSeconds(1.1f);
  // Closing a closed picker must not start another drop from where the carriage already is.
  EXPECT_EQ(CarriageAt(), away);
  EXPECT_EQ(Locks(), 0u);

  // A second opening starts from the side again.
  Send(true);
  EXPECT_EQ(CarriageAt(), Vector3(24, 0, 0));
  EXPECT_EQ(clickButtons.size(), 2u);
}

TEST_F(PickerTest, TheCloseButtonAndATapOnTheSceneCloseAnOpenPicker) {
  Send(true);
  host.StepSeconds(2.1f);
  ASSERT_TRUE(taps.contains("CloseButton"));
  taps["CloseButton"]();
  EXPECT_EQ(Locks(), 1u);  // the bounce blocks clicks
  taps["CloseButton"]();          // a second tap while blocked does nothing
  // The button bounces first and the picker closes after that, so the flag is checked once the
  // bounce has had its time.
  host.StepSeconds(0.25f);
  EXPECT_FALSE(SandboxScrollListNpc::isNpcListOpened());
  host.StepSeconds(1.1f);
  EXPECT_EQ(Locks(), 0u);

  // The opening that follows shows that this command left the picker in a state from which it can
  // still open.
  MossfoldDHE::Interface()->SendCommand(ClickBlankCommand());  // closed: nothing
  Send(true);
  host.StepSeconds(2.1f);
  MossfoldDHE::Interface()->SendCommand(ClickBlankCommand());
  // A tap on the scene closes without a bounce, so the flag is already down with no frame run.
  EXPECT_FALSE(SandboxScrollListNpc::isNpcListOpened());
}

// A picker that goes away mid-drive or mid-bounce takes its click lock with it: nothing is left
// shutting the gate until the next page change.
TEST_F(PickerTest, APickerDestroyedMidDriveLeavesNoClickLock) {
  Send(true);
  ASSERT_EQ(Locks(), 1u);
  // No frame runs between the opening and this line, so the drive cannot have released the lock
  // itself. It has to go with the picker's own objects.
  GameObject::DestroyImmediate(picker->gameObject());
  EXPECT_EQ(Locks(), 0u);
}

TEST_F(PickerTest, APickerDestroyedMidBounceLeavesNoClickLock) {
  Send(true);
  host.StepSeconds(2.1f);
  taps["CloseButton"]();
  // This is the bounce's lock: the drive ended in the 2.1 seconds before the tap and had released
  // its own.
  ASSERT_EQ(Locks(), 1u);
  GameObject::DestroyImmediate(picker->gameObject());
  EXPECT_EQ(Locks(), 0u);
}

TEST_F(PickerTest, TheListsOfferWhatIsNeitherOnThisPageNorInADollsHand) {
  RootDataModel* model = System()->RootDataModel();
  model->cachedGroupedDataScenes = {"Human", "Pet"};
  // Stores one shared record under its id and in its variety's group, so both lookups see the same
  // data. A holder puts the object into that holder's "HandL" slot.
  auto record = [&](const std::string& id, const std::string& variety, const std::string& place, double priority,
                    const std::string& holder = "") {
    auto r = std::make_shared<Sandbox::SandboxObjectDataT>();
    r->ObjectId = id;
    r->Variety = variety;
    r->CurrentPlace = place;
    r->ListPriority = priority;
    if (!holder.empty()) {
      r->BelongSlotInfo = std::make_shared<Sandbox::SandboxSlotDataT>();
      r->BelongSlotInfo->ObjId = holder;
      r->BelongSlotInfo->SlotId = "HandL";
    }
    model->sandboxObjectDataDict_User[id] = r;
    model->groupedData_User.Add(variety, r);
  };
  record("girl_a", "Adult", "P103", 0.5);
  record("girl_here", "Adult", "P102", 0.0);
  record("girl_c", "Adult", "Human", 0.5);  // the same priority as girl_a: kept after it
  // The holder is on another page, so being held is what excludes her. With a priority of -5 she
  // would otherwise head the list.
  record("girl_held", "Adult", "", -5.0, "girl_a");
  record("bag", "Toy", "P102", 0.0);
  // Has no place of her own, but the bag holding her is on this page. Her priority of -4 would put
  // her before girl_f if she slipped through.
  record("girl_in_bag", "Adult", "", -4.0, "bag");
  record("girl_f", "Adult", "P104", -1.0);
  record("cat", "Pet", "P103", 0.0);
  record("cat_here", "Pet", "P102", 0.0);

  npc->InitHumanAndPetList();
  // Passing true includes inactive children, so the adaptor is found whatever state its view is
  // in.
  auto* dolls = npcSlot->gameObject()->GetComponentInChildren<Sandbox::SandboxScrollListAdaptor>(true);
  auto* pets = petSlot->gameObject()->GetComponentInChildren<Sandbox::SandboxScrollListAdaptor>(true);
  // Ascending priority: girl_f at -1, then girl_a and girl_c at 0.5 in the order they were added,
  // which needs a stable sort. girl_here is left out for being on P102.
  EXPECT_EQ(dolls->objectList(), (Ids{"girl_f", "girl_a", "girl_c"}));
  EXPECT_EQ(pets->objectList(), Ids{"cat"});
  for (const auto& d : dolls->datas()) EXPECT_TRUE(d->isInPlace);
}

}  // namespace
