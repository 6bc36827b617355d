#pragma once
// What the content tools share for their outputs: errors logged under the tool's tag, and files
// written atomically with their folders made.

#include <filesystem>
#include <string>
#include <string_view>

namespace ToolOutput {

// Logs `what` as an error under `tag`; always false.
bool Fail(std::string_view tag, const std::string& what);
// Writes `bytes` to `path` atomically, making its folders first; false (logged under `tag`) when
// it cannot.
bool Write(std::string_view tag, const std::filesystem::path& path, std::string_view bytes);

}  // namespace ToolOutput
