/*
 * Hands the engine's whole-file read straight through, adding no logging.
 */
#include "painting/doodling/json_tool.h"

std::optional<std::string> JsonTool::ReadText(const std::string& fileName) { return engine::ReadFile(fileName); }
