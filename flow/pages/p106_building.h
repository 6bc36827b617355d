#pragma once
// The map's entrance to the horse stable.

#include "flow/pages/p101_entrance.h"

class P106Building : public P101Entrance {
 public:
  PageNumber page() const override { return PageNumber::P106; }
};
