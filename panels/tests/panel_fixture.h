#pragma once
// The common panels on a test screen: frames stepped by hand, a text table served from memory and a
// sound gate that records the sound events played.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"
#include "engine/tween/tweens.h"
#include "foundation/foundation_host.h"
#include "foundation/i18n.h"
#include "sound/sound_gate.h"

namespace panels_test {

// The gate's layout as a template resource: the named parts the gate binds.
inline std::string GateTemplate() {
  auto text = [](const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform"}, {"type": "Text"}]})";
  };
  std::string parts = text("title1") + "," + text("title2") + "," + text("targetTexts") + "," + text("closeBtn");
  for (int i = 0; i < 3; ++i) parts += "," + text("display" + std::to_string(i));
  for (int d = 0; d <= 9; ++d) parts += "," + text(std::to_string(d));
  return R"({"name": "ParentControlL", "components": [{"type": "RectTransform"}], "children": [
            {"name": "mask", "components": [{"type": "RectTransform"}]},
            {"name": "container", "components": [{"type": "RectTransform"}], "children": [)" +
         parts + "]}]}";
}

class RecordingSoundGate : public SoundGate {
 public:
  std::vector<std::string> played;
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.push_back(info.eventName);
    return std::nullopt;
  }
};

class PanelTest : public ::testing::Test {
 protected:
  PanelTest() {
    FoundationHost::Reset();
    FoundationHost::SetTextResourceLoader([this](std::string_view name) -> std::optional<std::string> {
      if (name == "words") return words;
      return std::nullopt;
    });
    I18N::Reset();
    SoundGate::Install([this] { return &sounds; });
  }
  ~PanelTest() override {
    engine::Tweens::KillAll();
    SoundGate::Install({});
    I18N::Reset();
    FoundationHost::Reset();
  }

  // Serves the text table, "key=English|||Chinese" a line, read afresh in `language`.
  void Words(std::string table, engine::SystemLanguage language = engine::SystemLanguage::English) {
    words = std::move(table);
    I18N::Reset();
    I18N::SetTargetLang(language);
  }

  engine::testing::TestHost host;
  RecordingSoundGate sounds;
  std::string words;
};

}  // namespace panels_test
