// The core unit: the password modes, the shared character sets with their bit
// values and pickers, and the one entry point for making a password.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace selvo {

// The 23 password modes, values 0 to 22. The stored value is checked by
// Generate, so the underlying type can hold values outside the list.
enum class Mode : int32_t {
    NUMERIC,
    ALLALPHA_NUMERIC,
    PARTALPHA_NUMERIC,
    PARTUPPER_NUMERIC,
    ALLALPHA_NUMERIC_SYMBOLS,
    PARTALPHA_NUMERIC_SYMBOLS,
    PARTUPPER_NUMERIC_SYMBOLS,
    DRUNK_WALK_CAPITALS_NUMERIC_SYMBOLS,
    DRUNK_WALK_CAPITALS_NUMERIC,
    DRUNK_WALK_CAPITALS,
    PASSPHRASE_EFF,
    PASSPHRASE_VKTEFF,
    PASSPHRASE_EFF_FIXED_4,
    PASSPHRASE_VKTEFF_FIXED_4,
    CVC_FIXED_3,
    CVC,
    CVC_NUMERIC_SYMBOLS_FIXED_3,
    CVC_NUMERIC_SYMBOLS,
    SIMPLE_PASSWORD,
    PASSPHRASE_PLUS_EFF,
    PASSPHRASE_PLUS_VKTEFF,
    PASSPHRASE_PLUS_EFF_FIXED_3,
    PASSPHRASE_PLUS_VKTEFF_FIXED_3,
};
inline constexpr int32_t Mode_Count = 23;

// A truth value whose stored value Generate checks: only 0 and 1 are valid.
enum class Boolean : uint8_t { False = 0, True = 1 };

// A password (Latin-1 bytes) and the entropy in bits that it carries.
struct Generation_Result {
    std::string Password;
    float Entropy;
};

// The result of the generators that count what they make (groups, blocks or
// words).
struct Counted_Result {
    std::string Password;
    int32_t Count;
    float Entropy;
};

// Start-up of the core unit: fills Mode_Charsets and works out the bit values.
// Runs once, after the word lists, before the first request; draws nothing.
void Selvo_Elab();

// Makes one password. Mode must be one of the 23 modes, Entropy_Target at
// least 1 and Split a valid Boolean; a failed test is an internal error
// ("invalid data") before anything is drawn.
Generation_Result Generate(Mode mode, int32_t Entropy_Target, Boolean Split);

// As Generate, returning the password alone.
std::string Generate_Text(Mode mode, int32_t Entropy_Target, Boolean Split);

// The shared character sets. Every character occurs once; a pick of position
// K (from 1) yields the K-th character. 0xA3 is the Latin-1 pound sign.
inline constexpr std::string_view CVC_Consonant_Set = "bcdfghjklmnpqrstvwxyzBCDFGHJKLMNPQRTVWXYZ";
inline constexpr std::string_view CVC_Vowel_Set = "aeiouAEIOU";
inline constexpr std::string_view Decimal_Digit_Set = "0123456789";
inline constexpr std::string_view Symbol_Set = "+=/@!$%&*?<>\xA3";
inline constexpr std::string_view Clear_Upper_Set = "ACDEFGHJKLMNPQRTUVWXYZ";
inline constexpr std::string_view Clear_Lower_Set = "abdefghjkmnqrtvwy";
inline constexpr std::string_view Clear_Digit_Set = "2345689";

// The character set of a mode; the empty string for the modes 7 to 22.
const std::string& Mode_Charsets(Mode mode);

// The bits of one uniform pick from each shared set, set by Selvo_Elab and
// read-only everywhere else.
extern const float& Consonant_Bits;
extern const float& Vowel_Bits;
extern const float& Digit_Bits;
extern const float& Symbol_Bits;
extern const float& Upper_Bits;
extern const float& Lower_Bits;
extern const float& Clear_Digit_Bits;

// The pickers: a uniform position from 1 to the length of their set, or a
// fair coin. They credit nothing; the caller adds the set's bits.
int32_t Consonant_Gen();
int32_t Vowel_Gen();
int32_t Digit_Gen();
int32_t Symbol_Gen();
int32_t Upper_Gen();
int32_t Lower_Gen();
int32_t Clear_Digit_Gen();
bool Coin_Gen();

// The character at position K (from 1) of a set; a position outside the set
// is an internal error ("index check failed").
char Char_At(std::string_view set, int32_t k);

}  // namespace selvo
