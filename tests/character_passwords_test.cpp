#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scripted_draws.hpp"
#include "selvo.hpp"
#include "selvo_generators.hpp"
#include "stats.hpp"

namespace {

using selvo::Mode;

struct Bits_Row {
    Mode mode;
    std::size_t set_length;
    float char_bits, group_bits_3, group_bits_4;
    int32_t target_for_one_group_of_4;  // above one group of 3, within one group of 4
};

const Bits_Row bits_rows[] = {
    {Mode::NUMERIC, 10, 3.32192802f, 9.96578407f, 13.2877121f, 10},
    {Mode::ALLALPHA_NUMERIC, 62, 5.95419645f, 17.8625889f, 23.8167858f, 18},
    {Mode::PARTALPHA_NUMERIC, 46, 5.52356195f, 16.5706863f, 22.0942478f, 17},
    {Mode::PARTUPPER_NUMERIC, 27, 4.75488758f, 14.2646627f, 19.0195503f, 15},
    {Mode::ALLALPHA_NUMERIC_SYMBOLS, 75, 6.22881889f, 18.6864567f, 24.9152756f, 19},
    {Mode::PARTALPHA_NUMERIC_SYMBOLS, 59, 5.88264322f, 17.6479301f, 23.5305729f, 18},
    {Mode::PARTUPPER_NUMERIC_SYMBOLS, 40, 5.32192802f, 15.9657841f, 21.2877121f, 16},
};

// One character unsplit credits Char_Bits; one split group credits the group's
// bits, three times Char_Bits rounded to a float (the rounding matters for
// three of the modes).
TEST(Character_Passwords, Credit_The_Bits_Of_One_Character_And_One_Group) {
    for (const Bits_Row& row : bits_rows) {
        SCOPED_TRACE(static_cast<int>(row.mode));
        EXPECT_EQ(selvo::Mode_Charsets(row.mode).size(), row.set_length);

        const auto one = selvo::Random_Characters(row.mode, 1, false);
        EXPECT_EQ(one.Password.size(), 1u);
        EXPECT_EQ(one.Count, 1);
        EXPECT_EQ(one.Entropy, row.char_bits);

        const auto three = selvo::Random_Characters(row.mode, 1, true);
        EXPECT_EQ(three.Password.size(), 3u);
        EXPECT_EQ(three.Count, 1);
        EXPECT_EQ(three.Entropy, row.group_bits_3);

        const auto four = selvo::Random_Characters(row.mode, row.target_for_one_group_of_4, true);
        EXPECT_EQ(four.Password.size(), 4u);
        EXPECT_EQ(four.Count, 1);
        EXPECT_EQ(four.Entropy, row.group_bits_4);
    }
}

struct Shape_Row {
    Mode mode;
    int32_t target;
    bool split;
    std::size_t length;
    int32_t count;
    float entropy;
};

TEST(Character_Passwords, Length_Count_And_Entropy_For_A_Target) {
    const Shape_Row rows[] = {
        {Mode::NUMERIC, 1, false, 1, 1, 3.32192802f},
        {Mode::NUMERIC, 1, true, 3, 1, 9.96578407f},
        {Mode::NUMERIC, 10, true, 4, 1, 13.2877121f},
        {Mode::ALLALPHA_NUMERIC, 30, false, 6, 6, 35.7251778f},
        {Mode::ALLALPHA_NUMERIC, 30, true, 7, 2, 35.7251778f},
        {Mode::ALLALPHA_NUMERIC, 40, false, 7, 7, 41.6793747f},
        {Mode::ALLALPHA_NUMERIC, 40, true, 9, 2, 47.6335716f},
        // Five groups of three and four of four both give 19 characters: the
        // tie goes to groups of four.
        {Mode::ALLALPHA_NUMERIC, 80, true, 19, 4, 95.2671432f},
        {Mode::ALLALPHA_NUMERIC, 80, false, 14, 14, 83.3587494f},
        // The longest password that the window can ask for.
        {Mode::NUMERIC, 160, true, 64, 13, 172.740265f},
        // The quotient is rounded to a float before its ceiling: 2762.0001
        // becomes 2762.0, one character short of the exact count.
        {Mode::PARTUPPER_NUMERIC, 13133, false, 2762, 2762, 13132.9990234375f},
        {Mode::NUMERIC, 13301, false, 4004, 4004, 13301.0f},
    };
    for (const Shape_Row& row : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.mode) << " at " << row.target
                                        << (row.split ? " split" : ""));
        const auto result = selvo::Random_Characters(row.mode, row.target, row.split);
        EXPECT_EQ(result.Password.size(), row.length);
        EXPECT_EQ(result.Count, row.count);
        EXPECT_EQ(result.Entropy, row.entropy);
        const auto hyphens = std::count(result.Password.begin(), result.Password.end(), '-');
        EXPECT_EQ(hyphens, row.split ? row.count - 1 : 0);
    }
}

TEST(Character_Passwords, Hyphens_Stand_Between_Whole_Groups) {
    for (const Bits_Row& row : bits_rows) {
        for (int32_t target : {20, 30, 40, 60, 80, 100, 120, 160}) {
            const auto result = selvo::Random_Characters(row.mode, target, true);
            const std::string& text = result.Password;
            const std::size_t group =
                (text.size() + 1) / static_cast<std::size_t>(result.Count) - 1;
            ASSERT_TRUE(group == 3 || group == 4) << text;
            for (std::size_t i = 0; i < text.size(); ++i) {
                EXPECT_EQ(text[i] == '-', i % (group + 1) == group) << text;
            }
            EXPECT_GE(result.Entropy, static_cast<float>(target));
        }
    }
}

TEST(Group_Sizing, Largest_Counts_Do_Not_Overflow) {
    const auto [groups, length] = selvo::Group_Sizing(Mode::NUMERIC, 4, INT32_MAX);
    EXPECT_EQ(groups, 161614256);
    EXPECT_EQ(length, 808071279);
    const auto [groups3, length3] = selvo::Group_Sizing(Mode::NUMERIC, 3, 20);
    EXPECT_EQ(groups3, 3);
    EXPECT_EQ(length3, 11);
}

// One draw per character, in order; the draws pick positions in the mode's set.
TEST(Character_Passwords, Come_Out_As_The_Draws_Dictate) {
    {
        Scripted_Draws draws({3, 0, 9, 7});
        const auto result = selvo::Random_Characters(Mode::NUMERIC, 10, true);
        EXPECT_EQ(result.Password, "3097");
        EXPECT_EQ(draws.Taken(), 4u);
    }
    {
        Scripted_Draws draws({0, 25, 26, 51, 52, 61});
        const auto result = selvo::Random_Characters(Mode::ALLALPHA_NUMERIC, 30, true);
        EXPECT_EQ(result.Password, "azA-Z09");
        EXPECT_EQ(draws.Taken(), 6u);
    }
    {
        // The pound sign is one byte, the last of the set.
        Scripted_Draws draws({58, 46});
        const auto result = selvo::Random_Characters(Mode::PARTALPHA_NUMERIC_SYMBOLS, 10, false);
        EXPECT_EQ(result.Password, "\xA3+");
        EXPECT_EQ(draws.Taken(), 2u);
    }
    {
        // A rejected draw is drawn again before the next character.
        Scripted_Draws draws({UINT32_MAX, 4, 5});
        const auto result = selvo::Random_Characters(Mode::NUMERIC, 4, false);
        EXPECT_EQ(result.Password, "45");
        EXPECT_EQ(draws.Taken(), 3u);
    }
}

// Every character of every set is picked with the frequency of a uniform pick.
TEST(Character_Passwords, Every_Character_Is_Equally_Likely) {
    for (const Bits_Row& row : bits_rows) {
        const std::string& set = selvo::Mode_Charsets(row.mode);
        std::vector<int64_t> counts(set.size(), 0);
        const int64_t wanted = 20000 * static_cast<int64_t>(set.size());
        int64_t drawn = 0;
        while (drawn < wanted) {
            const auto result = selvo::Generate(row.mode, 4000, selvo::Boolean::False);
            for (const char c : result.Password) ++counts[set.find(c)];
            drawn += static_cast<int64_t>(result.Password.size());
        }
        const double statistic = Chi_Square_Uniform(counts);
        EXPECT_GT(Chi_Square_Tail(set.size() - 1, statistic), Statistical_Failure_Bound)
            << "mode " << static_cast<int>(row.mode) << ", chi-square " << statistic;
    }
}

TEST(Character_Passwords_Death, Bad_Arguments) {
    EXPECT_EXIT(selvo::Random_Characters(Mode::NUMERIC, 0, false), testing::ExitedWithCode(1),
                "character_passwords.cpp:[0-9]+ invalid data");
    // A mode without a set cannot credit its characters: log2 0.
    EXPECT_EXIT(
        {
            Forbid_Draws();
            selvo::Random_Characters(Mode::CVC, 40, false);
        },
        testing::ExitedWithCode(1), "entropy.cpp:[0-9]+ explicit raise");
}

// One group of 2**31 - 1 characters: its length and the hyphen after it
// cannot be counted in 32 bits, and the step that adds the hyphen is checked
// before it is taken.
TEST(Group_Sizing_Death, A_Group_Too_Long_For_Its_Hyphen_Is_An_Overflow) {
    EXPECT_EXIT(
        selvo::Group_Sizing(Mode::NUMERIC, INT32_MAX, 1), testing::ExitedWithCode(1),
        "^raised CONSTRAINT_ERROR : character_passwords.cpp:[0-9]+ overflow check failed\n$");
}

}  // namespace
