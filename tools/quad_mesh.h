#pragma once
// A flat rectangle mesh centred on its origin, as the content scripts write it to a ".mesh" file:
// four corners from the lower left round clockwise, their UVs spanning the whole picture.

#include <string>

std::string EncodedQuad(const std::string& name, float width, float height);
