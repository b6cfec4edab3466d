#pragma once
// What the screen can show, and the palettes used on screens of 8 bits per pixel or fewer.
#include "images/Bitmap.h"

namespace images {

// The screen colour class: 4 (at most 4 bits per pixel), 8 (5 to 8) or 24 (more). The viewer
// sets it once from the screen; tests and vktool force it. It starts as 24.
int ScreenColorClass();
void SetScreenColorClass(int bitsPerPixel);  // classifies any depth: 1..4 -> 4, 5..8 -> 8, else 24

// The system's 20 static colours, used on 4-bit screens.
const TPalette& DefaultPalette();
// The shared 256-entry palette of 8-bit screens: the static colours at both ends, a colour cube
// of the levels 55, 115, 165, 205, 235, 255 and a grey ramp between them.
const TPalette& ScreenPalette();

}  // namespace images
