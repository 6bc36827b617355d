#pragma once
// Kept so that content naming the type still reads; it has no members.

class TweenCurveUtils {};
