#pragma once

#include "engine/core/Color.h"

/// The colours, sizes and drawing order that every screen shares.
namespace fk::theme {

/// The one outline colour.
inline constexpr Color ink = Color::Hex(0x241a38);
inline constexpr Color white = Color::white;
/// Captions and other text of second rank.
inline constexpr Color pale = Color::Hex(0xd6d9ee);
inline constexpr Color grey = Color::Hex(0x7d7a99);
inline constexpr Color gold = Color::Hex(0xffc93c);
inline constexpr Color lightGold = Color::Hex(0xffdf6b);
inline constexpr Color orange = Color::Hex(0xff8a3c);
inline constexpr Color red = Color::Hex(0xff5d6c);
inline constexpr Color green = Color::Hex(0x58e08a);
inline constexpr Color lime = Color::Hex(0x86ec7c);
inline constexpr Color cyan = Color::Hex(0x6df3ff);
inline constexpr Color blue = Color::Hex(0x6fb4ff);
inline constexpr Color violet = Color::Hex(0xb99cff);
inline constexpr Color dust = Color::Hex(0xc9a56b);

// Surfaces, from raised to sunken.
inline constexpr Color card = Color::Hex(0x4a3f7c);
inline constexpr Color panel = Color::Hex(0x382f63);
inline constexpr Color bar = Color::Hex(0x2a2249);
inline constexpr Color well = Color::Hex(0x221b3d);
inline constexpr Color dimmer = Color::Hex(0x140f26);

// Backdrops.
inline constexpr Color skyTop = Color::Hex(0x4f6fe8);
inline constexpr Color skyBottom = Color::Hex(0x33297a);
inline constexpr Color nightTop = Color::Hex(0x332a5c);
inline constexpr Color nightBottom = Color::Hex(0x1c1633);

// Text sizes.
inline constexpr float smallText = 36;
inline constexpr float bodyText = 46;
inline constexpr float headingText = 60;
inline constexpr float titleText = 80;
inline constexpr float heroText = 112;

/// Stays clear at the top of the screen.
inline constexpr float notch = 60;
/// From the top of the screen to the middle of the top bar.
inline constexpr float topBarLine = 120;
inline constexpr float margin = 36;
inline constexpr float iconButtonSize = 108;
inline constexpr float buttonHeight = 160;

/// The sort orders of the canvases, from back to front.
namespace order {

inline constexpr int pages = 0;
inline constexpr int hud = 0;
/// The top bar's buttons and progress, which a popup covers.
inline constexpr int topBar = 10;
/// A screen that opens over the pages and the top bar.
inline constexpr int subScreen = 15;
inline constexpr int popups = 20;
/// The counters and their flying coins, which stay in sight over a popup that pays.
inline constexpr int bank = 30;
inline constexpr int toast = 35;
inline constexpr int tutorial = 40;
inline constexpr int cover = 50;
inline constexpr int cheats = 60;

} // namespace order

} // namespace fk::theme
