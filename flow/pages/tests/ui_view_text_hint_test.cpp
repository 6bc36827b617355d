/*
 * Presents text hints on the popup layer and follows them from creation to removal. SetUp serves a
 * template whose text children carry language suffixes; ShowHint hands over the text and presents,
 * and the hints are then found again by name among the layer's children. Host time has to be
 * stepped for a hint to appear, fade and go, so the tests wait on conditions rather than expect a
 * result right after presenting.
 */
#include "flow/pages/ui_view_text_hint.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "flow/pages/switch_object_by_language.h"
#include "flow/pages/tests/popup_fixture.h"
#include "foundation/setting_reader.h"

namespace flow_test {
namespace {

class TextHintTest : public PopupTest {
 protected:
  void SetUp() override {
    // The base fixture comes first because the host, Template and ServeContent are used below. The
    // template has to be complete, with both text children, before it is served.
    PopupTest::SetUp();
    host.WriteResource("SettingAsset.json", "{}");
    ASSERT_NE(SettingReader::ScriptableObject(), nullptr);
    engine::GameObject* templ = Template("UIViewTextHint", {});
    engine::GameObject* hint = engine::GameObject::Create("HintText", templ->transform()->Find("View"));
    hint->AddComponent<SwitchObjectByLanguage>();
    for (const char* name : {"Text@cn", "Text@en"})
      engine::GameObject::Create(name, hint->transform())->AddComponent<engine::Text>()->text = "template";
    ServeContent(UIViewTextHint::kPrefabPath, templ);
  }
  void TearDown() override {
    SettingReader::Release();
    PopupTest::TearDown();
  }

  // The text is set before Present. std::any keeps the exact type, so callers wrap literals in
  // std::string; a bare literal would arrive as a const char pointer.
  std::shared_ptr<UIViewTextHint> ShowHint(std::any text) {
    auto hint = UIViewTextHint::Create();
    hint->userInfo(std::move(text));
    hint->Present(UIViewTextHint::FadeIn);
    return hint;
  }
  // Collects the hints in child order, which puts the older one first when two are showing.
  std::vector<engine::GameObject*> Hints() const {
    std::vector<engine::GameObject*> hints;
    for (engine::Transform* child : TransformUtility::GetChildren(popupLayer->transform()))
      if (child->gameObject()->Name() == "UIViewTextHint") hints.push_back(child->gameObject());
    return hints;
  }
  // Searches the whole tree because the texts sit below View and HintText. The child must exist,
  // as the result is used unchecked.
  static std::string TextOf(engine::GameObject* hint, const char* child) {
    return TransformUtility::GetChildByNameRecursively(hint->transform(), child)
        ->gameObject()
        ->GetComponent<engine::Text>()
        ->text;
  }
  static engine::Transform* ViewOf(engine::GameObject* hint) { return hint->transform()->Find("View"); }
};

TEST_F(TextHintTest, TheTextGoesIntoTheLanguagesChildWithLineBreaks) {
  struct Case {
    engine::SystemLanguage language;
    const char* shown;
    const char* kept;
  };
  const Case cases[] = {{engine::SystemLanguage::Chinese, "Text@cn", "Text@en"},
                        {engine::SystemLanguage::English, "Text@en", "Text@cn"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    SettingReader::ScriptableObject()->Language = c.language;
    // The doubled backslash sends two characters, a backslash and an n, as a text from a table
    // would hold them; the hint must turn them into one real line break.
    auto hint = ShowHint(std::string("first line\\nsecond line"));
    ASSERT_TRUE(StepUntil([&] { return !Hints().empty(); }));
    EXPECT_EQ(TextOf(Hints()[0], c.shown), "first line\nsecond line");
    EXPECT_EQ(TextOf(Hints()[0], c.kept), "template");
    // Waits for the hint to go, so that Hints()[0] in the next case is the new one.
    ASSERT_TRUE(StepUntil([&] { return Hints().empty(); }));
  }
}

TEST_F(TextHintTest, AHintThatIsNotATextKeepsTheTemplatesText) {
  auto hint = ShowHint(42);
  ASSERT_TRUE(StepUntil([&] { return !Hints().empty(); }));
  // No language is set in this test, and Text@en is the child such a hint would write to.
  EXPECT_EQ(TextOf(Hints()[0], "Text@en"), "template");
}

TEST_F(TextHintTest, FadesInRisesWhileFadingOutAndIsGoneAfterTwoAndAHalfSeconds) {
  auto hint = ShowHint(std::string("Downloading"));
  ASSERT_TRUE(StepUntil([&] { return !Hints().empty(); }));
  engine::GameObject* shown = Hints()[0];
  const float start = ViewOf(shown)->LocalPosition().y;
  auto alpha = [&] { return ViewOf(shown)->gameObject()->GetComponent<engine::CanvasGroup>()->alpha; };

  // Times run from the hint's appearance. At 0.75 s it is halfway through the fade-in; at 1.75 s
  // it is rising but still opaque; at 2.25 s it is past the middle of the one-second rise and
  // fading.
  host.StepSeconds(0.75f);
  EXPECT_GT(alpha(), 0.0f);
  EXPECT_LT(alpha(), 1.0f) << "fading in over 1.5 s";
  host.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(alpha(), 1.0f) << "fully visible for the first half of its rise";
  EXPECT_GT(ViewOf(shown)->LocalPosition().y, start);
  host.StepSeconds(0.5f);
  EXPECT_LT(alpha(), 1.0f);
  EXPECT_GT(ViewOf(shown)->LocalPosition().y, start + 150.0f);
  // The limit of 32 steps keeps the wait short, so a hint that lingers well past its end fails the
  // test. The shown pointer must not be used after this.
  ASSERT_TRUE(StepUntil([&] { return Hints().empty(); }, 32)) << "gone at 2.5 s";
  EXPECT_TRUE(log.Contains("UIViewTextHintFadeIn"));
  EXPECT_TRUE(log.Contains("UIViewTextHintFadeOut"));
}

TEST_F(TextHintTest, TwoHintsInQuickSuccessionAreBothShownOnTheirOwnTimelines) {
  auto first = ShowHint(std::string("one"));
  host.StepSeconds(0.5f);
  auto second = ShowHint(std::string("two"));
  ASSERT_TRUE(StepUntil([&] { return Hints().size() == 2; }));
  EXPECT_EQ(TextOf(Hints()[0], "Text@en"), "one");
  EXPECT_EQ(TextOf(Hints()[1], "Text@en"), "two");
  // The second hint starts half a second later and so outlives the first. The one left must read
  // "two", which shows that the older hint left first and took nothing of the newer one with it.
  ASSERT_TRUE(StepUntil([&] { return Hints().size() == 1; }));
  EXPECT_EQ(TextOf(Hints()[0], "Text@en"), "two");
  ASSERT_TRUE(StepUntil([&] { return Hints().empty(); }));
}

}  // namespace
}  // namespace flow_test
