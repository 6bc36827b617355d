#pragma once
// The names of the interaction events scene objects raise; the click event of an object is its
// named event "OnClick".

struct InteractionType {
  static constexpr const char* OnClick = "OnClick";
  static constexpr const char* OnUp = "OnUp";
  static constexpr const char* OnDown = "OnDown";
};
