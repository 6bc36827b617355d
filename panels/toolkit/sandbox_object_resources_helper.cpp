/*
 * Picks out the sandbox objects whose template path lies outside the chosen page and the common
 * assets, logs each one and adds it to a report file. The overload without arguments feeds it the
 * live objects of the object system.
 */
#include "panels/toolkit/sandbox_object_resources_helper.h"

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sandbox/sandbox_object.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"

void SandboxObjectResourcesHelper::FindOtherSceneResources() {
  SandboxObjectSystem* system = MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>();
  ENGINE_FAIL_COND_MSG(!system, "SandboxObjectResourcesHelper", "no SandboxObjectSystem");
  FindOtherSceneResources(system->objects());
}

std::vector<std::string> SandboxObjectResourcesHelper::FindOtherSceneResources(
    const std::vector<engine::Ref<Sandbox::SandboxObject>>& objects) {
  const std::string page = "/" + PageNumberName(curScene);
  std::vector<std::string> lines;
  for (const engine::Ref<Sandbox::SandboxObject>& ref : objects) {
    const Sandbox::SandboxObject* obj = ref.Get();
    // An empty reference has no path to check, so it is skipped.
    if (!obj) continue;
    const std::string& path = obj->path();
    // Plain substring tests: the marker may stand anywhere in the path, and the leading slash ties
    // it to the start of a path segment.
    if (path.find(page) != std::string::npos || path.find("/Common") != std::string::npos) continue;
    const std::string entry = "资源名==" + obj->gameObject()->Name() + "=====资源路径==" + path;
    lines.push_back(entry);
    engine::Log::Error("找到其他场景的资源,请确认是否需要替换," + entry);
  }
  // With nothing to report, the file is neither created nor rewritten.
  if (lines.empty()) return lines;
  // The report grows by whole lines; each write replaces the file atomically.
  const std::filesystem::path file = std::filesystem::path(engine::Application::DataPath()) / kReportFile;
  // A report that can't be read, such as on the first run, counts as empty text.
  std::string text = engine::ReadFile(file).value_or("");
  for (const std::string& line : lines) text += line + "\n";
  std::error_code ec;
  // The error code keeps this from throwing; if the folder can't be made, the write below fails
  // and is logged, and the lines are still returned.
  std::filesystem::create_directories(file.parent_path(), ec);
  if (!engine::WriteFileAtomic(file, text)) engine::Log::Error("cannot write " + file.string());
  return lines;
}
