// The frame a classic desktop drew around a window: the designed outer sizes assume it.
#pragma once

namespace ClassicFrame {

constexpr int Caption = 19;
constexpr int SizeableBorder = 4;
// Fixed-size windows are laid out by their client area; their outer size adds this border.
constexpr int DialogBorder = 3;
constexpr int MenuBar = 19;

} // namespace ClassicFrame
