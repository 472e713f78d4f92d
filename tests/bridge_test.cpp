#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "death_message.hpp"
#include "scripted_draws.hpp"
#include "selvo_common.hpp"
#include "selvo_fltk.hpp"

namespace {

using selvo::Mode;
using selvo_fltk::C_Generate;
using selvo_fltk::C_Last_Entropy_Text;

// Takes a bridge string and releases it, as the window does.
std::string Take(char* block) {
    std::string text(block);
    std::free(block);
    return text;
}

// The last entropy and its text right after the bridge's start-up, before any
// test has made a password: the tests run in any order, so no test can count
// on running first to see them.
struct Start_State {
    float last_entropy;
    std::string entropy_text;
};
std::optional<Start_State> at_start;

// The bridge's own start-up, after the generation side's. It runs once, as in
// the program: with --gtest_repeat the environment is set up again before
// each round, by which time earlier rounds have made passwords.
class Bridge_Start : public testing::Environment {
    void SetUp() override {
        if (at_start) return;
        selvo_fltk::Selvo_Fltk_Elab();
        at_start = Start_State{selvo_fltk::Last_Entropy, Take(C_Last_Entropy_Text())};
    }
};
const auto* const bridge_start = testing::AddGlobalTestEnvironment(new Bridge_Start);

std::string Entropy_Text(float value) {
    selvo_fltk::Last_Entropy = value;
    return Take(C_Last_Entropy_Text());
}

TEST(Bridge, Entropy_Text_Before_Any_Password) {
    ASSERT_TRUE(at_start.has_value());
    EXPECT_EQ(at_start->last_entropy, 0.0f);
    EXPECT_EQ(at_start->entropy_text, "     0.000 bits");
}

TEST(Bridge, Entropy_Text_Rounds_The_Stored_Value) {
    EXPECT_EQ(Entropy_Text(40.0f), "    40.000 bits");
    EXPECT_EQ(Entropy_Text(0.0625f), "     0.063 bits");   // an exact half rounds up
    EXPECT_EQ(Entropy_Text(12.3455f), "    12.345 bits");  // the float lies just below
    EXPECT_EQ(Entropy_Text(38.67132568359375f), "    38.671 bits");
    EXPECT_EQ(Entropy_Text(999999.9375f), "999999.938 bits");
}

TEST(Bridge_Death, Entropy_Text_That_Does_Not_Fit_Or_Is_Not_A_Number) {
    EXPECT_EXIT(Entropy_Text(1000000.0f), testing::ExitedWithCode(1),
                "^raised LAYOUT_ERROR : selvo_fltk.cpp:[0-9]+\n$");
    EXPECT_EXIT(Entropy_Text(std::numeric_limits<float>::infinity()), testing::ExitedWithCode(1),
                "selvo_fltk.cpp:[0-9]+ invalid data");
    EXPECT_EXIT(Entropy_Text(std::nanf("")), testing::ExitedWithCode(1),
                "selvo_fltk.cpp:[0-9]+ invalid data");
}

// Each mode-button index makes, from the same draws, the password that
// Generate makes for its mode.
TEST(Bridge, Mode_Button_Index_Chooses_The_Mode) {
    const Mode modes[selvo_fltk::Mode_Buttons] = {
        Mode::NUMERIC,
        Mode::ALLALPHA_NUMERIC,
        Mode::PARTALPHA_NUMERIC,
        Mode::PARTUPPER_NUMERIC,
        Mode::ALLALPHA_NUMERIC_SYMBOLS,
        Mode::PARTALPHA_NUMERIC_SYMBOLS,
        Mode::PARTUPPER_NUMERIC_SYMBOLS,
        Mode::PASSPHRASE_EFF,
        Mode::PASSPHRASE_VKTEFF,
        Mode::DRUNK_WALK_CAPITALS_NUMERIC_SYMBOLS,
        Mode::DRUNK_WALK_CAPITALS_NUMERIC,
        Mode::DRUNK_WALK_CAPITALS,
        Mode::PASSPHRASE_EFF_FIXED_4,
        Mode::PASSPHRASE_VKTEFF_FIXED_4,
        Mode::CVC_FIXED_3,
        Mode::CVC,
        Mode::CVC_NUMERIC_SYMBOLS_FIXED_3,
        Mode::CVC_NUMERIC_SYMBOLS,
        Mode::SIMPLE_PASSWORD,
        Mode::PASSPHRASE_PLUS_EFF,
        Mode::PASSPHRASE_PLUS_VKTEFF,
        Mode::PASSPHRASE_PLUS_EFF_FIXED_3,
        Mode::PASSPHRASE_PLUS_VKTEFF_FIXED_3,
    };
    std::vector<uint32_t> script;
    for (uint32_t i = 0; i < 200; ++i) script.push_back(i * 2654435761u);
    for (int32_t index = 0; index < selvo_fltk::Mode_Buttons; ++index) {
        SCOPED_TRACE(index);
        selvo::Generation_Result expected;
        {
            Scripted_Draws draws(script);
            expected = selvo::Generate(modes[index], 20, selvo::Boolean::False);
        }
        Scripted_Draws draws(script);
        EXPECT_EQ(Take(C_Generate(index, 6, 0)), expected.Password);
        EXPECT_EQ(selvo_fltk::Last_Entropy, expected.Entropy);
    }

    // Index 7: two words of the EFF list at 20 bits; index 9: a drunk walk
    // with one digit and one symbol piece.
    const std::string passphrase = Take(C_Generate(7, 6, 0));
    EXPECT_EQ(std::count(passphrase.begin(), passphrase.end(), ' '), 1) << passphrase;
    EXPECT_EQ(selvo_fltk::Last_Entropy, 25.849624f);
    Take(C_Generate(9, 6, 0));
    EXPECT_GE(selvo_fltk::Last_Entropy, 35.6f);
    EXPECT_LE(selvo_fltk::Last_Entropy, 42.0f);
}

// Digits only: the length of the password shows the target that reached
// Generate, and the draws show the characters.
TEST(Bridge, Generates_For_The_Strength_Index_And_Keeps_The_Entropy) {
    const std::size_t digits_for_strength[] = {13, 19, 25, 31, 37, 49, 7, 10};
    for (int strength = 0; strength < selvo_fltk::Strength_Buttons; ++strength) {
        const std::string password = Take(C_Generate(0, strength, 0));
        EXPECT_EQ(password.size(), digits_for_strength[strength]) << strength;
    }

    Scripted_Draws draws({0, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Take(C_Generate(0, 6, 0)), "0123456");
    EXPECT_EQ(selvo_fltk::Last_Entropy, 23.2534962f);  // 7 digits of 3.32192802 bits
    EXPECT_EQ(Take(C_Last_Entropy_Text()), "    23.253 bits");
    EXPECT_EQ(draws.Taken(), 7u);
}

TEST(Bridge, Splits_Only_For_A_Flag_Of_Exactly_One) {
    EXPECT_EQ(Take(C_Generate(0, 0, 1)).size(), 19u);  // four groups of four
    for (const int32_t flag : {0, 2, -1}) {
        const std::string password = Take(C_Generate(0, 0, flag));
        EXPECT_EQ(password.size(), 13u) << flag;
        EXPECT_EQ(password.find('-'), std::string::npos) << flag;
    }
    const std::string simple = Take(C_Generate(18, 0, 1));
    EXPECT_EQ(simple.size(), 12u);
    EXPECT_EQ(selvo_fltk::Last_Entropy, 38.67132568359375f);
}

TEST(Bridge, Passes_The_Pound_Sign_As_One_Byte) {
    Scripted_Draws draws({58, 46, 58, 0});
    char* block = C_Generate(5, 6, 0);  // some letters, digits and symbols at 20 bits
    EXPECT_EQ(std::strlen(block), 4u);
    EXPECT_EQ(std::string(block, 5), std::string("\xA3+\xA3"
                                                 "A\0",
                                                 5));
    std::free(block);
}

TEST(Bridge_Death, Index_Out_Of_Range_Fails_Before_Anything_Is_Drawn) {
    const auto mode_failure = [](int32_t mode, int32_t strength) {
        return Death_Message([=] { std::free(C_Generate(mode, strength, 0)); });
    };
    const std::string bad_mode = mode_failure(23, 0);
    const std::string bad_strength = mode_failure(0, 8);
    EXPECT_TRUE(std::regex_match(
        bad_mode,
        std::regex("raised CONSTRAINT_ERROR : selvo_fltk.cpp:[0-9]+ index check failed\n")))
        << bad_mode;
    EXPECT_TRUE(std::regex_match(
        bad_strength,
        std::regex("raised CONSTRAINT_ERROR : selvo_fltk.cpp:[0-9]+ index check failed\n")))
        << bad_strength;
    EXPECT_NE(bad_mode, bad_strength);  // two checks, two lines
    EXPECT_EQ(mode_failure(-1, 0), bad_mode);
    EXPECT_EQ(mode_failure(0, -1), bad_strength);
    // With both out of range, the mode-button index is the one reported.
    EXPECT_EQ(mode_failure(23, 8), bad_mode);
    EXPECT_EQ(mode_failure(-1, -1), bad_mode);
}

TEST(Bridge, Each_String_Is_A_Block_Of_Its_Own) {
    char* first = selvo_fltk::C_Release_Text();
    char* second = selvo_fltk::C_Release_Text();
    EXPECT_NE(first, second);
    EXPECT_STREQ(first, second);
    EXPECT_EQ(std::string(first), selvo_common::Release_Text(false));
    std::free(first);
    std::free(second);
}

TEST(Release_Text, Shape_And_Signs) {
    const std::string window = selvo_common::Release_Text(false);
    const std::string console = selvo_common::Release_Text(true);
    ASSERT_EQ(window.size(), 373u);
    ASSERT_EQ(console.size(), 373u);
    EXPECT_EQ(std::count(window.begin(), window.end(), '\n'), 7);
    EXPECT_EQ(window.find('\r'), std::string::npos);
    EXPECT_EQ(window.substr(0, 17), "Release 1.5.0.  \n");
    EXPECT_EQ(window[17], '\xA9');
    EXPECT_EQ(console[17], '\xB8');
    for (std::size_t i = 0; i < window.size(); ++i) {
        if (i != 17) {
            EXPECT_EQ(window[i], console[i]) << i;
        }
    }
    // Every other byte is printable ASCII or a line feed, and the text ends
    // with the web address, with no line feed after it.
    for (std::size_t i = 0; i < window.size(); ++i) {
        const auto byte = static_cast<unsigned char>(window[i]);
        if (i != 17) {
            EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte <= 0x7E)) << i;
        }
    }
    const std::string last_line = window.substr(window.rfind('\n') + 1);
    EXPECT_EQ(last_line.size(), 20u);
    EXPECT_EQ(window.substr(17, 30), "\xA9 2018-20 Brannock Software an");
    // Line 2 is 47 bytes: sign, blank, years, blank, 36 bytes of holders, stop.
    EXPECT_EQ(window.find('\n', 17) - 17, 47u);
    EXPECT_EQ(console, selvo_common::Release_Text(true));
}

}  // namespace
