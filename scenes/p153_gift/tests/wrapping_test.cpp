// The wrapping paper on the real place and ground behaviours: a sheet let go over an object packs
// the holder with what it carries (black-listed things thrown off), never a dragged or locked one;
// the later of equal distances wins; a ribbon decorates a box once per pattern; the decoration is
// saved; a tap unwraps, and a designer's box stays packed in what it held; a released sheet is dead.

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/pointer_event_data.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p103_farm/cooked.h"
#include "scenes/p153_gift/gift_wrapping.h"
#include "scenes/p153_gift/tests/gift_fixture.h"
#include "state/sandbox_extensions.h"

namespace gift_test {
namespace {

using Wrapper = CustomActionAfterDragWrapper;

// Sits on a doll and records the end of each hold as slot and object name. The word "hidden" is
// added if the object is already inactive at that moment, so one string shows both that the hook
// ran and at what stage.
class HoldProbe : public engine::Behaviour, public Sandbox::ICustomActionHold {
 public:
  void EnterCustomActionHold(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
  void StartCustomActionHold(SandboxSlot*, SandboxObject*, SandboxBehaviour*) override {}
  void EndCustomActionHold(SandboxSlot* slot, SandboxObject* held, SandboxBehaviour*) override {
    ends.push_back(slot->Name() + ":" + held->Name() + (held->gameObject()->ActiveSelf() ? "" : " hidden"));
  }
  std::vector<std::string> ends;
};

// The fixture registers a box template and its decoration pictures, then offers helpers that
// follow the course of play: an object is made, a sheet is dragged over it, BoxOf finds the
// resulting box and Tap opens it. The counter `refills` is shared by every sheet a test makes,
// through the firstDrag callback.
class WrappingTest : public GiftToyTest {
 protected:
  WrappingTest() {
    GameObject* box = engine::ObjectTemplate::Create("Obj_P153_WrappedBox");
    Configure(box->AddComponent<SandboxObject>(), box,
              {{"_path", Wrapper::BoxPath("")}, {"_variety", "WrappedBox"},
               {"_configs", {{"drag", {{"isGiver", true}}}, {"hold", {{"isGiver", true}}}}}});
    TemplateSlot(box, "Body", {0, 0}, {0.8f, 0.8f}, true);
    // The container is a separate slot from the body: the body stays visible and takes taps, while
    // the container holds the wrapped object and can be hidden by itself.
    TemplateSlot(box, "Container", {0, 0}, {0.5f, 0.5f}, false, Tag::Floor, 1);
    GameObject::Create("Deco", box->transform())->AddComponent<engine::SpriteRenderer>();
    // The box's fields are given by child name, so Body, Container and Deco must keep the names
    // they were created with above.
    Configure(box->AddComponent<WrappedBox>(), box, {{"sandboxObject", ""}, {"main", "Body"}, {"container", "Container"}, {"sprite", "Deco"}});
    content[Wrapper::BoxPath("")] = box;
    // Each picture gets its own shade of red, 10 for the first and 240 for the 24th. That still
    // fits the 8-bit channel, but from 26 pictures on the value would wrap.
    for (int n = 1; n <= WrappedBox::kDecorations; ++n)
      content[WrappedBox::DecoPath(n)] = Picture(engine::Color32(static_cast<uint8_t>(n * 10), 0, 0, 255));
  }

  // A sheet of paper lying at `at`, as the rack makes it.
  Wrapper* Sheet(Vector2 at, std::vector<std::string> blackList = {}) {
    // The name carries the "(Clone)" ending of an instantiated template. The analytics line
    // expected in the first test has the plain prefab path, so the ending must not reach it.
    GameObject* go = GameObject::Create("Obj_P153_DragPaperRed(Clone)", world->transform());
    // The sheet stays inactive until its triggers, pictures, collider and callbacks are assigned,
    // so that activation finds them all in place.
    go->SetActive(false);
    go->transform()->SetPosition({at.x, at.y, 0});
    auto* area = go->AddComponent<engine::BoxCollider2D>();
    area->SetSize({0.6f, 0.6f});
    GameObject* lying = GameObject::Create("Main", go->transform());
    GameObject* dragged = GameObject::Create("Sprite", go->transform());
    // A sheet has two pictures, one for lying and one for being dragged, and it starts with only
    // the lying one shown.
    dragged->SetActive(false);
    auto* sheet = go->AddComponent<Wrapper>();
    sheet->drag = go->AddComponent<Sandbox::SandboxDragTrigger>();
    sheet->click = go->AddComponent<Sandbox::SandboxClickTrigger>();
    sheet->main = lying;
    sheet->sprite = dragged;
    sheet->collider2D = area;
    sheet->blackList = std::move(blackList);
    sheet->firstDrag = [this] { ++refills; };
    go->SetActive(true);
    host.Step();
    return sheet;
  }
  // The finger takes the sheet and lets it go at `to`, after a few steps on the way.
  void DragSheet(Wrapper* sheet, Vector2 to) {
    engine::PointerEventData e(nullptr);
    e.position = to;
    // The events are invoked on the trigger itself and not sent through the pointer system. They
    // therefore still reach whatever is subscribed when the sheet is hidden or its collider is
    // off, which the test of a released sheet depends on.
    sheet->drag->onBeginDrag.Invoke(e);
    for (int step = 0; step < 3; ++step) {
      sheet->drag->onDrag.Invoke(e);
      host.Step();
    }
    sheet->drag->onEndDrag.Invoke(e);
    host.Step();
    host.Step();
  }
  SandboxObject* Plate(Vector2 at) {
    SandboxObject* plate = Toy("Plate", at, Json::object(), {0.8f, 0.4f});
    MakeSlot(plate, "Inside", Tag::Tableware, {0, 0.1f}, {0.6f, 0.2f});
    return plate;
  }
  SandboxObject* Food(SandboxObject* plate, const std::string& variety = "Food") {
    SandboxObject* food = Toy("Cake", World(plate), Json::object(), {0.3f, 0.3f});
    food->SetVariety(variety);
    // The food is put into the plate's own slot, so its holder is the plate. The wrapping tests
    // rely on this two-level chain.
    Hold(plate->FindSlot("Inside"), food);
    return food;
  }
  static WrappedBox* BoxOf(const SandboxObject* obj) {
    // Only the direct holder is looked at. The result is null for a loose object and also for food
    // on a plate that is itself in a box, so a test must ask about the plate to learn whether the
    // pair was wrapped.
    SandboxObject* holder = HolderOf(obj);
    return holder ? holder->GetComponent<WrappedBox>() : nullptr;
  }
  std::vector<SandboxObject*> Boxes() const {
    std::vector<SandboxObject*> out;
    for (const engine::Ref<SandboxObject>& obj : System()->objects())
      if (obj && obj->variety() == "WrappedBox") out.push_back(obj.Get());
    return out;
  }
  // The box's own unwrap, as the tap on its body runs it.
  void Tap(WrappedBox* box) {
    // The click is raised on the body slot, and the two steps after it give the unwrapping time to
    // settle before a test looks at the result.
    box->main->onClick().Invoke();
    host.Step();
    host.Step();
  }

  int refills = 0;
};

// The sheet is let go over both plate and food, and the plate as holder must be chosen. The
// nesting after it is box, plate, food, with the food's own hold untouched.
TEST_F(WrappingTest, APlateWithFoodIsWrappedWithItsFoodIntoABoxWhereThePlateStood) {
  SandboxObject* plate = Plate({1, 0});
  SandboxObject* food = Food(plate);
  Wrapper* sheet = Sheet({-3, 2});
  DragSheet(sheet, {1, 0});
  WrappedBox* box = BoxOf(plate);
  ASSERT_NE(box, nullptr) << "the holder is wrapped, not what it holds";
  EXPECT_EQ(HolderOf(food), plate) << "the food stays on the plate inside the box";
  EXPECT_EQ(plate->belongSlot(), box->container.Get());
  // The container is switched off as a whole, so the plate and the food disappear with it and need
  // no hiding of their own.
  EXPECT_FALSE(box->container->gameObject()->ActiveSelf()) << "what is wrapped is hidden";
  EXPECT_NEAR(box->transform()->Position().x, 1.0f, 1e-4f);
  EXPECT_EQ(box->sandboxObject->objectSerializeInfo().CreatedType, Sandbox::CreatedType::New);
  EXPECT_EQ(Played("P153Gift_PackBox").size(), 1u);
  EXPECT_EQ(Played("Particle_MakeUp").size(), 1u);
  EXPECT_EQ(refills, 1);
  EXPECT_FALSE(sheet->main->ActiveSelf());
  EXPECT_FALSE(sheet->sprite->ActiveSelf());
  ASSERT_FALSE(analytics.empty());
  EXPECT_EQ(analytics.back(), (Lines{"interact", "P153", "2", "Contents/P153Gift/Prefabs/Object/DragPaper/Obj_P153_DragPaperRed.prefab",
                                     "Objects/Plate.prefab"}));
  // The sheet destroys itself, so the raw pointer must not be used after the wait. The reference
  // turns empty when its object goes and can be asked.
  const engine::Ref<Wrapper> kept(sheet);
  host.StepSeconds(3.1f);
  EXPECT_FALSE(kept) << "the sheet goes 3 s after it was let go";
}

TEST_F(WrappingTest, WithoutABoxTemplateTheObjectIsNotLostHiddenButComesBackWhereItStood) {
  // The template is removed before the drag, so wrapping fails at the point of making the box,
  // when the plate may already be hidden and off the floor. Visibility, position and holder are
  // all checked because each has to be put back.
  content.erase(Wrapper::BoxPath(""));
  SandboxObject* plate = Plate({1, 0});
  Wrapper* sheet = Sheet({-3, 2});
  // The capture must exist before the drag, since the message is written during it.
  engine::LogCapture log;
  DragSheet(sheet, {1, 0});
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(plate->gameObject()->ActiveSelf()) << "the plate shows again";
  EXPECT_NEAR(plate->transform()->Position().x, 1.0f, 1e-4f);
  EXPECT_EQ(HolderOf(plate), floor) << "and lies on the floor where it stood";
  EXPECT_TRUE(log.Contains("no wrapped box"));
  EXPECT_TRUE(Played("P153Gift_PackBox").empty());
}

TEST_F(WrappingTest, BlackListedFoodIsThrownOffHalfAboveThePlateAndOnlyThePlateIsWrapped) {
  SandboxObject* plate = Plate({1, 0});
  SandboxObject* food = Food(plate);
  // The black list is matched against the variety, and "Food" is what the Food helper sets by
  // default. The plate has another variety and is still wrapped.
  Wrapper* sheet = Sheet({-3, 2}, {"Food"});
  DragSheet(sheet, {1, 0});
  ASSERT_NE(BoxOf(plate), nullptr);
  EXPECT_NE(HolderOf(food), plate);
  EXPECT_TRUE(food->gameObject()->ActiveInHierarchy()) << "the food is left out in the scene";
  // The food is thrown off above the plate, so its x stays near the plate's 1.0 while its height
  // is free to change.
  EXPECT_NEAR(World(food).x, 1.0f, 0.05f);
}

// Both buns have the black-listed variety and both carry the Cooked component; only the call to
// Cooking differs. Being cooked therefore has to be read from the component's state, not from its
// presence.
TEST_F(WrappingTest, ABlackListedVarietyIsWrappedOnlyWhenItIsCooked) {
  for (bool cooked : {false, true}) {
    SCOPED_TRACE(cooked ? "cooked" : "raw");
    // The raw bun of the first round stays in the scene, so the second is made 6 units away, where
    // the first cannot be the nearer target.
    SandboxObject* bun = Toy(cooked ? "CookedBun" : "RawBun", {cooked ? 3.0f : -3.0f, 0}, Json::object(), {0.3f, 0.3f});
    bun->SetVariety("Food");
    auto* cook = bun->gameObject()->AddComponent<Runtime::P103::Cooked>();
    if (cooked) cook->Cooking();
    DragSheet(Sheet({0, 3}, {"Food"}), World(bun));
    EXPECT_EQ(BoxOf(bun) != nullptr, cooked);
  }
}

// The hand is 0.6 to the right of the doll at x 2, so the toy, the hand and the release point all
// meet at 2.6.
TEST_F(WrappingTest, AnObjectInAnAdultsHandIsLetGoByTheDollsHoldHooksBeforeItIsWrapped) {
  SandboxObject* doll = MakeObject("Doll", {2, 0}, {0.4f, 1.0f}, {{"_variety", "Adult"}});
  SandboxSlot* hand = MakeSlot(doll, "HandR", Tag::Hand, {0.6f, 0}, {0.2f, 0.2f});
  auto* probe = doll->gameObject()->AddComponent<HoldProbe>();
  SandboxObject* toy = Toy("Car", {2.6f, 0}, Json::object(), {0.3f, 0.3f});
  Hold(hand, toy);
  DragSheet(Sheet({-3, 2}), {2.6f, 0});
  // Exactly one end is expected, with the toy already hidden. This fixes the order: the object is
  // hidden first, then let go through the hold, then put in the box.
  EXPECT_EQ(probe->ends, (Lines{"HandR:Car hidden"}));
  ASSERT_NE(BoxOf(toy), nullptr);
  EXPECT_TRUE(hand->objects().empty());
}

TEST_F(WrappingTest, NothingIsWrappedUnderAHolderBeingDraggedOrALockedObjectButTheSheetStillGoes) {
  // Each case sets up one obstacle and returns the object that must stay out of a box; the plate
  // is checked besides it every time.
  struct Case {
    const char* what;
    std::function<SandboxObject*(SandboxObject* plate, SandboxObject* food)> make;
  };
  const std::vector<Case> cases = {
      {"a locked object", [&](SandboxObject* plate, SandboxObject* food) {
         // Both are locked here, so neither the food nor its holder is left as something to wrap.
         plate->interactiveLockers().Add(floor);
         food->interactiveLockers().Add(floor);
         return food;
       }},
      {"food on a locked plate", [&](SandboxObject* plate, SandboxObject* food) {
         // The food itself is free in this case. It must still not be wrapped in place of its
         // locked holder.
         plate->interactiveLockers().Add(floor);
         return food;
       }},
      {"food on a plate being dragged", [&](SandboxObject* plate, SandboxObject* food) {
         // A real drag is started with the fixture's pointer and left unfinished, so the plate is
         // still in the finger when the sheet comes down. The check on isDragging makes sure that
         // the obstacle exists.
         auto* finger = plate->mainSlot()->GetComponent<Sandbox::SandboxDragTrigger>();
         pointer->position = World(plate);
         finger->OnPointerDown(*pointer);
         finger->OnBeginDrag(*pointer);
         finger->OnDrag(*pointer);
         EXPECT_TRUE(plate->mainSlot()->isDragging());
         return food;
       }},
      {"food on a plate that may not be dragged", [&](SandboxObject* plate, SandboxObject* food) {
         // Here nothing is locked or moving; the plate's configuration alone forbids the drag, and
         // that has to be enough to refuse the wrapping.
         plate->configs().drag.canDrag = false;
         return food;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SandboxObject* plate = Plate({1, 0});
    SandboxObject* food = Food(plate);
    SandboxObject* probe = c.make(plate, food);
    // Building the case may make sounds of its own, and earlier rounds have made theirs, so the
    // record is emptied just before the sheet is used.
    sounds.played.clear();
    Wrapper* sheet = Sheet({-3, 2});
    DragSheet(sheet, {1, 0});
    EXPECT_EQ(BoxOf(probe), nullptr);
    EXPECT_EQ(BoxOf(plate), nullptr);
    EXPECT_TRUE(Played("P153Gift").empty());
    EXPECT_TRUE(Played("Particle_MakeUp").empty());
    EXPECT_FALSE(sheet->main->ActiveSelf()) << "the sheet still disappears";
    // Every round uses the same spot, so leftovers must go or they would be targets in the next
    // one. Boxes returns its own list, which destroying the boxes does not alter.
    for (SandboxObject* box : Boxes()) engine::Object::DestroyImmediate(box->gameObject());
    if (engine::Ref<SandboxObject>(plate)) engine::Object::DestroyImmediate(plate->gameObject());
    host.Step();
  }
}

// The objects stand at -0.2 and 0.2 and the sheet is let go at 0, so both distances are 0.2. The
// tie goes to the later one, which a strict "nearer than" comparison in order of creation would
// reverse.
TEST_F(WrappingTest, OfTwoObjectsAtTheSameDistanceTheLaterOneIsWrapped) {
  SandboxObject* first = Toy("First", {-0.2f, 0}, Json::object(), {0.3f, 0.3f});
  SandboxObject* second = Toy("Second", {0.2f, 0}, Json::object(), {0.3f, 0.3f});
  DragSheet(Sheet({-3, 2}), {0, 0});
  EXPECT_EQ(BoxOf(first), nullptr);
  EXPECT_NE(BoxOf(second), nullptr);
}

TEST_F(WrappingTest, AReleasedSheetTakesNoMorePointerEventsAndRefillsTheRackOnce) {
  SandboxObject* first = Toy("First", {1, 0}, Json::object(), {0.3f, 0.3f});
  Wrapper* sheet = Sheet({-3, 2});
  int taps = 0;
  sheet->onClick = [&] { ++taps; };
  DragSheet(sheet, {1, 0});
  ASSERT_NE(BoxOf(first), nullptr);
  // The second object is made only after the first release, so it could not have been a target
  // before. If the old sheet still worked, this drag would put it in a box and raise the refill
  // count to 2.
  SandboxObject* second = Toy("Second", {-1, 0}, Json::object(), {0.3f, 0.3f});
  DragSheet(sheet, {-1, 0});
  engine::PointerEventData e(nullptr);
  sheet->click->onPointerClick.Invoke(e);
  EXPECT_EQ(refills, 1) << "the compartment is refilled once only";
  EXPECT_EQ(BoxOf(second), nullptr) << "the hidden sheet wraps nothing more";
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_FALSE(sheet->collider2D->Enabled()) << "it no longer catches the finger over what lies below";
}

TEST_F(WrappingTest, ARibbonDecoratesABoxOncePerPatternWhileItHovers) {
  SandboxObject* toy = Toy("Car", {1, 0}, Json::object(), {0.3f, 0.3f});
  DragSheet(Sheet({-3, 2}), {1, 0});
  WrappedBox* box = BoxOf(toy);
  ASSERT_NE(box, nullptr);
  SandboxObject* ribbon = Toy("Ribbon", {3, 0});
  auto* bow = ribbon->gameObject()->AddComponent<CustomActionAfterDragRibbon>();
  bow->index = 7;
  // Wrapping the toy has already left sounds and an analytics line, so both records are emptied
  // and the counts below belong to the ribbon alone.
  sounds.played.clear();
  analytics.clear();
  // The contact hook is called directly with no behaviour, so the ribbon has to work from the slot
  // and the object alone.
  bow->EnterCustomActionContact(box->main.Get(), ribbon, nullptr);
  EXPECT_EQ(box->DecoIndex(), 7);
  EXPECT_EQ(Played("Particle_DressUp").size(), 1u);
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0], (Lines{"interact", "P153", "2", "Objects/Ribbon.prefab", Wrapper::BoxPath("")}));
  EXPECT_NE(box->sprite->sprite(), nullptr);
  int saved = 0;
  // The number is already in the record after the contact, without any call to Serialize.
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(box->sandboxObject->objectSerializeInfo(), "Deco", saved));
  EXPECT_EQ(saved, 7);
  bow->EnterCustomActionContact(box->main.Get(), ribbon, nullptr);
  EXPECT_EQ(Played("Particle_DressUp").size(), 1u) << "the same pattern again: nothing";
  EXPECT_EQ(analytics.size(), 1u);
  // The floor's slot belongs to no box, so the hook has to return without recording anything.
  bow->EnterCustomActionContact(floor->mainSlot(), ribbon, nullptr);
  EXPECT_EQ(analytics.size(), 1u) << "only boxes are decorated";
  std::vector<std::string> assets;
  bow->GetRequiredAssets(assets);
  // The ribbon asks for its own picture only, with the index padded to three digits: 7 becomes
  // 007.
  EXPECT_EQ(assets, (std::vector<std::string>{"Contents/P153Gift/Texture/Object/Obj_P153_BoxDeco007.dyn"}));
}

TEST_F(WrappingTest, TheDecorationIsSavedAndRestoredZeroAsNoDecoration) {
  SandboxObject* toy = Toy("Car", {1, 0}, Json::object(), {0.3f, 0.3f});
  DragSheet(Sheet({-3, 2}), {1, 0});
  WrappedBox* box = BoxOf(toy);
  ASSERT_NE(box, nullptr);
  Sandbox::SandboxObjectDataT& record = box->sandboxObject->objectSerializeInfo();
  box->Serialize();
  // The variable starts at -1, so the 0 expected below can only come from the record. An
  // undecorated box thus writes an explicit 0 and does not leave the entry out.
  int saved = -1;
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(record, "Deco", saved));
  EXPECT_EQ(saved, 0);
  sounds.played.clear();
  box->Deserialize();
  EXPECT_EQ(box->DecoIndex(), 0);
  EXPECT_EQ(box->sprite->sprite(), nullptr) << "never decorated: no picture";
  EXPECT_TRUE(Played("Particle_DressUp").empty());
  // The 7 is written straight into the record while the box still shows 0, so the restore has to
  // take it from there and load the picture.
  Sandbox::Extensions::UpdateExtraData(record, "Deco", 7);
  box->Deserialize();
  EXPECT_EQ(box->DecoIndex(), 7);
  ASSERT_NE(box->sprite->sprite(), nullptr);
  EXPECT_EQ(Played("Particle_DressUp").size(), 1u) << "the restore replays the ribbon sound";
  // A picture that does not load still sets and saves the number.
  content.erase(WrappedBox::DecoPath(9));
  // The picture was removed from the content first, so the number must be set and saved whether or
  // not loading succeeds.
  box->Decorate(9);
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(record, "Deco", saved));
  EXPECT_EQ(saved, 9);
}

TEST_F(WrappingTest, ATapUnwrapsOnceAndTheBoxGoesWithItsRecord) {
  SandboxObject* toy = Toy("Car", {1, 0}, Json::object(), {0.3f, 0.3f});
  DragSheet(Sheet({-3, 2}), {1, 0});
  WrappedBox* box = BoxOf(toy);
  ASSERT_NE(box, nullptr);
  engine::Ref<SandboxObject> boxObj = box->sandboxObject;
  // The id is copied out before the tap, because the box and its record are gone afterwards.
  const std::string boxId = boxObj->objectSerializeInfo().ObjectId.value_or("");
  sounds.played.clear();
  Tap(box);
  EXPECT_TRUE(toy->gameObject()->ActiveInHierarchy());
  // The slot info must exist before its id is compared; the toy's saved place has to name
  // something other than the box, or a reload would look for a holder that no longer exists.
  ASSERT_TRUE(toy->objectSerializeInfo().BelongSlotInfo);
  EXPECT_NE(toy->objectSerializeInfo().BelongSlotInfo->ObjId.value_or(""), boxId) << "saved out of the box";
  EXPECT_EQ(Played("Common_Pop").size(), 1u);
  EXPECT_EQ(particles.back(), WrappedBox::kUnwrapParticle);
  // Removal of the box takes longer than the unwrapping, so one more step is run after the two in
  // Tap.
  host.Step();
  EXPECT_FALSE(boxObj) << "a box the child made goes";
}

TEST_F(WrappingTest, ABoxMadeInTheEditModeStaysPackedInTheUnwrappedObject) {
  // The setting has to be written before the drag, because the box receives its created type when
  // it is made: Preset in this mode, New otherwise.
  host.WriteResource("SandboxSettings.json", R"({"editSandboxDataMode": true})");
  SandboxObject* toy = Toy("Car", {1, 0}, Json::object(), {0.3f, 0.3f});
  DragSheet(Sheet({-3, 2}), {1, 0});
  WrappedBox* box = BoxOf(toy);
  ASSERT_NE(box, nullptr);
  engine::Ref<SandboxObject> boxObj = box->sandboxObject;
  EXPECT_EQ(boxObj->objectSerializeInfo().CreatedType, Sandbox::CreatedType::Preset);
  Tap(box);
  host.Step();
  ASSERT_TRUE(boxObj) << "a designer's box stays";
  // The nesting is turned round by the tap: the toy was in the box, and now the box is held by the
  // toy.
  EXPECT_EQ(HolderOf(boxObj.Get()), toy) << "packed into what it held";
  // The second tap comes while the box is packed away. The pop count stays at the 1 from the first
  // tap, so no second unwrapping took place.
  Tap(box);
  EXPECT_EQ(Played("Common_Pop").size(), 1u) << "an unwrapped box refuses taps";
}

TEST_F(WrappingTest, ABoxThatLostItsContentOpensOnNothingAndGoesAsItsRecordSays) {
  SandboxObject* toy = Toy("Car", {1, 0}, Json::object(), {0.3f, 0.3f});
  DragSheet(Sheet({-3, 2}), {1, 0});
  WrappedBox* box = BoxOf(toy);
  ASSERT_NE(box, nullptr);
  engine::Ref<SandboxObject> boxObj = box->sandboxObject;
  // The toy leaves the container before it is destroyed, so the tap meets an empty container and
  // not a dead entry.
  box->container->RemoveObject(toy, nullptr);
  engine::Object::DestroyImmediate(toy->gameObject());
  Tap(box);
  host.Step();
  // The box was made as New, so it goes even with nothing to release, and the empty container is
  // reported once.
  EXPECT_FALSE(boxObj);
  EXPECT_EQ(Count("holds nothing"), 1);
}

TEST_F(WrappingTest, ThePartsAskForTheirTemplatesAndPictures) {
  Wrapper* sheet = Sheet({-3, 2});
  std::vector<std::string> assets;
  sheet->GetRequiredAssets(assets);
  EXPECT_EQ(assets, (std::vector<std::string>{"Contents/P153Gift/Prefabs/Object/WrappedBox/Obj_P153_WrappedBox.prefab"}));
  assets.clear();
  // The assets are asked of the template itself, not of a box made from it, so the list must not
  // depend on a box being in play.
  static_cast<GameObject*>(content[Wrapper::BoxPath("")])->GetComponent<WrappedBox>()->GetRequiredAssets(assets);
  // One unwrap particle and 24 pictures make 25. The particle takes index 0, so picture n sits at
  // index n and the last is 024 at index 24.
  ASSERT_EQ(assets.size(), 25u);
  EXPECT_EQ(assets[0], WrappedBox::kUnwrapParticle);
  EXPECT_EQ(assets[24], "Contents/P153Gift/Texture/Object/Obj_P153_BoxDeco024.dyn");
}

}  // namespace
}  // namespace gift_test
