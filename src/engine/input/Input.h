#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

/// The one pointer and the keyboard, as they stand for this frame. Positions are logical pixels from the lower left.
namespace fk::input {

Vec2 PointerPosition();
/// Went down in this frame.
bool PointerPressed();
bool PointerHeld();
/// Went up in this frame.
bool PointerReleased();
/// Notches turned in this frame; away from the player is positive.
float Wheel();
/// For a lower-case letter.
bool KeyPressed(char key);
/// What was typed in this frame, with '\b' for backspace and '\n' for return.
std::string_view TypedText();

/// What the host, or a test, reports. The game sees it from the next frame on, and sees at most one press or release a
/// frame, so that no tap is too short to notice.
namespace feed {

void MovePointer(Vec2 position);
void Press(Vec2 position);
void Release(Vec2 position);
void TurnWheel(float notches);
void PressKey(char key);
void Type(std::string_view text);

} // namespace feed

// For the engine.
void BeginFrame();
void Reset();

} // namespace fk::input
