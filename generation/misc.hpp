// Small operations on Latin-1 texts. Each takes its text by value and returns
// a new one. A blank is the space 0x20 alone.
#pragma once

#include <cstdint>
#include <string>

namespace misc {

// Latin-1 case mapping, byte by byte: a-z, 0xE0-0xF6 and 0xF8-0xFE move by
// 0x20; every other byte (0xDF, 0xFF, 0xF7 among them) stays.
std::string To_Upper(std::string text);
std::string To_Lower(std::string text);

// The text without its leading, trailing or both kinds of blanks.
std::string Trim_Left(const std::string& text);
std::string Trim_Right(const std::string& text);
std::string Trim(const std::string& text);

// The text widened to Width with Pad_Char, before it (Left) or after it;
// never shortened. Width below 1 is an internal error ("invalid data").
std::string Pad(const std::string& text, int32_t Width, bool Left, char Pad_Char);

}  // namespace misc
