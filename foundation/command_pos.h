#pragma once
// The eight screen targets of the hidden debug switch's tap sequence (corners and edge midpoints).

enum class CommandPosEnum : int {
  LeftTop = 0,
  Top = 1,
  RightTop = 2,
  Right = 3,
  RightBottom = 4,
  Bottom = 5,
  LeftBottom = 6,
  Left = 7,
};
