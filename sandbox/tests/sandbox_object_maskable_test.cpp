// Masking of everything an object draws: sprites, particles and mesh materials, the switch rule
// between inside and outside, slots that mask their own contents, face paintings and dolls.

#include <any>
#include <tuple>

#include "engine/core/asset_store.h"
#include "engine/core/message.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/tests/sandbox_behaviour_fixture.h"

namespace sandbox_test {
namespace {

using M = engine::SpriteMaskInteraction;
using Sandbox::SandboxObjectMaskable;

// The doll's own handler of its masking.
class DollMaskProbe : public engine::Behaviour, public engine::IMessageReceiver {
 public:
  bool ReceiveMessage(std::string_view name, const std::any& value) override {
    // Other messages are declined with false, so just the mask message is recorded.
    if (name != "NpcMaskSet") return false;
    // The cast needs exactly this tuple type; a sender packing any other type would make it throw
    // std::bad_any_cast.
    received.push_back(std::any_cast<std::tuple<bool, M>>(value));
    return true;
  }
  std::vector<std::tuple<bool, M>> received;
};

// Holds a box with a sprite on the object itself and particles on its main slot's object, so one
// mask has to reach renderers at two levels of the hierarchy.
class MaskableTest : public BehaviourFixture {
 protected:
  MaskableTest() {
    box = MakeObject("Box", {0, 0}, {2, 2});
    sprite = box->gameObject()->AddComponent<engine::SpriteRenderer>();
    // The sprite needs a material, as the stencil values are written to and read from one.
    sprite->SetSharedMaterial(engine::AssetStore::Create<engine::Material>(nullptr));
    particles = box->mainSlot()->gameObject()->AddComponent<engine::ParticleSystemRenderer>();
    // Tests add more renderers after this call and still expect them to be masked, so the set of
    // renderers must not be fixed here.
    mask = SandboxObjectMaskable::GetMaskable(box);
  }
  // Turns a material's compare value back into an interaction. Anything but 2 and 5 reads as None,
  // including a 0 that was never written, so None alone does not prove a write.
  static M Mesh(engine::Material* m) {
    const int comp = m->GetInt(SandboxObjectMaskable::StencilCompId());
    return comp == 2 ? M::VisibleInsideMask : comp == 5 ? M::VisibleOutsideMask : M::None;
  }

  SandboxObject* box;
  engine::SpriteRenderer* sprite;
  engine::ParticleSystemRenderer* particles;
  SandboxObjectMaskable* mask;
};

// Rows two and five ask for a direct change between inside and outside, and the old value stays.
// Row three passes through None, after which row four may go inside.
TEST_F(MaskableTest, AfterTheFirstMaskInsideAndOutsideOnlySwitchThroughNone) {
  struct Step {
    M set;
    M now;
  };
  // The first call may go anywhere; then outside to inside is refused until None comes between.
  const std::vector<Step> steps = {{M::VisibleOutsideMask, M::VisibleOutsideMask},
                                   {M::VisibleInsideMask, M::VisibleOutsideMask},
                                   {M::None, M::None},
                                   {M::VisibleInsideMask, M::VisibleInsideMask},
                                   {M::VisibleOutsideMask, M::VisibleInsideMask}};
  for (size_t i = 0; i < steps.size(); ++i) {
    // The second argument forces a rewrite even when the interaction is unchanged, and the third
    // passes the mask on to what the slots hold; both are off here.
    mask->SetMask(steps[i].set, false, false);
    EXPECT_EQ(mask->maskInteraction(), steps[i].now) << "step " << i;
    EXPECT_EQ(sprite->MaskInteraction(), steps[i].now) << "step " << i;
    EXPECT_EQ(particles->MaskInteraction(), steps[i].now) << "step " << i;
  }
}

TEST_F(MaskableTest, SpritesGetTheStencilValuesOfTheirInteraction) {
  struct Case {
    M set;
    int comp, ref;
  };
  // The rows pass through None between inside and outside, so the switch rule does not come into
  // play.
  for (const Case& c : std::vector<Case>{{M::VisibleInsideMask, 2, 0}, {M::None, 8, 0}, {M::VisibleOutsideMask, 5, 1}}) {
    mask->SetMask(c.set, true, false);
    EXPECT_EQ(sprite->material()->GetInt(SandboxObjectMaskable::StencilCompId()), c.comp);
    EXPECT_EQ(sprite->material()->GetInt(SandboxObjectMaskable::StencilRefId()), c.ref);
    EXPECT_EQ(sprite->sharedMaterial(), sprite->material()) << "the renderer's own copy";
  }
}

TEST_F(MaskableTest, AFacePaintingShowsInsideTheFaceWheneverTheObjectIsNotInsideMasked) {
  GameObject* painting = GameObject::Create("FacePainting01", box->transform());
  GameObject* face = GameObject::Create("Face", painting->transform());
  GameObject* layer = GameObject::Create("Layer", face->transform());
  auto* paint = GameObject::Create("sprite", layer->transform())->AddComponent<engine::SpriteRenderer>();
  paint->SetSharedMaterial(engine::AssetStore::Create<engine::Material>(nullptr));
  struct Case {
    M set;
    M paint;
    int ref;
  };
  // The reference values are the reverse of those of ordinary sprites: 0 for outside and 1 for
  // None and inside, where a sprite gets 1, 0 and 0. Here too the rows go through None.
  for (const Case& c : std::vector<Case>{{M::VisibleOutsideMask, M::VisibleInsideMask, 0},
                                         {M::None, M::VisibleInsideMask, 1},
                                         {M::VisibleInsideMask, M::None, 1}}) {
    mask->SetMask(c.set, true, false);
    EXPECT_EQ(paint->MaskInteraction(), c.paint);
    EXPECT_EQ(paint->material()->GetInt(SandboxObjectMaskable::StencilRefId()), c.ref);
    // The compare value follows the interaction set on the object, not the painting's own: with
    // None set the painting shows inside the mask but keeps the compare value of None.
    EXPECT_EQ(paint->material()->GetInt(SandboxObjectMaskable::StencilCompId()), SandboxObjectMaskable::StencilComp(c.set));
  }
}

TEST_F(MaskableTest, SlotsThatMaskTheirContentsAreLeftAloneAndTheOthersContentsFollow) {
  // The mask interaction in its place config is what makes this slot mask its own contents; the
  // lid has no such entry and follows the box.
  SandboxSlot* pocket = MakeSlot(box, "Pocket", Tag::None, {0, 0}, {1, 1},
                                 {{"_configs", {{"place", {{"maskInteraction", 1}}}}}});
  SandboxSlot* lid = MakeSlot(box, "Lid", Tag::None, {0, 1}, {1, 0.2f});
  auto* pocketSprite = pocket->gameObject()->AddComponent<engine::SpriteRenderer>();
  SandboxObject* coin = MakeObject("Coin", {0, 0});
  auto* coinSprite = coin->gameObject()->AddComponent<engine::SpriteRenderer>();
  SandboxObject* ribbon = MakeObject("Ribbon", {0, 1});
  auto* ribbonSprite = ribbon->gameObject()->AddComponent<engine::SpriteRenderer>();
  pocket->AddObject(coin, false);
  lid->AddObject(ribbon, false);

  mask->SetMask(M::VisibleOutsideMask, false, true);
  EXPECT_EQ(pocketSprite->MaskInteraction(), M::None) << "the masking slot keeps its own look";
  EXPECT_EQ(coinSprite->MaskInteraction(), M::None) << "and its contents";
  EXPECT_EQ(ribbonSprite->MaskInteraction(), M::VisibleOutsideMask);

  // The same interaction again changes no renderer but still reaches the contents.
  ribbonSprite->SetMaskInteraction(M::None);
  // The ribbon keeps a mask state of its own. Setting it to None lets the next outside count as a
  // change for it, so its renderer is written again.
  SandboxObjectMaskable::GetMaskable(ribbon)->SetMask(M::None, false, false);
  // Changed without telling the box's mask, which still remembers outside. If the repeated call
  // rewrote the renderers, this one would turn outside again.
  sprite->SetMaskInteraction(M::None);
  mask->SetMask(M::VisibleOutsideMask, false, true);
  EXPECT_EQ(sprite->MaskInteraction(), M::None) << "unchanged interaction, unforced";
  EXPECT_EQ(ribbonSprite->MaskInteraction(), M::VisibleOutsideMask);
}

TEST_F(MaskableTest, MeshMaterialsGetStencilValuesEvenOnCustomMaterialObjects) {
  GameObject* go = box->gameObject();
  // The tag sits on the box's own object, where the sprite is, and keeps the sprite from being
  // masked.
  go->SetTag(SandboxObjectMaskable::kCustomMaterialTag);
  auto* meshGo = GameObject::Create("Mesh", box->transform());
  auto* mesh = meshGo->AddComponent<engine::MeshRenderer>();
  engine::Material* shared = engine::AssetStore::Create<engine::Material>(nullptr);
  mesh->SetSharedMaterial(shared);
  meshGo->SetTag(SandboxObjectMaskable::kCustomMaterialTag);
  mask->SetMask(M::VisibleOutsideMask, true, false);
  EXPECT_EQ(sprite->MaskInteraction(), M::None) << "custom material: sprite untouched";
  // Read through the shared material itself: for this tag the values go into the asset and not
  // into a copy, so other users of the material would see them too.
  EXPECT_EQ(Mesh(shared), M::VisibleOutsideMask);
  EXPECT_EQ(shared->GetInt(SandboxObjectMaskable::StencilRefId()), 1);

  // "CustomMesh" objects get their own copies; the shared material stays.
  meshGo->SetTag(SandboxObjectMaskable::kCustomMeshTag);
  // Going from outside to None is a real change, so it is applied without force.
  mask->SetMask(M::None, false, false);
  // The shared material still holds the value from the earlier call, which shows that this one
  // wrote elsewhere.
  EXPECT_EQ(Mesh(shared), M::VisibleOutsideMask);
  EXPECT_EQ(Mesh(mesh->sharedMaterial()), M::None);
}

TEST_F(MaskableTest, ADollIsToldThroughItsMessageAndItsMeshesAreLeftToIt) {
  // The variety "Adult" is what makes this object a doll for the mask.
  SandboxObject* doll = MakeObject("Doll", {5, 0}, {1, 2}, {{"_variety", "Adult"}});
  // The receiver sits on a child named Main and not on the doll's own object.
  auto* probe = GameObject::Create("Main", doll->transform())->AddComponent<DollMaskProbe>();
  auto* body = GameObject::Create("Skin", doll->transform())->AddComponent<engine::MeshRenderer>();
  engine::Material* skin = engine::AssetStore::Create<engine::Material>(nullptr);
  body->SetSharedMaterial(skin);
  SandboxObjectMaskable* dollMask = SandboxObjectMaskable::GetMaskable(doll);
  dollMask->SetMask(M::VisibleInsideMask, false, false);
  dollMask->SetMask(M::None, false, false);
  // One message for each change, in order; the flag is true while a mask applies and false for
  // None.
  EXPECT_EQ(probe->received, (std::vector<std::tuple<bool, M>>{{true, M::VisibleInsideMask}, {false, M::None}}));
  // Had the mask treated this mesh like other renderers, inside would have left a 2 and None an 8;
  // 0 is what a material gives for a value nobody set.
  EXPECT_EQ(skin->GetInt(SandboxObjectMaskable::StencilCompId()), 0) << "never written";
}

}  // namespace
}  // namespace sandbox_test
