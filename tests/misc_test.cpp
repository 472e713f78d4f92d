/*
 * Checks the string helpers: one-byte case mapping over Latin-1, trimming that removes only
 * spaces, padding to a width, and the exit on a width below one. Some tests sweep all 256 byte
 * values; the others run a table of rows.
 */
#include "misc.hpp"

#include <gtest/gtest.h>

namespace {

// 56 is 26 ASCII letters plus 30 Latin-1 ones: 0xC0 to 0xDE and 0xE0 to 0xFE, each without its
// multiplication or division sign at 0xD7 or 0xF7.
TEST(Case_Mapping, Each_Direction_Changes_Exactly_Its_56_Bytes) {
    int upper_changes = 0, lower_changes = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        if (misc::To_Upper(text) != text) ++upper_changes;
        if (misc::To_Lower(text) != text) ++lower_changes;
    }
    EXPECT_EQ(upper_changes, 56);
    EXPECT_EQ(lower_changes, 56);
}

TEST(Case_Mapping, Latin1_Edges) {
    struct Row {
        const char* in;
        const char* upper;
        const char* lower;
    };
    // The row of seven bytes holds letters and signs with no one-byte counterpart; they stay
    // unchanged both ways.
    const Row rows[] = {
        {"tch", "TCH", "tch"},
        {"aZ-9\xA3+", "AZ-9\xA3+", "az-9\xA3+"},
        {"\xE0\xFE", "\xC0\xDE", "\xE0\xFE"},
        {"\xC0\xDE", "\xC0\xDE", "\xE0\xFE"},
        {"\xDF\xFF\xF7\xD7\xAA\xB5\xBA", "\xDF\xFF\xF7\xD7\xAA\xB5\xBA",
         "\xDF\xFF\xF7\xD7\xAA\xB5\xBA"},
        {"", "", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(misc::To_Upper(row.in), row.upper) << row.in;
        EXPECT_EQ(misc::To_Lower(row.in), row.lower) << row.in;
    }
}

TEST(Case_Mapping, Round_Trips_Every_Letter) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        // Round trips show that no two bytes map to the same byte.
        if (misc::To_Upper(text) != text) {
            EXPECT_EQ(misc::To_Lower(misc::To_Upper(text)), text);
        }
        if (misc::To_Lower(text) != text) {
            EXPECT_EQ(misc::To_Upper(misc::To_Lower(text)), text);
        }
    }
}

TEST(Trimming, Only_Spaces_At_The_Ends) {
    struct Row {
        const char* in;
        const char* left;
        const char* right;
        const char* both;
    };
    // Only ' ' is trimmed: tab, newline and 0xA0 stay, so " \t " loses just its outer spaces.
    const Row rows[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"  a b  ", "a b  ", "  a b", "a b"},
        {"\ta\n", "\ta\n", "\ta\n", "\ta\n"},
        {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},
        {" \t ", "\t ", " \t", "\t"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(misc::Trim_Left(row.in), row.left) << '"' << row.in << '"';
        EXPECT_EQ(misc::Trim_Right(row.in), row.right) << '"' << row.in << '"';
        EXPECT_EQ(misc::Trim(row.in), row.both) << '"' << row.in << '"';
    }
}

TEST(Pad, Widens_Never_Shortens) {
    // true puts the fill on the left and false on the right; a width at or below the length
    // returns the text unchanged.
    EXPECT_EQ(misc::Pad("", 3, true, '*'), "***");
    EXPECT_EQ(misc::Pad("abc", 3, true, '*'), "abc");
    EXPECT_EQ(misc::Pad("abc", 1, false, '*'), "abc");
    EXPECT_EQ(misc::Pad("abc", 4, true, ' '), " abc");
    EXPECT_EQ(misc::Pad("abc", 4, false, ' '), "abc ");
}

TEST(Pad_Death, Width_Below_One_Is_Invalid_Data) {
    EXPECT_EXIT(misc::Pad("abc", 0, true, ' '), testing::ExitedWithCode(1),
                "raised CONSTRAINT_ERROR : misc.cpp:[0-9]+ invalid data");
}

}  // namespace
