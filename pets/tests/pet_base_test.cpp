// The pet's life: four taps hatch an egg, a podium makes the new child dance, restored grades
// build only their own skeleton, food grows a child into an adult whose saved experience stays,
// the saved keys and the decoration placements.

#include <clocale>
#include <locale>

#include "pets/pet_utils.h"
#include "sandbox/behaviours/objects/scroll_list_hooks.h"
#include "pets/tests/pet_fixture.h"

namespace pets_test {
namespace {

using PetBaseTest = PetFixture;

// The fixture's pet has the object name Dog001 and the kind Dog001, so both halves of each key
// read alike here. The first half is the object's name, as the entries that MakePet writes show.
TEST_F(PetBaseTest, ANewPetIsAnEggThatSavesItsGradeAndExperienceUnderItsKindsKeys) {
  PetBase* pet = MakePet();
  EXPECT_EQ(pet->petGrade(), Grade::Egg);
  ASSERT_NE(pet->PetState(), nullptr) << "a pet without a record is initialised too";
  EXPECT_TRUE(pet->eggSkeleton);
  EXPECT_FALSE(pet->childSkeleton);
  EXPECT_EQ(pet->GradeKey(), "Dog001_PetBase_Dog001_petGrade");
  EXPECT_EQ(pet->ExpKey(), "Dog001_PetBase_Dog001_petExp");
  // The threshold comes from the Dog001 row that the fixture loads, not from a default in the pet.
  EXPECT_EQ(pet->updateExp, 50);
  // The table's offset cell is 0.1,0.2|0.3,0.4|0.5,0.6. An egg takes the first pair and an adult,
  // in the next test, the third.
  EXPECT_EQ(pet->sandboxObject()->configs().drag.dragOffset, Vector2(0.1f, 0.2f));
}

TEST_F(PetBaseTest, ARestoredGradeBuildsOnlyItsOwnSkeleton) {
  // The pair is the saved grade and experience, so 2 and 40 give an adult with 40 points.
  PetBase* adult = MakePet("Rex", {5, 0}, std::make_pair(2, 40));
  EXPECT_EQ(adult->petGrade(), Grade::Adult);
  EXPECT_EQ(adult->petExp(), 40);
  EXPECT_TRUE(adult->adultSkeleton);
  EXPECT_FALSE(adult->eggSkeleton);
  EXPECT_FALSE(adult->childSkeleton);
  EXPECT_EQ(adult->sandboxObject()->configs().drag.dragOffset, Vector2(0.5f, 0.6f));
  engine::Transform* main = adult->transform()->Find("Main");
  // The main box takes its size from the node of the pet's grade, shrunk by 0.8: the adult's 3 by
  // 4 becomes 2.4 by 3.2.
  EXPECT_EQ(main->GetComponent<engine::BoxCollider2D>()->size(), Vector2(3, 4) * 0.8f);
  PetBase* child = MakePet("Pup", {-5, 0}, std::make_pair(1, 10));
  EXPECT_EQ(Sandbox::ScrollListHooks::petGrade(*child->sandboxObject()), 1) << "the picker list's grade";
  EXPECT_EQ(Sandbox::ScrollListHooks::petGrade(*adult->sandboxObject()), 2);
  EXPECT_TRUE(child->childSkeleton);
  EXPECT_FALSE(child->eggSkeleton);
  // The bar must be filled on restoring too, with the saved 10 as its count and the table's 50 as
  // its goal.
  EXPECT_EQ(child->petExpUI->curExp, 10);
  EXPECT_EQ(child->petExpUI->growExp, 50);
}

TEST_F(PetBaseTest, ThreeTapsCrackTheEggAndTheFourthHatchesAChild) {
  PetBase* pet = MakePet();
  for (int tap = 1; tap <= 3; ++tap) {
    Tap(pet);
    host.Step(2);
    EXPECT_EQ(Playing(pet), "aniIn002") << tap;
    // Asked counts the existence checks for this exact path, so a value of 1 also proves that
    // earlier or later taps do not ask for the same picture again.
    EXPECT_EQ(Asked("Contents/P006PetRoom/Textures/Egg/liewen" + std::to_string(tap) + ".dyn"), 1) << tap;
    // Each tap gets time to play out and return to Idle before the next one, so the loop tests
    // separate taps and not a quick burst.
    host.StepSeconds(1.7f);
    EXPECT_EQ(pet->petGrade(), Grade::Egg) << tap;
    EXPECT_EQ(StateOf(pet), State::Idle);
  }
  EXPECT_EQ(sounds.Count("Common_ClickEgg"), 3);
  // Cleared here so that the size check below counts just what the hatching sends.
  analytics.clear();
  Tap(pet);
  host.Step(2);
  // The fixture has pictures for liewen1 to liewen3 only. The fourth lookup therefore finds
  // nothing, and the egg must hatch all the same.
  EXPECT_EQ(Asked("Contents/P006PetRoom/Textures/Egg/liewen4.dyn"), 1) << "the fourth tap asks for a fourth crack";
  engine::Transform* main = pet->transform()->Find("Main");
  EXPECT_FALSE(main->GetComponent<engine::BoxCollider2D>()->Enabled()) << "the hatching tap blocks the pet";
  // Two frames and 1.5 s stay short of the 1.6 s wait. The 0.2 s that follow carry it past.
  host.StepSeconds(1.5f);
  EXPECT_TRUE(analytics.empty()) << "not before 1.6 s";
  host.StepSeconds(0.2f);
  ASSERT_EQ(analytics.size(), 1u);
  // The third value is the new grade plus one, so a child reports 2 while its record holds 1. The
  // 12.5 is the play time that the fixture's hook returns.
  EXPECT_EQ(analytics[0], (Lines{"getNPC", "Pet:Dog001", "2", "12.5", "3"}));
  EXPECT_EQ(pet->petGrade(), Grade::Child);
  EXPECT_EQ(SavedInt(pet, "Dog001_PetBase_Dog001_petGrade"), 1);
  EXPECT_EQ(StateOf(pet), State::GroundIn);
  EXPECT_TRUE(pet->childSkeleton);
  // The new skeleton is there at once, but the old one is checked a frame later, when its removal
  // has taken effect.
  host.Step();
  EXPECT_FALSE(pet->eggSkeleton) << "the egg's skeleton is gone";
  EXPECT_EQ(Playing(pet), "aniIn");
  // The aniIn clip lasts 0.5 s in the fixture's controllers, so 0.6 s is enough to leave GroundIn
  // and unblock the box.
  host.StepSeconds(0.6f);
  EXPECT_EQ(StateOf(pet), State::Idle);
  EXPECT_TRUE(main->GetComponent<engine::BoxCollider2D>()->Enabled());
}

TEST_F(PetBaseTest, AnEggHatchingOnAListedPodiumDances) {
  // The variety Podium matches the name that MakePet puts in the pet's _podiumNames, which makes
  // this a listed podium.
  SandboxObject* podium = MakeObject("Stage", {0, -3}, {4, 1}, {{"_variety", "Podium"}});
  SandboxSlot* top = NewSlot(podium, "Top", {0, 1, 0}, {4, 1});
  PetBase* pet = MakePet();
  top->AddObject(pet->sandboxObject(), true);
  pet->PetState()->SetBreakDance(true);
  // With three taps already counted, the single tap below is the fourth and hatches the egg.
  pet->eggClickCount = 3;
  Tap(pet);
  host.StepSeconds(1.7f);
  EXPECT_EQ(StateOf(pet), State::GroundIn);
  host.StepSeconds(1.6f);
  EXPECT_EQ(StateOf(pet), State::Dance);
  host.Step();
  // A search from position 0 that returns 0 means the name starts with this stem, so either dance
  // clip passes whatever the draw gives.
  EXPECT_EQ(Playing(pet).rfind("aniDance00", 0), 0u);
}

// The meal brings 40 + 20 = 60, which is past the threshold of 50. Growing saves the grade but
// leaves the stored experience at 40, neither 50 nor 60.
TEST_F(PetBaseTest, AChildThatReachesItsThresholdGrowsUpAndKeepsItsSavedExperience) {
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 40));
  Sandbox::SandboxObject* hat = MakeObject("Hat", {0, 0}, {0.3f, 0.3f});
  // The hat must be worn before the pet grows, because the growth is what moves it to the adult
  // placement.
  wearSlot->AddObject(hat, true);
  analytics.clear();
  pet->foodExp = 20;
  pet->PetState()->PetFsm().ChangeState(State::Eat);
  host.StepSeconds(2.1f);
  EXPECT_EQ(pet->petGrade(), Grade::Adult);
  EXPECT_EQ(SavedInt(pet, pet->GradeKey()), 2);
  EXPECT_EQ(SavedInt(pet, pet->ExpKey()), 40) << "the experience keeps its last saved value";
  ASSERT_FALSE(analytics.empty());
  EXPECT_EQ(analytics.back(), (Lines{"getNPC", "Pet:Dog001", "3", "12.5", "3"}));
  EXPECT_TRUE(pet->adultSkeleton);
  host.Step();
  EXPECT_FALSE(pet->childSkeleton);
  // The expected placement is the fixture's adult cell 0.5,-1.25|15|1.1,0.9, read as offset,
  // rotation and scale.
  EXPECT_EQ(hat->transform()->LocalPosition().x, 0.5f);
  EXPECT_EQ(hat->transform()->LocalPosition().y, -1.25f);
  EXPECT_NEAR(hat->transform()->LocalEulerAngles().z, 15.0f, 1e-3f);
  EXPECT_NEAR(hat->transform()->LocalScale().x, 1.1f, 1e-6f);
}

// 30 + 19 = 49 is one point short of 50, the closest a meal can come without growth.
TEST_F(PetBaseTest, AMealShortOfTheThresholdSavesTheNewExperience) {
  PetBase* pet = MakePet("Dog001", {0, 0}, std::make_pair(1, 30));
  pet->foodExp = 19;
  pet->PetState()->PetFsm().ChangeState(State::Eat);
  host.StepSeconds(2.1f);
  EXPECT_EQ(pet->petGrade(), Grade::Child);
  EXPECT_EQ(SavedInt(pet, pet->ExpKey()), 49);
  EXPECT_EQ(StateOf(pet), State::Idle) << "back to the state before eating";
}

// A locale whose numbers use a decimal comma.
struct DecimalComma : std::numpunct<char> {
  // With a comma as decimal sign and a point as thousands sign, a stream that follows the global
  // locale would misread cells such as 1.1.
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
};

TEST_F(PetBaseTest, DecorationCellsReadWithAPointWhateverTheLocale) {
  // The new locale owns the facet and frees it, so there is no delete. The former global locale is
  // kept to be put back.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  const char* cBefore = std::setlocale(LC_NUMERIC, nullptr);
  // The text behind the returned pointer may change with the next setlocale call, so it is copied
  // first.
  const std::string cSaved = cBefore ? cBefore : "C";
  // The C functions have a locale of their own, so it is set as well. If the system lacks this
  // one, the call fails and changes nothing, and the C++ half is still tested.
  std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // where the system has it
  const std::optional<Sandbox::PetDecoInfo> grown = PetUtils::GetPetDecoInfo("Dog001", "Hat", Grade::Adult);
  const std::optional<Sandbox::PetDecoInfo> kid = PetUtils::GetPetDecoInfo("Dog001", "Hat", Grade::Child);
  // Both locales go back before the first ASSERT. A failing ASSERT leaves the test at once and
  // would otherwise pass the comma on to later tests.
  std::setlocale(LC_NUMERIC, cSaved.c_str());
  std::locale::global(before);
  ASSERT_TRUE(grown);
  EXPECT_EQ(grown->offset, Vector2(0.5f, -1.25f));
  EXPECT_EQ(grown->rotate, 15.0f);
  EXPECT_EQ(grown->scale, Vector2(1.1f, 0.9f));
  ASSERT_TRUE(kid);
  // The child's numbers come from the separate kid table, whose Hat cell differs from the adult
  // one.
  EXPECT_EQ(kid->offset, Vector2(0.2f, 0.1f));
  EXPECT_FALSE(PetUtils::GetPetDecoInfo("Dragon", "Hat", Grade::Adult)) << "not a kind column";
  EXPECT_FALSE(PetUtils::GetPetDecoInfo("Cat001", "Hat", Grade::Adult)) << "an empty cell";
}

TEST_F(PetBaseTest, AMalformedCellIsLoggedAndGivesNoPlacement) {
  PetGrownDecoInfoTemplate bad;
  bad.key = "Scarf";
  // A comma stands where a point belongs, a semicolon splits the pair and the rotation is a word,
  // so the cell cannot be read as a placement.
  bad.Dog001 = "0,5;1|fifteen|1,1";
  PetGrownDecoInfoTemplateByte::ReloadByBytes(PetGrownDecoInfoTemplateByte::ToBytes(std::vector{bad}), "");
  log.Clear();
  EXPECT_FALSE(PetUtils::GetPetDecoInfo("Dog001", "Scarf", Grade::Adult));
  // Counted before the lookup of Cape, so the single error belongs to the malformed cell.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(PetUtils::GetPetDecoInfo("Dog001", "Cape", Grade::Adult)) << "no row";
}

TEST_F(PetBaseTest, PathsAndTemplateNames) {
  EXPECT_EQ(PetUtils::PetPrefabPath("Dog001", Grade::Child), "Contents/P006PetRoom/Prefabs/Pet/Dog001/Kid.prefab");
  // An egg has no file of its own in the kind's folder and gets the Grown path here. The fixture
  // registers the egg's skeleton under PetBase::kEggPrefab instead.
  EXPECT_EQ(PetUtils::PetPrefabPath("Dog001", Grade::Egg), "Contents/P006PetRoom/Prefabs/Pet/Dog001/Grown.prefab");
  EXPECT_EQ(PetUtils::PetBasePrefabPath("Dog001"), "Contents/P006PetRoom/Prefabs/Pet/Dog001/Dog001.prefab");
  // The id goes on after the extension with _P006_2. The template name is the file name in front
  // of .prefab, without folders or suffix.
  EXPECT_EQ(PetUtils::TemplateNameOfId("Contents/P006PetRoom/Prefabs/Pet/Dog001/Dog001.prefab_P006_2"), "Dog001");
  EXPECT_EQ(PetUtils::TemplateNameOfId(""), "");
}

}  // namespace
}  // namespace pets_test
