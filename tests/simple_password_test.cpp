/*
 * Checks the simple password generator. One run is traced draw by draw through scripted values.
 * Unscripted runs then check the mix of character classes and the fixed entropy over any target. A
 * chi-square test checks that the shuffle spreads the symbol evenly over the ten character places.
 */
#include <gtest/gtest.h>

#include <vector>

#include "scripted_draws.hpp"
#include "selvo.hpp"
#include "selvo_generators.hpp"
#include "stats.hpp"

namespace {

// This is close to 2 × Upper_Bits + 5 × Lower_Bits + 2 × Clear_Digit_Bits + Symbol_Bits, about
// 38.6713, so the shuffle adds nothing to the reported entropy.
constexpr float Simple_Bits = 38.67132568359375f;

// Draws: two capitals, five lower-case letters, two digits, a symbol (the pool
// "AZabdey29" and the pound sign), then the shuffle picks K = 10, 1, 8, 4 and
// then always the first of what is left.
const std::vector<uint32_t> script = {0, 21, 0, 1, 2, 3, 16, 0, 6, 12, 9, 0, 7, 3, 0, 0, 0, 0, 0};

TEST(Simple_Password, Comes_Out_As_The_Draws_Dictate) {
    {
        Scripted_Draws draws(script);
        const auto result = selvo::Generate_Simple_Password(false);
        // With the pool A Z a b d e y 2 9 £ numbered 1 to 10, the picks 10, 1, 8 and 4 take £, A,
        // 9 and d. The remaining Z a b e y 2 follow in pool order.
        EXPECT_EQ(result.Password,
                  "\xA3"
                  "A9dZabey2");
        EXPECT_EQ(result.Entropy, Simple_Bits);
        EXPECT_EQ(draws.Taken(), 19u);  // the last step of the shuffle draws nothing
    }
    {
        Scripted_Draws draws(script);
        const auto result = selvo::Generate_Simple_Password(true);
        // Splitting puts hyphens after the fourth and sixth characters: 12 characters, with
        // hyphens at indices 4 and 7, from the same 19 draws.
        EXPECT_EQ(result.Password,
                  "\xA3"
                  "A9d-Za-bey2");
        EXPECT_EQ(result.Entropy, Simple_Bits);
        EXPECT_EQ(draws.Taken(), 19u);
    }
}

bool In(std::string_view set, char c) {
    return set.find(c) != std::string_view::npos;
}

TEST(Simple_Password, Has_The_Class_Mix_And_Fixed_Entropy_For_Every_Target) {
    for (const bool split : {false, true}) {
        for (const int32_t target : {1, 20, 40, 160, 100000}) {
            const auto result =
                selvo::Generate(selvo::Mode::SIMPLE_PASSWORD, target,
                                split ? selvo::Boolean::True : selvo::Boolean::False);
            const std::string& text = result.Password;
            EXPECT_EQ(result.Entropy, Simple_Bits);
            ASSERT_EQ(text.size(), split ? 12u : 10u);
            int upper = 0, lower = 0, digit = 0, symbol = 0, hyphen = 0;
            for (std::size_t i = 0; i < text.size(); ++i) {
                const char c = text[i];
                upper += In(selvo::Clear_Upper_Set, c);
                lower += In(selvo::Clear_Lower_Set, c);
                digit += In(selvo::Clear_Digit_Set, c);
                symbol += In(selvo::Symbol_Set, c);
                hyphen += c == '-';
                if (split) {
                    EXPECT_EQ(c == '-', i == 4 || i == 7) << text;
                }
            }
            EXPECT_EQ(upper, 2) << text;
            EXPECT_EQ(lower, 5) << text;
            EXPECT_EQ(digit, 2) << text;
            EXPECT_EQ(symbol, 1) << text;
            EXPECT_EQ(hyphen, split ? 2 : 0) << text;
        }
    }
}

// The shuffle puts the symbol at each of the ten character places equally
// often, split or not.
TEST(Simple_Password, Symbol_Stands_At_Every_Position_Equally_Often) {
    for (const bool split : {false, true}) {
        std::vector<int64_t> counts(10, 0);
        for (int i = 0; i < 100000; ++i) {
            const std::string text =
                selvo::Generate(selvo::Mode::SIMPLE_PASSWORD, 40,
                                split ? selvo::Boolean::True : selvo::Boolean::False)
                    .Password;
            // Only non-hyphen characters advance place, so split and unsplit passwords map onto
            // the same ten places.
            int place = 0;
            for (const char c : text) {
                if (c == '-') continue;
                if (In(selvo::Symbol_Set, c)) ++counts[static_cast<std::size_t>(place)];
                ++place;
            }
        }
        const double statistic = Chi_Square_Uniform(counts);
        // Ten places give 9 degrees of freedom; 100,000 passwords expect 10,000 symbols per place.
        EXPECT_GT(Chi_Square_Tail(9, statistic), Statistical_Failure_Bound)
            << (split ? "split" : "unsplit") << ", chi-square " << statistic;
    }
}

}  // namespace
