/*
 * Write hands every failure it detects to Fail, whose constant false lets one return statement
 * both log the error and report it.
 */
#include "tools/tool_output.h"

#include <system_error>

#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace ToolOutput {

bool Fail(std::string_view tag, const std::string& what) {
  engine::Log::Error(engine::Tagged(tag, what));
  return false;
}

bool Write(std::string_view tag, const std::filesystem::path& path, std::string_view bytes) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Folders that already exist leave ec clear; a real folder error short-circuits, so no write is
  // tried.
  if (ec || !engine::WriteFileAtomic(path, bytes)) return Fail(tag, "cannot write " + path.string());
  return true;
}

}  // namespace ToolOutput
