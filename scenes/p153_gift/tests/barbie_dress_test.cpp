// The dresses on the real place and ground behaviours: a dress on a bare form and off again, a
// second dress on an occupied form, a dress given to a bare figure, one sound per part of the
// figure, a restore with a dress on the form, and a saved suit that has no pictures.

#include "engine/render/sprite_renderer.h"
#include "scenes/p153_gift/barbie_dress.h"
#include "scenes/p153_gift/tests/gift_fixture.h"
#include "state/sandbox_extensions.h"

namespace gift_test {
namespace {

using Form = CustomActionAfterPlaceBarbieDressForm;
using Figure = CustomActionAfterPlaceBarbieDressNpc;

class DressTest : public GiftToyTest {
 protected:
  DressTest() {
    for (int suit = 1; suit <= BarbieDress::kSuits; ++suit)
      for (int part = 1; part <= BarbieDress::kParts; ++part)
        content[BarbieDress::PicturePath(suit, part)] = Picture(engine::Color32(static_cast<uint8_t>(suit * 40), static_cast<uint8_t>(part * 30), 0, 255));
  }
  // An object with `parts` picture parts numbered 1, 3, 5...
  template <class T>
  T* Dressable(const std::string& name, Vector2 at, int suit, int parts) {
    SandboxObject* obj = Toy(name, at, Json::object(), {0.5f, 0.8f});
    obj->gameObject()->SetActive(false);
    auto* dress = obj->gameObject()->AddComponent<T>();
    for (int k = 0; k < parts; ++k) {
      GameObject* part = GameObject::Create("Part" + std::to_string(k), obj->transform());
      dress->Sprites.push_back(part->AddComponent<engine::SpriteRenderer>());
      dress->PathIndex.push_back(2 * k + 1);
    }
    dress->obj = obj;
    obj->gameObject()->SetActive(true);
    if (suit != 0) dress->ChangeSuits(suit, false);
    return dress;
  }
  Form* MakeForm(int suit = 0) {
    Form* form = Dressable<Form>("Form", {0, 0}, suit, 2);
    form->Container = Platform(form->obj.Get(), "Container", {0, 0.2f}, {0.6f, 0.6f});
    // Dresses go in by hand only: a dress that drops off does not fall back in.
    form->Container->SetSlotTag(Tag::Floor);
    return form;
  }
  // Takes the dress off the form as a drag does: its place ends.
  void TakeOff(BarbieDress* dress) {
    dress->obj->currentBehaviour()->End();
    host.Step();
  }
  static bool Hidden(const BarbieDress* dress) { return dress->Sprites[0]->color().a == 0.0f; }
  static bool Bare(const BarbieDress* dress) {
    for (const auto& part : dress->Sprites)
      if (part->sprite() != nullptr) return false;
    return true;
  }
};

TEST_F(DressTest, ADressOnABareFormGivesItsSuitAndTakesItBackWhenTakenOff) {
  Form* form = MakeForm();
  BarbieDress* dress = Dressable<BarbieDress>("Dress", {2, 0}, 3, 2);
  ASSERT_TRUE(Place(form->Container.Get(), dress->obj.Get()));
  EXPECT_EQ(form->SuitIndex, 3);
  EXPECT_FALSE(Bare(form));
  EXPECT_TRUE(Hidden(dress)) << "the dress disappears into the form";
  TakeOff(dress);
  EXPECT_FALSE(Hidden(dress));
  EXPECT_EQ(dress->SuitIndex, 3);
  EXPECT_EQ(form->SuitIndex, 0);
  EXPECT_TRUE(Bare(form));
}

TEST_F(DressTest, ASecondDressOnAnOccupiedFormSwapsWithTheFormAndDropsOff) {
  Form* form = MakeForm();
  BarbieDress* first = Dressable<BarbieDress>("First", {2, 0}, 3, 2);
  BarbieDress* second = Dressable<BarbieDress>("Second", {-2, 0}, 5, 2);
  ASSERT_TRUE(Place(form->Container.Get(), first->obj.Get()));
  ASSERT_TRUE(Place(form->Container.Get(), second->obj.Get()));
  EXPECT_EQ(form->SuitIndex, 5);
  EXPECT_EQ(second->SuitIndex, 3) << "the form's former suit";
  EXPECT_FALSE(Hidden(second));
  host.StepSeconds(1.0f);
  EXPECT_NE(HolderOf(second->obj.Get()), form->obj.Get()) << "it dropped off";
  EXPECT_EQ(HolderOf(first->obj.Get()), form->obj.Get());
  TakeOff(first);
  EXPECT_EQ(first->SuitIndex, 5) << "the first dress takes what the form shows then";
  EXPECT_EQ(form->SuitIndex, 0);
}

TEST_F(DressTest, ADressGivenToABareFigureBecomesBareAndTheFigureSoundsOncePerPart) {
  Figure* figure = Dressable<Figure>("Figure", {0, 0}, 0, 4);
  SandboxSlot* body = Platform(figure->obj.Get(), "Dressing", {0, 0.2f}, {0.6f, 0.6f});
  body->SetSlotTag(Tag::Floor);
  BarbieDress* dress = Dressable<BarbieDress>("Dress", {2, 0}, 2, 2);
  sounds.played.clear();
  ASSERT_TRUE(Place(body, dress->obj.Get()));
  host.StepSeconds(0.5f);
  EXPECT_EQ(figure->SuitIndex, 2);
  EXPECT_EQ(dress->SuitIndex, 0);
  EXPECT_TRUE(Bare(dress)) << "every part cleared";
  EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "Particle_DressUp"), 4);
  EXPECT_NE(HolderOf(dress->obj.Get()), figure->obj.Get()) << "it dropped off";
}

TEST_F(DressTest, ARestoredFormShowsItsSavedSuitAndHidesItsDressAgain) {
  Form* form = MakeForm();
  BarbieDress* dress = Dressable<BarbieDress>("Dress", {2, 0}, 4, 2);
  Sandbox::Extensions::UpdateExtraData(form->obj->objectSerializeInfo(), "Body_CustomActionAfterPlaceBarbieDressForm", 4);
  form->Deserialize();
  EXPECT_EQ(form->SuitIndex, 4);
  // The page replays the dress's place in the form after reading the records.
  ASSERT_TRUE(Place(form->Container.Get(), dress->obj.Get()));
  EXPECT_EQ(form->SuitIndex, 4);
  EXPECT_TRUE(Hidden(dress));
  form->Serialize();
  int saved = 0;
  ASSERT_TRUE(Sandbox::Extensions::GetExtraData(form->obj->objectSerializeInfo(), form->SaveKey(), saved));
  EXPECT_EQ(saved, 4);
}

// The page restores a form holding a dress by reading the records first and then replaying the
// dress's place in the form. The dress inside may carry a suit the form no longer shows: after a
// second dress swapped with the form, the form shows the second dress's suit, and it shows that
// again after a restart. A form the page never saved takes its dress's suit.
TEST_F(DressTest, ARestoredFormKeepsTheSuitItWasSavedWithOverTheSuitOfItsDress) {
  struct Case {
    const char* name;
    std::optional<int> savedFormSuit;
    int shown;
  };
  for (const Case& c : {Case{"saved after a swap", 2, 2}, Case{"never saved", std::nullopt, 1}}) {
    SCOPED_TRACE(c.name);
    Form* form = MakeForm();
    BarbieDress* dress = Dressable<BarbieDress>("Dress", {2, 0}, 1, 2);
    if (c.savedFormSuit) {
      Sandbox::Extensions::UpdateExtraData(form->obj->objectSerializeInfo(), form->SaveKey(), *c.savedFormSuit);
      form->Deserialize();
    }
    SandboxBehaviour* place = SandboxBehaviourManager::GetBehaviour(BehaviourType::Place, form->Container.Get(), dress->obj.Get());
    ASSERT_NE(place, nullptr);
    place->DeserializeStart();
    host.Step();
    EXPECT_EQ(form->SuitIndex, c.shown);
    EXPECT_TRUE(Hidden(dress));
    TakeOff(dress);
    EXPECT_EQ(dress->SuitIndex, c.shown) << "the dress taken off gets the suit the form shows";
    EXPECT_EQ(form->SuitIndex, 0);
    engine::Object::Destroy(form->obj->gameObject());
    engine::Object::Destroy(dress->obj->gameObject());
    host.Step();
  }
}

TEST_F(DressTest, ASavedSuitWithoutPicturesIsIgnoredAndLogged) {
  BarbieDress* dress = Dressable<BarbieDress>("Dress", {2, 0}, 2, 2);
  for (int bad : {6, -1}) {
    Sandbox::Extensions::UpdateExtraData(dress->obj->objectSerializeInfo(), "Body_BarbieDress", bad);
    dress->Deserialize();
    EXPECT_EQ(dress->SuitIndex, 2);
  }
  EXPECT_EQ(Count("does not exist"), 2);
  std::vector<std::string> assets;
  dress->GetRequiredAssets(assets);
  ASSERT_EQ(assets.size(), 35u);
  EXPECT_EQ(assets[18], "Contents/P153Gift/Texture/Object/Obj_P153_BarbieDress003_005.dyn");
}

}  // namespace
}  // namespace gift_test
