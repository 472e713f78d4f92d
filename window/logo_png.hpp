// The built-in logo picture: one complete PNG file of 300 by 300 pixels.
#pragma once

#include <cstdint>

extern const unsigned char logo_png[];
extern const int32_t logo_png_size;
