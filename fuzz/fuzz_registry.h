#pragma once
// The table of fuzz targets that the corpus replay test runs.

#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_target.h"

namespace fuzz {

std::vector<std::pair<std::string, Target>>& Targets();

}  // namespace fuzz
