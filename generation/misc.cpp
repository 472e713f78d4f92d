/*
 * Byte-wise Latin-1 case mapping, blank trimming and padding to a width, each a free function that
 * builds and returns a new string without touching the caller's text.
 */
#include "misc.hpp"

#include "internal_error.hpp"

namespace misc {

namespace {

bool Is_Lower(unsigned char c) {
    return (c >= 0x61 && c <= 0x7A) || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}

// These ranges are exactly Is_Lower's shifted down by 0x20, so To_Upper and To_Lower undo each
// other on every byte the two tests accept.
bool Is_Upper(unsigned char c) {
    return (c >= 0x41 && c <= 0x5A) || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

}  // namespace

std::string To_Upper(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (Is_Lower(byte)) c = static_cast<char>(byte - 0x20);
    }
    return text;
}

std::string To_Lower(std::string text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (Is_Upper(byte)) c = static_cast<char>(byte + 0x20);
    }
    return text;
}

std::string Trim_Left(const std::string& text) {
    // An empty or all-blank text has no non-blank byte, so npos yields the empty string.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Trim_Right(const std::string& text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string Trim(const std::string& text) {
    return Trim_Left(Trim_Right(text));
}

std::string Pad(const std::string& text, int32_t Width, bool Left, char Pad_Char) {
    VYR_CHECK(Width >= 1, Invalid_Data);
    const auto width = static_cast<std::size_t>(Width);
    // For example, "ab" with Width 5 and Left gives three Pad_Char bytes then "ab"; a text of five
    // or more bytes comes back as it is.
    if (text.size() >= width) return text;
    const std::string padding(width - text.size(), Pad_Char);
    return Left ? padding + text : text + padding;
}

}  // namespace misc
