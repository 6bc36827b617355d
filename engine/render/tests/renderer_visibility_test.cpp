// Renderers coming into and out of the cameras' view tell the behaviours of their object.

#include "engine/render/renderer_visibility.h"

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/tests/render_fixture.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Object;
using engine::Vector3;
using namespace render_test;

// Keeps the calls in the order they arrive, so a test can compare the whole history and notice a
// repeated or missing call as well as a wrong one.
class Watcher : public engine::Behaviour, public engine::IVisibilityListener {
 public:
  void OnBecameVisible() override { calls.push_back("visible"); }
  void OnBecameInvisible() override { calls.push_back("invisible"); }
  std::vector<std::string> calls;
};

// A renderer of a unit box at its object that counts how often the box is worked out.
class CountingRenderer : public engine::Renderer {
 public:
  engine::Bounds bounds() const override {
    ++boxes;
    // The local box is centred on (0.5, 0.5) with size 1, so it runs from the object's position to
    // one unit right of and above it, like the box of the fixture's mesh.
    return WorldBounds(engine::Bounds({0.5f, 0.5f, 0}, {1, 1, 0}));
  }
  // Mutable because bounds() is const and still has to count its calls.
  mutable int boxes = 0;
};

class VisibilityTest : public RenderTest {
 protected:
  // An orthographic size of 5 is half the view's height, and with an aspect of 2 half the width is
  // 10, so the camera sees x from -10 to 10. The mesh spans 0 to 1 on both axes and starts out in
  // view.
  VisibilityTest() {
    GameObject* eye = GameObject::Create("Main Camera");
    camera = eye->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5);
    camera->SetAspect(2);
    GameObject* go = GameObject::Create("Stick");
    auto* mesh = engine::AssetStore::Create<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
    renderer = go->AddComponent<engine::MeshRenderer>();
    watcher = go->AddComponent<Watcher>();
  }
  void MoveTo(float x) { renderer->transform()->SetPosition({x, 0, 0}); }

  Camera* camera = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  Watcher* watcher = nullptr;
};

TEST_F(VisibilityTest, TellsTheObjectWhenItComesIntoViewAndLeavesIt) {
  // The first Check reports the renderer as visible. The second finds nothing changed and must
  // stay silent, which the call list at the end proves by holding a single "visible" before the
  // "invisible".
  engine::RendererVisibility::Check();
  EXPECT_TRUE(renderer->isVisible());
  engine::RendererVisibility::Check();
  MoveTo(20);  // the view reaches x 10
  engine::RendererVisibility::Check();
  EXPECT_FALSE(renderer->isVisible());
  MoveTo(9.5f);  // its box (9.5 to 10.5) still overlaps
  engine::RendererVisibility::Check();
  EXPECT_EQ(watcher->calls, (std::vector<std::string>{"visible", "invisible", "visible"}));
}

TEST_F(VisibilityTest, HiddenRenderersAndCamerasThatSkipTheLayerSeeNothing) {
  engine::RendererVisibility::Check();
  // Disabling the renderer counts as leaving the view, although its box has not moved.
  renderer->SetEnabled(false);
  engine::RendererVisibility::Check();
  EXPECT_FALSE(renderer->isVisible());
  // The layer and the mask are changed before the next Check. A Check right after enabling would
  // find the renderer in view and add another "visible" to the list.
  renderer->SetEnabled(true);
  renderer->gameObject()->SetLayer(5);
  // This mask has every bit set but bit 5, the layer the object was just moved to.
  camera->SetCullingMask(~(1 << 5));
  engine::RendererVisibility::Check();
  EXPECT_FALSE(renderer->isVisible());
  // The camera accepts the layer again, so the inactive object is now the one reason for not being
  // seen. The renderer went from one hidden state to another, so the listener heard "invisible"
  // once.
  camera->SetCullingMask(~0);
  renderer->gameObject()->SetActive(false);
  engine::RendererVisibility::Check();
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_EQ(watcher->calls, (std::vector<std::string>{"visible", "invisible"}));
}

TEST_F(VisibilityTest, RenderersWithoutListenersCostTheCheckNothingYetTellWhetherTheyAreSeen) {
  GameObject* go = GameObject::Create("Plain");
  auto* plain = go->AddComponent<CountingRenderer>();
  EXPECT_FALSE(plain->isVisible());  // not checked yet
  // Check leaves out a renderer whose object has no listener, so two passes work out no box. The
  // answer from isVisible() is then worked out when it is asked for.
  engine::RendererVisibility::Check();
  engine::RendererVisibility::Check();
  EXPECT_EQ(plain->boxes, 0);
  EXPECT_TRUE(plain->isVisible());
  // No Check follows the move, yet the answer changes, because without a listener it does not come
  // from a state stored by the last pass.
  go->transform()->SetPosition({20, 0, 0});
  EXPECT_FALSE(plain->isVisible());
}

TEST_F(VisibilityTest, ARendererThatGainsAListenerIsToldOnlyOfChangesFromThen) {
  GameObject* go = GameObject::Create("Late");
  auto* late = go->AddComponent<CountingRenderer>();
  engine::RendererVisibility::Check();
  // The first pass ran with no listener to tell. The next one takes the renderer's being in view
  // as its starting point and not as a change, so the new listener hears nothing until the object
  // leaves.
  auto* watcherOfLate = go->AddComponent<Watcher>();
  engine::RendererVisibility::Check();  // it was already in view
  EXPECT_TRUE(watcherOfLate->calls.empty());
  go->transform()->SetPosition({20, 0, 0});
  engine::RendererVisibility::Check();
  EXPECT_EQ(watcherOfLate->calls, (std::vector<std::string>{"invisible"}));
  EXPECT_FALSE(late->isVisible());
}

TEST_F(VisibilityTest, ARendererIsCheckedOnceHoweverManyListenersItsObjectHas) {
  GameObject* go = GameObject::Create("Twice heard");
  auto* counted = go->AddComponent<CountingRenderer>();
  auto* first = go->AddComponent<Watcher>();
  auto* second = go->AddComponent<Watcher>();
  engine::RendererVisibility::Check();
  // The box is worked out once per renderer and pass, and the one result is passed to both
  // listeners.
  EXPECT_EQ(counted->boxes, 1);
  EXPECT_EQ(first->calls, (std::vector<std::string>{"visible"}));
  EXPECT_EQ(second->calls, (std::vector<std::string>{"visible"}));
  // The renderer must stay in the check for the listener that remains, and the destroyed one must
  // not be called.
  Object::DestroyImmediate(second);  // gone at once outside the engine's callbacks
  go->transform()->SetPosition({20, 0, 0});
  engine::RendererVisibility::Check();
  EXPECT_EQ(first->calls, (std::vector<std::string>{"visible", "invisible"}));
}

TEST_F(VisibilityTest, ADestroyedListenerLeavesItsRendererUnchecked) {
  GameObject* go = GameObject::Create("Counted");
  auto* counted = go->AddComponent<CountingRenderer>();
  // The listener is destroyed before any pass has run. With none left, the renderer is skipped
  // again as if it had never had one.
  Object::DestroyImmediate(go->AddComponent<Watcher>());
  engine::RendererVisibility::Check();
  EXPECT_EQ(counted->boxes, 0);
}

}  // namespace
