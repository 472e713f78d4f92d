#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "eff_word_list.hpp"
#include "long_word_list.hpp"
#include "scripted_draws.hpp"
#include "selvo.hpp"
#include "selvo_generators.hpp"
#include "stats.hpp"

namespace {

using eff_word_list::EFF_Words;
using long_word_list::Long_Words;
using long_word_list::Word_List;
using selvo::Boolean;
using selvo::Mode;

constexpr float EFF_Word_Bits = 12.9248123f;
constexpr float Long_Word_Bits = 14.5128641f;

const Word_List& List_Of(Mode mode) {
    switch (mode) {
        case Mode::PASSPHRASE_VKTEFF:
        case Mode::PASSPHRASE_VKTEFF_FIXED_4:
        case Mode::PASSPHRASE_PLUS_VKTEFF:
        case Mode::PASSPHRASE_PLUS_VKTEFF_FIXED_3:
            return Long_Words;
        default:
            return EFF_Words;
    }
}

// The raw draw that makes the index pick land on WORD.
uint32_t Draw_For(const Word_List& list, const std::string& word) {
    for (int32_t i = list.First(); i <= list.Last(); ++i) {
        if (list.Word(i) == word) return static_cast<uint32_t>(i - list.First());
    }
    ADD_FAILURE() << word << " is not in the list";
    return 0;
}

bool Is_Separator(char c) {
    return selvo::Decimal_Digit_Set.find(c) != std::string_view::npos ||
           selvo::Symbol_Set.find(c) != std::string_view::npos;
}

struct Target_Row {
    int32_t target;
    int32_t eff_words;
    float eff_entropy;
    int32_t long_words;
    float long_entropy;
};

// The eight strengths that the window offers.
const Target_Row target_rows[] = {
    {20, 2, 25.8496246f, 2, 29.0257282f},   {30, 3, 38.774437f, 3, 43.5385933f},
    {40, 4, 51.6992493f, 3, 43.5385933f},   {60, 5, 64.6240616f, 5, 72.5643234f},
    {80, 7, 90.4736862f, 6, 87.0771866f},   {100, 8, 103.398499f, 7, 101.59005f},
    {120, 10, 129.248123f, 9, 130.615784f}, {160, 13, 168.022552f, 12, 174.154373f},
};

TEST(Passphrase, Words_And_Entropy_For_The_Window_Targets) {
    for (const Target_Row& row : target_rows) {
        for (const Mode mode : {Mode::PASSPHRASE_EFF, Mode::PASSPHRASE_VKTEFF}) {
            const bool eff = mode == Mode::PASSPHRASE_EFF;
            SCOPED_TRACE(testing::Message() << row.target << (eff ? " EFF" : " long"));
            const auto plain = selvo::Generate_Passphrase(mode, false, row.target, 1, false);
            EXPECT_EQ(plain.Count, eff ? row.eff_words : row.long_words);
            EXPECT_EQ(plain.Entropy, eff ? row.eff_entropy : row.long_entropy);
            EXPECT_EQ(std::count(plain.Password.begin(), plain.Password.end(), ' '),
                      plain.Count - 1);
            // The plus form has as many words and credits more.
            const Mode plus_mode = eff ? Mode::PASSPHRASE_PLUS_EFF : Mode::PASSPHRASE_PLUS_VKTEFF;
            const auto plus = selvo::Generate_Passphrase(plus_mode, false, row.target, 1, true);
            EXPECT_EQ(plus.Count, plain.Count);
            EXPECT_GT(plus.Entropy, plain.Entropy);
        }
    }
}

// A target up to the bits of one word gives one word; one bit more gives two.
TEST(Passphrase, One_Word_Up_To_The_Bits_Of_One_Word) {
    const struct {
        Mode plain, plus;
        int32_t last_target_for_one;
        float bits;
    } lists[] = {
        {Mode::PASSPHRASE_EFF, Mode::PASSPHRASE_PLUS_EFF, 12, EFF_Word_Bits},
        {Mode::PASSPHRASE_VKTEFF, Mode::PASSPHRASE_PLUS_VKTEFF, 14, Long_Word_Bits},
    };
    for (const auto& list : lists) {
        for (int32_t target = 1; target <= list.last_target_for_one; ++target) {
            SCOPED_TRACE(target);
            const auto plain = selvo::Generate_Passphrase(list.plain, false, target, 1, false);
            EXPECT_EQ(plain.Count, 1);
            EXPECT_EQ(plain.Entropy, list.bits);
            EXPECT_EQ(plain.Password.find(' '), std::string::npos);

            // One word in the plus form: its capital is certain, so neither
            // drawn nor credited, and no separator follows it.
            std::string capitalised = List_Of(list.plus).Word(6);
            capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
            Scripted_Draws draws({5});
            const auto plus = selvo::Generate_Passphrase(list.plus, false, target, 1, true);
            EXPECT_EQ(plus.Password, capitalised);
            EXPECT_EQ(plus.Count, 1);
            EXPECT_EQ(plus.Entropy, list.bits);
            EXPECT_EQ(draws.Taken(), 1u);
        }
        const auto two =
            selvo::Generate_Passphrase(list.plain, false, list.last_target_for_one + 1, 1, false);
        EXPECT_EQ(two.Count, 2);
    }
}

// 8461 / 14.5128641 is 583.00001, which rounds to the float 583.0 before the
// ceiling is taken.
TEST(Passphrase, The_Quotient_Is_Rounded_Before_Its_Ceiling) {
    const auto result = selvo::Generate_Passphrase(Mode::PASSPHRASE_VKTEFF, false, 8461, 1, false);
    EXPECT_EQ(result.Count, 583);
    EXPECT_EQ(result.Entropy, 8461.0f);
    EXPECT_EQ(std::count(result.Password.begin(), result.Password.end(), ' '), 582);
}

struct Scripted_Row {
    const char* name;
    Mode mode;
    bool fixed;
    int32_t target, word_count;
    std::vector<uint32_t> draws;
    std::string password;
    int32_t count;
    float entropy;
};

// The draws of a word come in this order: its index, its capital coin (when
// drawn), the kind coin of the separator after it (when drawn), the position
// in the digits or symbols. Digits credit 3.32192802, symbols 3.70043969 and
// a drawn capital coin 1.0, each sum rounded to a float in that order.
std::vector<Scripted_Row> Scripted_Rows() {
    const auto eff = [](const std::string& word) { return Draw_For(EFF_Words, word); };
    const auto lng = [](const std::string& word) { return Draw_For(Long_Words, word); };
    // clang-format off
    return {
        {"plain, hyphen kept, rejected draw redrawn", Mode::PASSPHRASE_EFF_FIXED_4, true, 1, 4,
         {UINT32_MAX, 0, eff("drop-down"), eff("t-shirt"), 7775},
         "abacus drop-down t-shirt zoom", 4, 51.6992493f},
        {"plain, inner capital kept", Mode::PASSPHRASE_VKTEFF_FIXED_4, true, 1, 4,
         {0, lng("iTunes"), lng("yo-yo"), 23377},
         "aardvark iTunes yo-yo zymurgy", 4, 58.0514565f},
        // The first word has its capital, so the last draws and credits a
        // coin; a digit first forces a symbol last.
        {"three, first capitalised", Mode::PASSPHRASE_PLUS_EFF_FIXED_3, true, 1, 3,
         {0, 1, 1, 7, eff("drop-down"), 0, 12, eff("t-shirt"), 0},
         "Abacus7drop-down\xA3t-shirt", 3, 48.7968063f},
        // No capital before the last word: it gets one with neither draw nor
        // credit; a symbol first forces a digit last.
        {"three, capital left to the last", Mode::PASSPHRASE_PLUS_EFF_FIXED_3, true, 1, 3,
         {0, 0, 0, 3, eff("drop-down"), 0, 5, eff("t-shirt")},
         "abacus@drop-down5T-shirt", 3, 47.7968063f},
        {"three long, capital left to the last", Mode::PASSPHRASE_PLUS_VKTEFF_FIXED_3, true, 1, 3,
         {lng("iPod"), 0, 1, 0, lng("yo-yo"), 0, 12, lng("iPad")},
         "iPod0yo-yo\xA3IPad", 3, 52.5609589f},
        {"three long, first capitalised", Mode::PASSPHRASE_PLUS_VKTEFF_FIXED_3, true, 1, 3,
         {lng("iPod"), 1, 0, 0, lng("eMusic"), 1, 9, lng("iPad"), 1},
         "IPod+EMusic9IPad", 3, 53.5609589f},
        // Two words: the kind of the one separator is drawn.
        {"two", Mode::PASSPHRASE_PLUS_EFF, false, 20, 1,
         {7775, 0, 1, 9, eff("yo-yo")},
         "zoom9Yo-yo", 2, 30.1715527f},
        // Two digits first: the last separator must be a symbol.
        {"four, digits then a forced symbol", Mode::PASSPHRASE_PLUS_EFF, false, 40, 1,
         {0, 1, 1, 2, 1295, 0, 1, 3, eff("felt-tip"), 1, 0, 7775, 0},
         "Abacus2copilot3Felt-tip+zoom", 4, 66.0435486f},
        // Both kinds before the last separator: its kind is drawn again.
        {"four, both kinds, then a drawn kind", Mode::PASSPHRASE_PLUS_VKTEFF, false, 50, 1,
         {0, 0, 0, 1, lng("eBay"), 0, 1, 4, lng("t-shirt"), 0, 0, 2, 23377},
         "aardvark=eBay4t-shirt/Zymurgy", 4, 71.7742615f},
    };
    // clang-format on
}

TEST(Passphrase, Comes_Out_As_The_Draws_Dictate) {
    for (const Scripted_Row& row : Scripted_Rows()) {
        SCOPED_TRACE(row.name);
        Scripted_Draws draws(row.draws);
        const bool plus = row.mode >= Mode::PASSPHRASE_PLUS_EFF;
        const auto result =
            selvo::Generate_Passphrase(row.mode, row.fixed, row.target, row.word_count, plus);
        EXPECT_EQ(result.Password, row.password);
        EXPECT_EQ(result.Count, row.count);
        EXPECT_EQ(result.Entropy, row.entropy);
        EXPECT_EQ(draws.Taken(), row.draws.size());
    }
}

// The fixed modes take their size from the mode: the target is neither read
// nor tested, and the split switch plays no part.
TEST(Passphrase, Fixed_Modes_Ignore_Target_And_Split) {
    const struct {
        Mode mode;
        int32_t words;
        float entropy;
    } rows[] = {
        {Mode::PASSPHRASE_EFF_FIXED_4, 4, 51.6992493f},
        {Mode::PASSPHRASE_VKTEFF_FIXED_4, 4, 58.0514565f},
    };
    for (const auto& row : rows) {
        for (const int32_t target : {1, 20, 160}) {
            for (const Boolean split : {Boolean::False, Boolean::True}) {
                const auto result = selvo::Generate(row.mode, target, split);
                EXPECT_EQ(std::count(result.Password.begin(), result.Password.end(), ' '),
                          row.words - 1);
                EXPECT_EQ(result.Entropy, row.entropy);
            }
        }
        const auto untested = selvo::Generate_Passphrase(row.mode, true, -5, row.words, false);
        EXPECT_EQ(untested.Count, row.words);
        EXPECT_EQ(untested.Entropy, row.entropy);
    }
}

// Splits a passphrase into its words and its separators, checking the shape
// that both forms share; each word must be a list word, in the plus form
// possibly with its first letter upper-cased.
void Expect_Well_Formed(const std::string& text, bool plus,
                        const std::unordered_map<std::string, int32_t>& index,
                        int32_t expected_words) {
    std::vector<std::string> words(1);
    std::string separators;
    for (const char c : text) {
        const bool separator = plus ? Is_Separator(c) : c == ' ';
        if (separator) {
            separators += c;
            words.emplace_back();
        } else {
            words.back() += c;
        }
    }
    ASSERT_EQ(static_cast<int32_t>(words.size()), expected_words) << text;
    int capitalised = 0;
    for (std::string word : words) {
        ASSERT_FALSE(word.empty()) << text;  // no separator at either end, none doubled
        if (plus && word[0] >= 'A' && word[0] <= 'Z') {
            ++capitalised;
            word[0] = static_cast<char>(word[0] - 'A' + 'a');
        }
        EXPECT_TRUE(index.contains(word)) << word << " in " << text;
    }
    if (!plus) return;
    EXPECT_GE(capitalised, 1) << text;
    EXPECT_EQ(text.find(' '), std::string::npos) << text;
    if (separators.size() >= 2) {
        const bool digit = separators.find_first_of(selvo::Decimal_Digit_Set) != std::string::npos;
        const bool symbol = separators.find_first_of(selvo::Symbol_Set) != std::string::npos;
        EXPECT_TRUE(digit && symbol) << text;
    }
}

std::unordered_map<std::string, int32_t> Index_Of_Words(const Word_List& list) {
    std::unordered_map<std::string, int32_t> index;
    for (int32_t i = list.First(); i <= list.Last(); ++i) index.emplace(list.Word(i), i);
    return index;
}

// Through Generate, each of the eight modes gives the form and the number of
// words that its dispatch row asks for.
TEST(Passphrase, Every_Mode_Has_Its_Form_Through_Generate) {
    const struct {
        Mode mode;
        bool plus;
        int32_t words_at_20, words_at_160;
    } rows[] = {
        {Mode::PASSPHRASE_EFF, false, 2, 13},
        {Mode::PASSPHRASE_VKTEFF, false, 2, 12},
        {Mode::PASSPHRASE_EFF_FIXED_4, false, 4, 4},
        {Mode::PASSPHRASE_VKTEFF_FIXED_4, false, 4, 4},
        {Mode::PASSPHRASE_PLUS_EFF, true, 2, 13},
        {Mode::PASSPHRASE_PLUS_VKTEFF, true, 2, 12},
        {Mode::PASSPHRASE_PLUS_EFF_FIXED_3, true, 3, 3},
        {Mode::PASSPHRASE_PLUS_VKTEFF_FIXED_3, true, 3, 3},
    };
    const auto eff_index = Index_Of_Words(EFF_Words);
    const auto long_index = Index_Of_Words(Long_Words);
    for (const auto& row : rows) {
        const Word_List& list = List_Of(row.mode);
        const auto& index = &list == &EFF_Words ? eff_index : long_index;
        for (int i = 0; i < 500; ++i) {
            const int32_t target = i % 2 == 0 ? 20 : 160;
            const Boolean split = i % 3 == 0 ? Boolean::True : Boolean::False;
            const auto result = selvo::Generate(row.mode, target, split);
            Expect_Well_Formed(result.Password, row.plus, index,
                               target == 20 ? row.words_at_20 : row.words_at_160);
        }
    }
}

// Every index of each list is drawn equally often.
TEST(Passphrase, Words_Are_Drawn_Uniformly_From_Each_List) {
    for (const Mode mode : {Mode::PASSPHRASE_EFF, Mode::PASSPHRASE_VKTEFF}) {
        const Word_List& list = List_Of(mode);
        const auto index = Index_Of_Words(list);
        std::vector<int64_t> counts(static_cast<std::size_t>(list.Last()), 0);
        // About 40 draws per word: enough for the chi-square approximation,
        // and a word never drawn or drawn twice as often still stands out.
        const int64_t wanted = 40 * static_cast<int64_t>(list.Last());
        int64_t drawn = 0;
        while (drawn < wanted) {
            const std::string text = selvo::Generate(mode, 1000, Boolean::False).Password;
            std::size_t start = 0;
            while (start <= text.size()) {
                std::size_t end = text.find(' ', start);
                if (end == std::string::npos) end = text.size();
                ++counts[static_cast<std::size_t>(index.at(text.substr(start, end - start)) - 1)];
                ++drawn;
                start = end + 1;
            }
        }
        const double statistic = Chi_Square_Uniform(counts);
        EXPECT_GT(Chi_Square_Tail(counts.size() - 1, statistic), Statistical_Failure_Bound)
            << static_cast<int>(mode) << ", chi-square " << statistic;
    }
}

// The mode is tested first: a bad word count or target besides it changes
// nothing in the report.
TEST(Passphrase_Death, A_Mode_That_Is_Not_A_Passphrase_Mode_Ends_Before_Any_Draw) {
    const struct {
        bool fixed;
        int32_t target, word_count;
    } requests[] = {{true, 40, 4}, {true, 40, 0}, {false, 0, 4}};
    for (const int32_t mode : {0, 6, 9, 14, 17, 18, 23}) {
        for (const auto& request : requests) {
            EXPECT_EXIT(
                {
                    Forbid_Draws();
                    selvo::Generate_Passphrase(static_cast<Mode>(mode), request.fixed,
                                               request.target, request.word_count, false);
                },
                testing::ExitedWithCode(1), "^Shouldn't have got here.\n$")
                << mode << ", word count " << request.word_count << ", target " << request.target;
        }
    }
}

TEST(Passphrase_Death, A_Missing_Target_Or_Word_Count_Is_Invalid_Data) {
    EXPECT_EXIT(
        {
            Forbid_Draws();
            selvo::Generate_Passphrase(Mode::PASSPHRASE_EFF, false, 0, 4, false);
        },
        testing::ExitedWithCode(1),
        "^raised CONSTRAINT_ERROR : passphrase.cpp:[0-9]+ invalid data\n$");
    EXPECT_EXIT(
        {
            Forbid_Draws();
            selvo::Generate_Passphrase(Mode::PASSPHRASE_PLUS_VKTEFF_FIXED_3, true, 40, 0, true);
        },
        testing::ExitedWithCode(1),
        "^raised CONSTRAINT_ERROR : passphrase.cpp:[0-9]+ invalid data\n$");
}

}  // namespace
