#include "selvo.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <regex>
#include <string>
#include <utility>

#include "death_message.hpp"
#include "scripted_draws.hpp"
#include "selvo_generators.hpp"

namespace {

using selvo::Boolean;
using selvo::Mode;

TEST(Bit_Values, Are_The_Nearest_Floats_To_Log2_Of_The_Set_Lengths) {
    EXPECT_EQ(selvo::Consonant_Bits, 5.35755205f);
    EXPECT_EQ(selvo::Vowel_Bits, 3.32192802f);
    EXPECT_EQ(selvo::Digit_Bits, 3.32192802f);
    EXPECT_EQ(selvo::Symbol_Bits, 3.70043969f);
    EXPECT_EQ(selvo::Upper_Bits, 4.45943165f);
    EXPECT_EQ(selvo::Lower_Bits, 4.08746290f);
    EXPECT_EQ(selvo::Clear_Digit_Bits, 2.80735493f);
    EXPECT_EQ(std::memcmp(&selvo::Vowel_Bits, &selvo::Digit_Bits, sizeof(float)), 0);
}

TEST(Shared_Sets, Lengths_And_Exclusions) {
    EXPECT_EQ(selvo::CVC_Consonant_Set.size(), 41u);
    EXPECT_EQ(selvo::CVC_Vowel_Set.size(), 10u);
    EXPECT_EQ(selvo::Decimal_Digit_Set.size(), 10u);
    EXPECT_EQ(selvo::Symbol_Set.size(), 13u);
    EXPECT_EQ(selvo::Clear_Upper_Set.size(), 22u);
    EXPECT_EQ(selvo::Clear_Lower_Set.size(), 17u);
    EXPECT_EQ(selvo::Clear_Digit_Set.size(), 7u);

    EXPECT_NE(selvo::CVC_Consonant_Set.find('s'), std::string_view::npos);
    EXPECT_EQ(selvo::CVC_Consonant_Set.find('S'), std::string_view::npos);
    EXPECT_NE(selvo::CVC_Consonant_Set.find('y'), std::string_view::npos);
    EXPECT_NE(selvo::CVC_Consonant_Set.find('Y'), std::string_view::npos);
    EXPECT_EQ(selvo::Clear_Digit_Set.find_first_of("017"), std::string_view::npos);
    EXPECT_EQ(selvo::Clear_Upper_Set.find_first_of("BIOS"), std::string_view::npos);
    EXPECT_EQ(selvo::Clear_Lower_Set.find_first_of("cilopsuxz"), std::string_view::npos);
    EXPECT_EQ(selvo::Symbol_Set.back(), '\xA3');

    EXPECT_EQ(selvo::Char_At(selvo::Symbol_Set, 13), '\xA3');
    EXPECT_EQ(selvo::Char_At(selvo::CVC_Consonant_Set, 22), 'B');
}

TEST(Mode_Charsets, Hold_The_Sets_Of_The_Seven_Character_Modes) {
    const std::string symbols(selvo::Symbol_Set);
    const std::string all = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::string part = "ACDEFGHJKLMNPQRTUVWXYZabdefghjkmnqrtvwy2345689";
    const std::string upper = "ABCDEFGHJKLMNPQRTWXY2345689";
    EXPECT_EQ(selvo::Mode_Charsets(Mode::NUMERIC), "0123456789");
    EXPECT_EQ(selvo::Mode_Charsets(Mode::ALLALPHA_NUMERIC), all);
    EXPECT_EQ(selvo::Mode_Charsets(Mode::PARTALPHA_NUMERIC), part);
    EXPECT_EQ(selvo::Mode_Charsets(Mode::PARTUPPER_NUMERIC), upper);
    EXPECT_EQ(selvo::Mode_Charsets(Mode::ALLALPHA_NUMERIC_SYMBOLS), all + symbols);
    EXPECT_EQ(selvo::Mode_Charsets(Mode::PARTALPHA_NUMERIC_SYMBOLS), part + symbols);
    EXPECT_EQ(selvo::Mode_Charsets(Mode::PARTUPPER_NUMERIC_SYMBOLS), upper + symbols);
    for (int32_t mode = 7; mode < selvo::Mode_Count; ++mode) {
        EXPECT_EQ(selvo::Mode_Charsets(static_cast<Mode>(mode)), "") << mode;
    }
    const std::string& part_symbols = selvo::Mode_Charsets(Mode::PARTALPHA_NUMERIC_SYMBOLS);
    EXPECT_EQ(selvo::Char_At(part_symbols, 47), '+');
    EXPECT_EQ(selvo::Char_At(part_symbols, 59), '\xA3');
}

TEST(Pickers, Draw_From_One_To_The_Length_Of_Their_Set) {
    // A draw of 2**32 - 1 - k picks position (2**32 - 1 - k) mod N + 1 where
    // no rejection applies; a draw of L - 1 picks position L.
    Scripted_Draws draws({40, 9, 9, 12, 21, 16, 6, 1});
    EXPECT_EQ(selvo::Consonant_Gen(), 41);
    EXPECT_EQ(selvo::Vowel_Gen(), 10);
    EXPECT_EQ(selvo::Digit_Gen(), 10);
    EXPECT_EQ(selvo::Symbol_Gen(), 13);
    EXPECT_EQ(selvo::Upper_Gen(), 22);
    EXPECT_EQ(selvo::Lower_Gen(), 17);
    EXPECT_EQ(selvo::Clear_Digit_Gen(), 7);
    EXPECT_TRUE(selvo::Coin_Gen());
    EXPECT_EQ(draws.Taken(), 8u);
}

// For a set of N, R = (2**32 - 1) mod N: the R + 1 largest draws would favour
// the first R + 1 positions and are drawn again. The smallest of them is
// 2**32 - 1 - R, a whole multiple of N; the draw below it is the largest kept
// and picks position N.
TEST(Pickers, Draw_Again_Above_The_Last_Whole_Multiple_Of_Their_Length) {
    struct Row {
        const char* name;
        int32_t (*picker)();
        int32_t length;
        uint32_t r;
    };
    const Row rows[] = {
        {"Consonant_Gen", selvo::Consonant_Gen, 41, 36},
        {"Vowel_Gen", selvo::Vowel_Gen, 10, 5},
        {"Digit_Gen", selvo::Digit_Gen, 10, 5},
        {"Symbol_Gen", selvo::Symbol_Gen, 13, 8},
        {"Upper_Gen", selvo::Upper_Gen, 22, 3},
        {"Lower_Gen", selvo::Lower_Gen, 17, 0},
        {"Clear_Digit_Gen", selvo::Clear_Digit_Gen, 7, 3},
    };
    for (const Row& row : rows) {
        Scripted_Draws draws({UINT32_MAX - row.r, UINT32_MAX - row.r - 1});
        EXPECT_EQ(row.picker(), row.length) << row.name;
        EXPECT_EQ(draws.Taken(), 2u) << row.name;
    }
}

TEST(Generate, Fixed_Size_And_Split_Rules) {
    // The smallest target is valid.
    EXPECT_EQ(selvo::Generate(Mode::NUMERIC, 1, Boolean::False).Password.size(), 1u);
    // Generate_Text gives the password of Generate's form.
    EXPECT_EQ(selvo::Generate_Text(Mode::ALLALPHA_NUMERIC, 80, Boolean::True).size(), 19u);
    // The simple password ignores the target.
    const auto low = selvo::Generate(Mode::SIMPLE_PASSWORD, 20, Boolean::False);
    const auto high = selvo::Generate(Mode::SIMPLE_PASSWORD, 160, Boolean::False);
    EXPECT_EQ(low.Password.size(), high.Password.size());
    EXPECT_EQ(low.Entropy, high.Entropy);
}

void Expect_Invalid_Before_Any_Draw(Mode mode, int32_t target, Boolean split) {
    EXPECT_EXIT(
        {
            Forbid_Draws();
            selvo::Generate(mode, target, split);
        },
        testing::ExitedWithCode(1), "^raised CONSTRAINT_ERROR : selvo.cpp:[0-9]+ invalid data\n$");
    EXPECT_EXIT(
        {
            Forbid_Draws();
            selvo::Generate_Text(mode, target, split);
        },
        testing::ExitedWithCode(1), "^raised CONSTRAINT_ERROR : selvo.cpp:[0-9]+ invalid data\n$");
}

// The report of a test of Generate, Generate_Text or Generate_By_Mode.
const std::regex Invalid_Data("raised CONSTRAINT_ERROR : selvo.cpp:[0-9]+ invalid data\n");

// Mode, target, split: each test has a line of its own, and a request that
// fails several is reported by the first of them, in both entry points.
TEST(Generate_Death, Several_Bad_Arguments_Report_The_First_Test_That_Fails) {
    using Entry = void (*)(Mode, int32_t, Boolean);
    const std::pair<const char*, Entry> entries[] = {
        {"Generate", [](Mode m, int32_t t, Boolean s) { selvo::Generate(m, t, s); }},
        {"Generate_Text", [](Mode m, int32_t t, Boolean s) { selvo::Generate_Text(m, t, s); }},
    };
    const auto bad_mode = static_cast<Mode>(23);
    const auto bad_split = static_cast<Boolean>(2);
    for (const auto& [name, entry] : entries) {
        SCOPED_TRACE(name);
        const auto failure = [entry](Mode mode, int32_t target, Boolean split) {
            return Death_Message([=] { entry(mode, target, split); });
        };
        const std::string mode_failure = failure(bad_mode, 40, Boolean::False);
        const std::string target_failure = failure(Mode::NUMERIC, 0, Boolean::False);
        const std::string split_failure = failure(Mode::NUMERIC, 40, bad_split);
        for (const std::string& message : {mode_failure, target_failure, split_failure}) {
            EXPECT_TRUE(std::regex_match(message, Invalid_Data)) << message;
        }
        EXPECT_NE(mode_failure, target_failure);
        EXPECT_NE(mode_failure, split_failure);
        EXPECT_NE(target_failure, split_failure);

        EXPECT_EQ(failure(bad_mode, 0, bad_split), mode_failure);
        EXPECT_EQ(failure(bad_mode, 0, Boolean::False), mode_failure);
        EXPECT_EQ(failure(bad_mode, 40, bad_split), mode_failure);
        EXPECT_EQ(failure(Mode::NUMERIC, 0, bad_split), target_failure);
        // The simple password never uses the target, yet it is tested first.
        EXPECT_EQ(failure(Mode::SIMPLE_PASSWORD, 0, bad_split), target_failure);
    }
}

TEST(Generate_Death, Bad_Arguments_Are_Invalid_Data_Before_Any_Draw) {
    Expect_Invalid_Before_Any_Draw(static_cast<Mode>(23), 40, Boolean::False);
    Expect_Invalid_Before_Any_Draw(static_cast<Mode>(-1), 40, Boolean::False);
    Expect_Invalid_Before_Any_Draw(Mode::NUMERIC, -40, Boolean::True);
    // Every mode, the fixed-size ones included, needs a target of at least 1
    // and a valid split flag.
    for (int32_t value = 0; value < selvo::Mode_Count; ++value) {
        Expect_Invalid_Before_Any_Draw(static_cast<Mode>(value), 0, Boolean::False);
        Expect_Invalid_Before_Any_Draw(static_cast<Mode>(value), 40, static_cast<Boolean>(2));
    }
}

// What each row of the dispatcher tests before it calls its generator: the
// target where the generator uses it, the split flag where it reaches one.
struct Row_Tests {
    bool target;
    bool split;
};

Row_Tests Tests_Of_Row(Mode mode) {
    switch (mode) {
        case Mode::SIMPLE_PASSWORD:
            return {false, true};
        case Mode::PASSPHRASE_EFF_FIXED_4:
        case Mode::PASSPHRASE_VKTEFF_FIXED_4:
        case Mode::PASSPHRASE_PLUS_EFF_FIXED_3:
        case Mode::PASSPHRASE_PLUS_VKTEFF_FIXED_3:
            return {false, false};
        default:
            return {true, static_cast<int32_t>(mode) <= 6};
    }
}

// With the target and the split flag both bad, the row reports the test that
// it makes first: the target.
TEST(Generate_By_Mode, Each_Row_Makes_Its_Own_Tests_In_Order_Before_Any_Draw) {
    const auto bad_split = static_cast<Boolean>(2);
    const auto failure = [](Mode mode, int32_t target, Boolean split) {
        return Death_Message([=] { selvo::Generate_By_Mode(mode, target, split); });
    };
    for (int32_t value = 0; value < selvo::Mode_Count; ++value) {
        const auto mode = static_cast<Mode>(value);
        SCOPED_TRACE(value);
        const Row_Tests tests = Tests_Of_Row(mode);
        std::string target_failure, split_failure;
        if (tests.target) {
            target_failure = failure(mode, 0, Boolean::False);
            EXPECT_TRUE(std::regex_match(target_failure, Invalid_Data)) << target_failure;
        } else {
            EXPECT_FALSE(selvo::Generate_By_Mode(mode, 0, Boolean::False).Password.empty());
        }
        if (tests.split) {
            split_failure = failure(mode, 40, bad_split);
            EXPECT_TRUE(std::regex_match(split_failure, Invalid_Data)) << split_failure;
        } else {
            EXPECT_FALSE(selvo::Generate_By_Mode(mode, 40, bad_split).Password.empty());
        }
        if (tests.target && tests.split) {
            EXPECT_NE(target_failure, split_failure);
        }
        if (tests.target || tests.split) {
            EXPECT_EQ(failure(mode, 0, bad_split), tests.target ? target_failure : split_failure);
        } else {
            EXPECT_FALSE(selvo::Generate_By_Mode(mode, 0, bad_split).Password.empty());
        }
    }
}

// Start-up installs the handler that a failed allocation by new runs.
TEST(Start_Up_Death, A_Failed_Allocation_Ends_With_Heap_Exhausted) {
    const std::new_handler handler = std::get_new_handler();
    ASSERT_NE(handler, nullptr);
    EXPECT_EXIT(handler(), testing::ExitedWithCode(1),
                "^raised STORAGE_ERROR : heap exhausted\n$");
}

TEST(Generate_By_Mode_Death, Refuses_A_Mode_Outside_The_List) {
    EXPECT_EXIT(
        {
            Forbid_Draws();
            selvo::Generate_By_Mode(static_cast<Mode>(23), 40, Boolean::False);
        },
        testing::ExitedWithCode(1), "selvo.cpp:[0-9]+ invalid data");
}

// The mode comes before any test of a row: a bad target and split flag with
// it change nothing in the report.
TEST(Generate_By_Mode_Death, The_Mode_Is_Tested_First) {
    const auto bad_mode = static_cast<Mode>(23);
    const std::string mode_failure =
        Death_Message([=] { selvo::Generate_By_Mode(bad_mode, 40, Boolean::False); });
    EXPECT_TRUE(std::regex_match(mode_failure, Invalid_Data)) << mode_failure;
    EXPECT_EQ(Death_Message([=] { selvo::Generate_By_Mode(bad_mode, 0, static_cast<Boolean>(2)); }),
              mode_failure);
}

}  // namespace
