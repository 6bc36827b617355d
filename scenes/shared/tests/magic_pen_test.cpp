// The magic pen: which targets it casts on, the half second of contact, the hand-over record per
// target, a refused page change, a painted suit without its record, and the drop on release.

#include "engine/render/sorting_group.h"
#include "painting/doodling/doodling_data.h"
#include "scenes/shared/custom_action_after_drag_magic_pen.h"
#include "scenes/shared/tests/painted_suit_fixture.h"

namespace painted_suit_test {
namespace {

// A power of two, so frame times add up without rounding. The half second lies at 32 frames: 31
// frames are 0.484 s and 33 are 0.516 s, which lets the tests stop on either side of it.
constexpr float kFrame = 1.0f / 64.0f;

// Lays out one target of each kind and a pen, then drives the pen's contact callbacks by hand
// instead of dragging it. Enter opens a contact, stepping the host lets its timer run, and End
// closes it.
class MagicPenTest : public PaintedSuitFixture {
 protected:
  MagicPenTest() {
    // The painting records live in a shared instance, so they are released before and after each
    // test; otherwise a record from one test could satisfy a lookup in the next.
    DoodlingData::Release();
    ground = MakeObject("Ground", {0, -5}, {40, 1}, {}, nullptr, Tag::Ground);
    // With Place and Swimming refused everywhere and Ground limited to ground slots, a released
    // pen can land on nothing but the floor, which the last test depends on.
    Scripts()[BehaviourType::Ground].filter = [](SandboxSlot* r, SandboxObject*) { return r->slotTag() == Tag::Ground; };
    Scripts()[BehaviourType::Place].filter = [](SandboxSlot*, SandboxObject*) { return false; };
    Scripts()[BehaviourType::Swimming].filter = [](SandboxSlot*, SandboxObject*) { return false; };

    mat = MakeMat();
    suit = MakeObject("PaintedSuit", {2, 0}, {1, 1}, {{"_variety", "Suit"}});
    suit->objectSerializeInfo().ObjectId = "PaintedSuit_0";
    // A child raised by 0.25, so a spark placed at the slot's own origin would fail the position
    // check.
    GameObject::Create("Main", suit->mainSlot()->transform())->transform()->SetLocalPosition({0, 0.25f, 0});
    plain = MakeObject("PlainSuit", {3, 0}, {1, 1}, {{"_variety", "Suit"}});
    adult = MakeObject("Mia", {4, 0}, {1, 3}, {{"_variety", "Adult"}});
    adult->objectSerializeInfo().ObjectId = "Mia_0";
    suitDiy = MakeSlot(adult, "SuitDiy", Tag::None, {0, 1}, {1, 1});
    hand = MakeSlot(adult, "Hand", Tag::None, {0.5f, 0.5f}, {0.3f, 0.3f});
    // The painted set decides what the pen accepts: "PlainSuit" has the same variety but is not in
    // it. The suit's index 4 and the doll's index 5 lead to the records stored under "4" and "5",
    // with styles "002" and "003".
    painted.insert("PaintedSuit");
    suitIndex["PaintedSuit"] = 4;
    dollDiy["Mia"] = 5;
    Record("4", "002");
    Record("5", "003");

    GameObject* penObject = MakeObject("Pen", {0, 0})->gameObject();
    GameObject::Create("Sounds", penObject->transform());
    spark = engine::ObjectTemplate::Create("Spark");
    pen = penObject->AddComponent<CustomActionAfterDragMagicPen>();
    // Assigned before the first step, so the pen has its particle template when it starts. The
    // sounds of that step are then cleared.
    pen->collisionParticleRoot = spark;
    host.Step();
    sounds.played.clear();
  }
  ~MagicPenTest() override { DoodlingData::Release(); }

  // The key is the painting's index written as text; a target whose index has no such key counts
  // as having no record.
  static void Record(const std::string& key, const std::string& style) {
    DoodlingData::DoodlingDataInfo info;
    info.style = style;
    DoodlingData::Instance()->UpdateDoodlingDataInfo(key, info);
  }
  SandboxObject* penObj() { return pen->GetComponent<SandboxObject>(); }
  // Returns the started contact so that a test can hand the same one to the pen's enter and start
  // callbacks and read its status afterwards.
  SandboxBehaviour* Contact(SandboxSlot* receiver) {
    SandboxBehaviour* contact = SandboxBehaviourManager::GetBehaviour(BehaviourType::Contact, receiver, penObj());
    contact->Start();
    return contact;
  }
  void Enter(SandboxSlot* receiver) { pen->EnterCustomActionContact(receiver, penObj(), Contact(receiver)); }
  void End(SandboxSlot* receiver) { pen->EndCustomActionContact(receiver, penObj(), nullptr); }

  WandMatController* mat = nullptr;
  SandboxObject* ground = nullptr;
  SandboxObject* suit = nullptr;
  SandboxObject* plain = nullptr;
  SandboxObject* adult = nullptr;
  SandboxSlot* suitDiy = nullptr;
  SandboxSlot* hand = nullptr;
  GameObject* spark = nullptr;
  CustomActionAfterDragMagicPen* pen = nullptr;
};

TEST_F(MagicPenTest, ThePenCastsOnTheMatAPaintedSuitAndADollsPaintedSuitOnly) {
  struct Case {
    const char* name;
    SandboxSlot* receiver;
    bool casts;
    const char* sparkAt;
  };
  // The cases share one pen, so each contact is ended before the next begins. The hand belongs to
  // the same adult as the suit slot and is refused, which shows that the slot decides and not just
  // its owner.
  SandboxSlot* matBody = mat->GetComponent<SandboxObject>()->mainSlot();
  for (const Case& c : {Case{"mat", matBody, true, "Sprite"}, Case{"painted suit", suit->mainSlot(), true, "Main"},
                        Case{"plain suit", plain->mainSlot(), false, ""},
                        Case{"adult's suit", suitDiy, true, "SuitDiy"}, Case{"adult's hand", hand, false, ""}}) {
    sounds.played.clear();
    Enter(c.receiver);
    EXPECT_EQ(pen->castMagic(), c.casts) << c.name;
    if (c.casts) {
      EXPECT_EQ(sounds.played, std::vector<std::string>{"Particle_Magic"}) << c.name;
      GameObject* shown = pen->curPar();
      ASSERT_NE(shown, nullptr) << c.name;
      EXPECT_TRUE(shown->ActiveSelf());
      EXPECT_EQ(shown->transform()->Parent(), c.receiver->sandboxObject()->transform());
      EXPECT_EQ(shown->GetComponent<engine::SortingGroup>()->SortingOrder(), 100);
      engine::Transform* at =
          TransformUtility::GetChildByNameRecursively(c.receiver->sandboxObject()->transform(), c.sparkAt);
      // The spark hangs under the receiver's object but sits at the named child: the mat's board,
      // the suit's raised "Main" or the adult's suit slot.
      EXPECT_EQ(shown->transform()->Position(), at->Position()) << c.name;
    } else {
      EXPECT_TRUE(sounds.played.empty()) << c.name;
      EXPECT_EQ(pen->curPar(), nullptr) << c.name;
    }
    if (c.receiver == matBody) {
      // While the pen is over the mat, the mat must refuse to change its design, so that the
      // design cannot move on under the spell.
      EXPECT_FALSE(mat->BeginSwitch());
    }
    End(c.receiver);
  }
}

TEST_F(MagicPenTest, AContactEndedBeforeHalfASecondCastsNothingAndTheMatSwitchesAgain) {
  SandboxSlot* matBody = mat->GetComponent<SandboxObject>()->mainSlot();
  Enter(matBody);
  // Taken before the contact ends, because the pen may drop its own pointer then. The reference
  // turns false once the object is destroyed, which the step after End allows for.
  engine::Ref<GameObject> shown = pen->curPar();
  host.Step(31, kFrame);  // 0.48 s
  End(matBody);
  EXPECT_FALSE(pen->castMagic());
  EXPECT_EQ(pen->castDuration(), 0.0f);
  host.Step();
  EXPECT_FALSE(shown) << "the particle is gone";
  EXPECT_EQ(sounds.played.back(), "Particle_Magic_Stop");
  EXPECT_TRUE(mat->BeginSwitch());
  // Waits well past the half second and the spell that would follow, to show that no timer kept
  // running after the contact ended.
  host.StepSeconds(3);
  EXPECT_TRUE(pageChange->gotos.empty());
  EXPECT_FALSE(Framework::ControlManager::isLocked());
}

TEST_F(MagicPenTest, HalfASecondCastsTheSpellAndFillsTheRecordOfTheTarget) {
  struct Case {
    const char* name;
    SandboxSlot* receiver;
    int enterType;
    int64_t index;
    const char* objectId;
    const char* style;
    int colorStart;
  };
  SandboxSlot* matBody = mat->GetComponent<SandboxObject>()->mainSlot();
  // Moves the mat one design on, so the expected "D2" proves that the style is read from the
  // current icon and is not a default.
  mat->SwitchNext->OnClick();
  // The mat's index 7 follows the stored dress index 6, as a new suit takes the next number. The
  // other two are existing paintings, so they keep their index 4 or 5 and bring an object id and
  // the style of their record.
  for (const Case& c : {Case{"mat", matBody, 1, 7, "", "D2", 1}, Case{"painted suit", suit->mainSlot(), 2, 4, "PaintedSuit_0", "002", 3},
                        Case{"adult", suitDiy, 3, 5, "Mia_0", "003", 3}}) {
    pageChange->gotos.clear();
    DoodlingSceneManager::doodlingSceneInfo = DoodlingSceneInfo{};
    Enter(c.receiver);
    host.Step(31, kFrame);
    EXPECT_FALSE(Framework::ControlManager::isLocked()) << c.name;
    // Brings the contact to 33 frames, 0.516 s. The controls are free at 31 frames and locked now,
    // so the lock starts with the spell and not with the contact.
    host.Step(2, kFrame);
    EXPECT_TRUE(pen->magicSuccess()) << c.name;
    EXPECT_TRUE(Framework::ControlManager::isLocked()) << c.name;
    host.StepSeconds(1.2f);
    EXPECT_TRUE(pageChange->gotos.empty()) << c.name;
    // The page change falls between 1.2 and 1.3 s after the spell began, and the lock is released
    // with it.
    host.StepSeconds(0.1f);
    EXPECT_FALSE(Framework::ControlManager::isLocked()) << c.name;
    ASSERT_EQ(pageChange->gotos.size(), 1u) << c.name;
    EXPECT_EQ(pageChange->gotos[0].page, PageNumber::P008);
    EXPECT_EQ(pageChange->gotos[0].mode, 2);
    EXPECT_TRUE(pageChange->gotos[0].curtain);
    const DoodlingSceneInfo& info = DoodlingSceneManager::doodlingSceneInfo;
    EXPECT_EQ(info.enterType, c.enterType) << c.name;
    EXPECT_EQ(info.index, c.index) << c.name;
    EXPECT_EQ(info.objectId, c.objectId) << c.name;
    EXPECT_EQ(info.style, c.style) << c.name;
    EXPECT_EQ(info.colorStart, c.colorStart) << c.name;
    End(c.receiver);
    // Disables and enables the pen so that the next case does not start from the state this one
    // left.
    pen->gameObject()->SetActive(false);
    pen->gameObject()->SetActive(true);
  }
}

TEST_F(MagicPenTest, ARefusedPageChangeCastsAgainWhileTheContactLasts) {
  pageChange->refuse = true;
  Enter(suit->mainSlot());
  // Steps single frames so that the loop ends on the very frame of the refusal, before the spell
  // can fire again. The limit of 200 frames, about 3.1 s, keeps a missing request from hanging the
  // test.
  for (int frame = 0; frame < 200 && pageChange->gotos.empty(); ++frame) host.Step(1, kFrame);
  ASSERT_EQ(pageChange->gotos.size(), 1u);
  EXPECT_FALSE(pen->magicSuccess()) << "the refusal clears the spell";
  host.Step(1, kFrame);
  EXPECT_TRUE(pen->magicSuccess()) << "the timer is past half a second: the spell fires the next frame";
  host.StepSeconds(1.3f);
  EXPECT_EQ(pageChange->gotos.size(), 2u);
}

TEST_F(MagicPenTest, APaintedSuitWithoutItsRecordCancelsTheSpellUntilTheContactEnds) {
  // Only "4" and "5" have records, so index 9 finds none. The style "001" is set beforehand to
  // show that a cancelled spell leaves the hand-over record untouched.
  suitIndex["PaintedSuit"] = 9;
  DoodlingSceneManager::doodlingSceneInfo.style = "001";
  Enter(suit->mainSlot());
  host.StepSeconds(1.8f);
  EXPECT_TRUE(pageChange->gotos.empty());
  EXPECT_FALSE(Framework::ControlManager::isLocked());
  EXPECT_TRUE(log.Contains("no painted suit 9; the spell is cancelled"));
  EXPECT_EQ(DoodlingSceneManager::doodlingSceneInfo.style, "001");
  // The flag stays set after the cancel on purpose of the check below: while it is set, the
  // expired timer cannot cast again, so the lock goes on and off just once. Ending the contact
  // clears it.
  EXPECT_TRUE(pen->magicSuccess());
  host.StepSeconds(3);
  EXPECT_EQ(lockChanges, (std::vector<bool>{true, false})) << "not cast again every frame";
  End(suit->mainSlot());
  EXPECT_FALSE(pen->magicSuccess());
}

TEST_F(MagicPenTest, ReleasedOverTheMatThePenFallsToTheGroundBelow) {
  SandboxSlot* matBody = mat->GetComponent<SandboxObject>()->mainSlot();
  SandboxBehaviour* contact = Contact(matBody);
  // The same contact is passed to both callbacks, since letting go over the mat has to end that
  // very behaviour before the pen can take up a new one on the ground.
  pen->EnterCustomActionContact(matBody, penObj(), contact);
  host.Step(10, kFrame);
  Take();
  pen->StartCustomActionContact(matBody, penObj(), contact);
  EXPECT_EQ(contact->status(), BehaviourStatus::Ended);
  ASSERT_TRUE(penObj()->currentBehaviour());
  EXPECT_EQ(penObj()->currentBehaviour()->receiver(), ground->mainSlot());
}

}  // namespace
}  // namespace painted_suit_test
