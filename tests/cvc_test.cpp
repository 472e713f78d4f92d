#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "scripted_draws.hpp"
#include "selvo.hpp"
#include "selvo_generators.hpp"
#include "stats.hpp"

namespace {

using selvo::Mode;

// Worked out apart from this code, in 32-bit steps.
constexpr float Block_Bits = 14.037032127380371f;
constexpr float Fixed_Hyphen_Bits = 42.11109924316406f;
constexpr float Fixed_Digit_Symbol_Bits = 49.133460998535156f;

// The draws are taken B1, B2, S2, B3, S3, B4, S4; the password reads
// B2 S2 B3 S3 B4 S4 B1, the first block last.
TEST(CVC, Comes_Out_As_The_Draws_Dictate) {
    const std::vector<uint32_t> b1 = {0, 0, 20}, b2 = {40, 9, 1}, b3 = {28, 3, 27}, b4 = {21, 4, 2};
    auto script = [&](std::vector<std::vector<uint32_t>> parts) {
        std::vector<uint32_t> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    {
        // Digit 7 after the second block, the pound sign (13th symbol) after
        // the third, digit 3 after the fourth.
        Scripted_Draws draws(script({b1, b2, {7}, b3, {12}, b4, {3}}));
        const auto result = selvo::Generate_CVC(Mode::CVC_NUMERIC_SYMBOLS, 60);
        EXPECT_EQ(result.Password,
                  "ZUc7KoJ\xA3"
                  "Bud3baz");
        EXPECT_EQ(result.Count, 4);
        EXPECT_EQ(result.Entropy, 66.49242401123047f);
        EXPECT_EQ(draws.Left(), 0u);
    }
    {
        Scripted_Draws draws(script({b1, b2, b3}));
        const auto result = selvo::Generate_CVC(Mode::CVC_FIXED_3, 160);
        EXPECT_EQ(result.Password, "ZUc-KoJ-baz");
        EXPECT_EQ(result.Count, 3);
        EXPECT_EQ(result.Entropy, Fixed_Hyphen_Bits);
        EXPECT_EQ(draws.Left(), 0u);
    }
    {
        // One block: nothing but B1.
        Scripted_Draws draws(b4);
        const auto result = selvo::Generate_CVC(Mode::CVC_NUMERIC_SYMBOLS, 14);
        EXPECT_EQ(result.Password, "Bud");
        EXPECT_EQ(result.Count, 1);
        EXPECT_EQ(result.Entropy, Block_Bits);
        EXPECT_EQ(draws.Left(), 0u);
    }
}

struct Size_Row {
    Mode mode;
    int32_t target;
    int32_t blocks;
    float entropy;
};

// Blocks are added until the credit, separators included, reaches the target.
TEST(CVC, Blocks_Characters_And_Entropy_For_Each_Target) {
    const Size_Row rows[] = {
        {Mode::CVC, 20, 2, 28.074064254760742f},
        {Mode::CVC, 30, 3, 42.11109924316406f},
        {Mode::CVC, 40, 3, 42.11109924316406f},
        {Mode::CVC, 60, 5, 70.18516540527344f},
        {Mode::CVC, 80, 6, 84.22219848632812f},
        {Mode::CVC, 100, 8, 112.2962646484375f},
        {Mode::CVC, 120, 9, 126.33329772949219f},
        {Mode::CVC, 160, 12, 168.44439697265625f},
        {Mode::CVC_NUMERIC_SYMBOLS, 20, 2, 31.395992279052734f},
        {Mode::CVC_NUMERIC_SYMBOLS, 30, 2, 31.395992279052734f},
        {Mode::CVC_NUMERIC_SYMBOLS, 40, 3, 49.133460998535156f},
        {Mode::CVC_NUMERIC_SYMBOLS, 60, 4, 66.49242401123047f},
        {Mode::CVC_NUMERIC_SYMBOLS, 80, 5, 84.22989654541016f},
        {Mode::CVC_NUMERIC_SYMBOLS, 100, 6, 101.58885955810547f},
        {Mode::CVC_NUMERIC_SYMBOLS, 120, 8, 136.685302734375f},
        {Mode::CVC_NUMERIC_SYMBOLS, 160, 10, 171.78173828125f},
        // Up to 14 bits one block suffices; 15 needs a second.
        {Mode::CVC, 1, 1, Block_Bits},
        {Mode::CVC_NUMERIC_SYMBOLS, 14, 1, Block_Bits},
        {Mode::CVC, 15, 2, 28.074064254760742f},
        {Mode::CVC_NUMERIC_SYMBOLS, 15, 2, 31.395992279052734f},
        // Two blocks credit 28.074 bits, below 29; the digit drawn with the
        // second block lifts the credit to 31.396.
        {Mode::CVC, 29, 3, 42.11109924316406f},
        {Mode::CVC_NUMERIC_SYMBOLS, 29, 2, 31.395992279052734f},
        // The credit of 728 blocks is exactly 10219.0: the target is reached,
        // so no 729th block follows. Likewise 373 blocks with their
        // separators credit exactly 6542.0.
        {Mode::CVC, 10219, 728, 10219.0f},
        {Mode::CVC_NUMERIC_SYMBOLS, 6542, 373, 6542.0f},
    };
    for (const Size_Row& row : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.mode) << " at " << row.target);
        const auto result = selvo::Generate_CVC(row.mode, row.target);
        EXPECT_EQ(result.Count, row.blocks);
        EXPECT_EQ(result.Password.size(), static_cast<std::size_t>(4 * row.blocks - 1));
        EXPECT_EQ(result.Entropy, row.entropy);
    }
    // The three-block modes ignore the size of the target.
    for (const int32_t target : {1, 20, 30, 40, 60, 80, 100, 120, 160, 100000}) {
        for (const auto& [mode, entropy] :
             {std::pair{Mode::CVC_FIXED_3, Fixed_Hyphen_Bits},
              {Mode::CVC_NUMERIC_SYMBOLS_FIXED_3, Fixed_Digit_Symbol_Bits}}) {
            const auto result = selvo::Generate_CVC(mode, target);
            EXPECT_EQ(result.Count, 3) << target;
            EXPECT_EQ(result.Password.size(), 11u) << target;
            EXPECT_EQ(result.Entropy, entropy) << target;
        }
    }
}

bool In(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

// Counting from 1: consonants at 4k + 1 and 4k + 3, vowels at 4k + 2, and at
// 4k the separators, hyphens or digits (4, 12, 20, ...) and symbols (8, 16, ...).
TEST(CVC, Every_Password_Has_The_Shape_Of_Its_Mode) {
    for (const Mode mode : {Mode::CVC_FIXED_3, Mode::CVC, Mode::CVC_NUMERIC_SYMBOLS_FIXED_3,
                            Mode::CVC_NUMERIC_SYMBOLS}) {
        const bool digits_and_symbols =
            mode == Mode::CVC_NUMERIC_SYMBOLS_FIXED_3 || mode == Mode::CVC_NUMERIC_SYMBOLS;
        for (const int32_t target : {20, 30, 40, 60, 80, 100, 120, 160}) {
            for (const auto split : {selvo::Boolean::False, selvo::Boolean::True}) {
                const std::string text = selvo::Generate(mode, target, split).Password;
                for (std::size_t i = 0; i < text.size(); ++i) {
                    const std::size_t position = i + 1;
                    const char c = text[i];
                    if (position % 4 == 1 || position % 4 == 3) {
                        EXPECT_TRUE(In(selvo::CVC_Consonant_Set, c)) << text;
                    } else if (position % 4 == 2) {
                        EXPECT_TRUE(In(selvo::CVC_Vowel_Set, c)) << text;
                    } else if (!digits_and_symbols) {
                        EXPECT_EQ(c, '-') << text;
                    } else if (position % 8 == 4) {
                        EXPECT_TRUE(In(selvo::Decimal_Digit_Set, c)) << text;
                    } else {
                        EXPECT_TRUE(In(selvo::Symbol_Set, c)) << text;
                    }
                }
            }
        }
    }
}

// Each letter and separator is a uniform pick from its set.
TEST(CVC, Every_Character_Of_Every_Set_Is_Equally_Likely) {
    const std::string_view sets[] = {selvo::CVC_Consonant_Set, selvo::CVC_Vowel_Set,
                                     selvo::Decimal_Digit_Set, selvo::Symbol_Set};
    std::vector<std::vector<int64_t>> counts;
    for (const auto set : sets) counts.emplace_back(set.size(), 0);
    // 160 bits give 10 blocks: 20 consonants, 10 vowels, 5 digits, 4 symbols.
    for (int i = 0; i < 20000; ++i) {
        const std::string text =
            selvo::Generate(Mode::CVC_NUMERIC_SYMBOLS, 160, selvo::Boolean::False).Password;
        for (std::size_t i_char = 0; i_char < text.size(); ++i_char) {
            const std::size_t position = i_char + 1;
            const std::size_t which = position % 4 == 2   ? 1
                                      : position % 4 != 0 ? 0
                                      : position % 8 == 4 ? 2
                                                          : 3;
            ++counts[which][sets[which].find(text[i_char])];
        }
    }
    // The bound of stats.hpp keeps each check's false failures below one in
    // ten million; 80,000 or more picks per set show a 10 % bias on one
    // character plainly.
    for (std::size_t which = 0; which < counts.size(); ++which) {
        const double statistic = Chi_Square_Uniform(counts[which]);
        EXPECT_GT(Chi_Square_Tail(sets[which].size() - 1, statistic), Statistical_Failure_Bound)
            << sets[which] << ", chi-square " << statistic;
    }
}

// The dispatcher passes the mode and the caller's target, the fixed modes
// too, and ignores Split.
TEST(CVC, Dispatcher_Rows) {
    std::vector<uint32_t> script;
    for (uint32_t i = 0; i < 100; ++i) script.push_back(i * 2654435761u);
    for (const Mode mode : {Mode::CVC_FIXED_3, Mode::CVC, Mode::CVC_NUMERIC_SYMBOLS_FIXED_3,
                            Mode::CVC_NUMERIC_SYMBOLS}) {
        for (const int32_t target : {20, 160}) {
            selvo::Counted_Result direct;
            {
                Scripted_Draws draws(script);
                direct = selvo::Generate_CVC(mode, target);
            }
            for (const auto split : {selvo::Boolean::False, selvo::Boolean::True}) {
                Scripted_Draws draws(script);
                const auto result = selvo::Generate(mode, target, split);
                EXPECT_EQ(result.Password, direct.Password) << static_cast<int>(mode);
                EXPECT_EQ(result.Entropy, direct.Entropy) << static_cast<int>(mode);
            }
        }
    }
}

TEST(CVC_Death, Generate_CVC_Refuses_Other_Modes_And_Target_0) {
    EXPECT_EXIT(
        {
            Forbid_Draws();
            selvo::Generate_CVC(Mode::CVC, 0);
        },
        testing::ExitedWithCode(1), "^raised CONSTRAINT_ERROR : cvc.cpp:[0-9]+ invalid data\n$");
    EXPECT_EXIT(
        {
            Forbid_Draws();
            selvo::Generate_CVC(Mode::SIMPLE_PASSWORD, 40);
        },
        testing::ExitedWithCode(1), "^raised CONSTRAINT_ERROR : cvc.cpp:[0-9]+ invalid data\n$");
}

}  // namespace
