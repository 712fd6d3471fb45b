// The colour value: 0x00BBGGRR for a plain colour, 0x80000000 + index for a system colour.
#pragma once

#include <QColor>
#include <cstdint>

using TColor = int32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clMaroon = 0x00000080;
constexpr TColor clGreen = 0x00008000;
constexpr TColor clTeal = 0x00808000;
constexpr TColor clRed = 0x000000FF;

constexpr TColor SystemColor(int index) { return static_cast<TColor>(0x80000000u + static_cast<uint32_t>(index)); }
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clBtnHighlight = SystemColor(20);

constexpr bool IsSystemColor(TColor color) { return color < 0; }

// The colour to draw with: plain colours exactly, system colours from the running desktop's palette.
QColor ToQColor(TColor color);

// The plain colour value of an RGB colour (alpha dropped).
TColor FromQColor(const QColor& color);
