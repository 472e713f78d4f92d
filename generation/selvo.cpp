/*
 * Builds the character sets of modes 0 to 6 and the bits of one pick from each shared set,
 * supplies the pickers and the position lookup that the generators share, and routes each request
 * to its generator. Selvo_Elab must run before Mode_Charsets or any bit value is read: until then
 * charsets is null and the bit values read as zero. Generate and Generate_Text validate first,
 * then Generate_By_Mode opens an rng::Request that lasts for the whole call to the generator.
 */
#include "selvo.hpp"

#include <array>

#include "drunk_walk.hpp"
#include "entropy.hpp"
#include "internal_error.hpp"
#include "rng.hpp"
#include "selvo_generators.hpp"

namespace selvo {

namespace {

// Filled by Selvo_Elab and never released.
std::array<std::string, Mode_Count>* charsets = nullptr;

// Zero until Selvo_Elab sets them; the const references below give other units read-only access to
// these same objects.
float consonant_bits, vowel_bits, digit_bits, symbol_bits, upper_bits, lower_bits, clear_digit_bits;

// Tests the stored value, so a Mode cast from any int32_t outside 0 to 22 fails.
bool Valid(Mode mode) {
    const auto value = static_cast<int32_t>(mode);
    return value >= 0 && value < Mode_Count;
}

// Any stored byte other than 0 or 1 fails, though the underlying type holds 256 values.
bool Valid(Boolean flag) {
    return flag == Boolean::False || flag == Boolean::True;
}

// The set's length is the number of equally likely choices; for Decimal_Digit_Set's 10 this is
// about 3.32 bits per pick.
float Set_Bits(std::string_view set) {
    return entropy::Bits_Of_Choice(static_cast<int32_t>(set.size()));
}

}  // namespace

// Bound to the floats above, so a read always sees what Selvo_Elab last wrote.
const float& Consonant_Bits = consonant_bits;
const float& Vowel_Bits = vowel_bits;
const float& Digit_Bits = digit_bits;
const float& Symbol_Bits = symbol_bits;
const float& Upper_Bits = upper_bits;
const float& Lower_Bits = lower_bits;
const float& Clear_Digit_Bits = clear_digit_bits;

void Selvo_Elab() {
    constexpr std::string_view all_alpha_numeric =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Not Clear_Upper_Set: B is in, U, V and Z are out.
    constexpr std::string_view part_upper = "ABCDEFGHJKLMNPQRTWXY";

    // 46 characters: 22 capitals, 17 lower-case letters and 7 digits; part_upper_numeric below has
    // 20 capitals and 7 digits, 27 in all.
    const std::string part_alpha_numeric =
        std::string(Clear_Upper_Set) + std::string(Clear_Lower_Set) + std::string(Clear_Digit_Set);
    const std::string part_upper_numeric = std::string(part_upper) + std::string(Clear_Digit_Set);

    // Mode_Charsets dereferences this pointer without a null test, so every lookup must come after
    // this line.
    charsets = new std::array<std::string, Mode_Count>{};
    auto& sets = *charsets;
    // Each index is the Mode value; sets 4 to 6 are sets 1 to 3 with the 13 symbols appended, so
    // set 4 holds 62 + 13 = 75 characters.
    sets[0] = Decimal_Digit_Set;
    sets[1] = all_alpha_numeric;
    sets[2] = part_alpha_numeric;
    sets[3] = part_upper_numeric;
    sets[4] = std::string(all_alpha_numeric) + std::string(Symbol_Set);
    sets[5] = part_alpha_numeric + std::string(Symbol_Set);
    sets[6] = part_upper_numeric + std::string(Symbol_Set);
    // The modes 7 to 22 keep an empty string of their own.

    consonant_bits = Set_Bits(CVC_Consonant_Set);
    vowel_bits = Set_Bits(CVC_Vowel_Set);
    digit_bits = Set_Bits(Decimal_Digit_Set);
    symbol_bits = Set_Bits(Symbol_Set);
    // These two come from the clear sets, not from part_upper or the full alphabet.
    upper_bits = Set_Bits(Clear_Upper_Set);
    lower_bits = Set_Bits(Clear_Lower_Set);
    clear_digit_bits = Set_Bits(Clear_Digit_Set);
}

const std::string& Mode_Charsets(Mode mode) {
    // A mode outside 0 to 22 fails the index check before the array is read.
    VYR_CHECK(Valid(mode), Index);
    return (*charsets)[static_cast<std::size_t>(mode)];
}

// Positions count from 1, as the pickers return them: k = 1 gives set[0] and k = set.size() the
// last byte; 0, a negative k or one past the end fails.
char Char_At(std::string_view set, int32_t k) {
    VYR_CHECK(k >= 1 && static_cast<std::size_t>(k) <= set.size(), Index);
    return set[static_cast<std::size_t>(k - 1)];
}

// Each upper bound equals the length of the set it serves: 41 consonants, 10 vowels, 10 digits, 13
// symbols, 22 and 17 clear letters, 7 clear digits; a change to a set must change its bound here.
int32_t Consonant_Gen() {
    return rng::Random_Range(1, 41);
}
int32_t Vowel_Gen() {
    return rng::Random_Range(1, 10);
}
int32_t Digit_Gen() {
    return rng::Random_Range(1, 10);
}
int32_t Symbol_Gen() {
    return rng::Random_Range(1, 13);
}
int32_t Upper_Gen() {
    return rng::Random_Range(1, 22);
}
int32_t Lower_Gen() {
    return rng::Random_Range(1, 17);
}
int32_t Clear_Digit_Gen() {
    return rng::Random_Range(1, 7);
}
bool Coin_Gen() {
    return rng::Random_Boolean();
}

namespace {

// The tests of the public entry points, in their order, before anything is
// drawn.
void Validate_Request(Mode mode, int32_t Entropy_Target, Boolean Split) {
    // Mode, then target, then Split: the first failing test is the one reported.
    VYR_CHECK(Valid(mode), Invalid_Data);
    VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
    VYR_CHECK(Valid(Split), Invalid_Data);
}

// The dispatcher passes on the password and the entropy and drops the count.
Generation_Result Without_Count(Counted_Result result) {
    return {std::move(result.Password), result.Entropy};
}

}  // namespace

Generation_Result Generate(Mode mode, int32_t Entropy_Target, Boolean Split) {
    Validate_Request(mode, Entropy_Target, Split);
    // Generate_By_Mode repeats each row's own tests, so a direct call still rejects a bad mode,
    // but a row that skips the target or Split test accepts any value there.
    return Generate_By_Mode(mode, Entropy_Target, Split);
}

std::string Generate_Text(Mode mode, int32_t Entropy_Target, Boolean Split) {
    Validate_Request(mode, Entropy_Target, Split);
    return Generate_By_Mode(mode, Entropy_Target, Split).Password;
}

Generation_Result Generate_By_Mode(Mode mode, int32_t Entropy_Target, Boolean Split) {
    VYR_CHECK(Valid(mode), Invalid_Data);
    // Draws are fetched in batches for this request only and wiped after it.
    const rng::Request request;
    switch (mode) {
        case Mode::NUMERIC:
        case Mode::ALLALPHA_NUMERIC:
        case Mode::PARTALPHA_NUMERIC:
        case Mode::PARTUPPER_NUMERIC:
        case Mode::ALLALPHA_NUMERIC_SYMBOLS:
        case Mode::PARTALPHA_NUMERIC_SYMBOLS:
        case Mode::PARTUPPER_NUMERIC_SYMBOLS:
            VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
            VYR_CHECK(Valid(Split), Invalid_Data);
            return Without_Count(Random_Characters(mode, Entropy_Target, Split == Boolean::True));
        case Mode::DRUNK_WALK_CAPITALS_NUMERIC_SYMBOLS:
            // The drunk-walk rows neither test nor use Split.
            VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
            return drunk_walk::Generate(Entropy_Target, drunk_walk::Inclusion::MUST,
                                        drunk_walk::Inclusion::MUST, drunk_walk::Inclusion::MUST);
        case Mode::DRUNK_WALK_CAPITALS_NUMERIC:
            VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
            return drunk_walk::Generate(Entropy_Target, drunk_walk::Inclusion::MUST,
                                        drunk_walk::Inclusion::MUST, drunk_walk::Inclusion::NONE);
        case Mode::DRUNK_WALK_CAPITALS:
            VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
            return drunk_walk::Generate(Entropy_Target, drunk_walk::Inclusion::MUST,
                                        drunk_walk::Inclusion::NONE, drunk_walk::Inclusion::NONE);
        case Mode::CVC_FIXED_3:
        case Mode::CVC:
        case Mode::CVC_NUMERIC_SYMBOLS_FIXED_3:
        case Mode::CVC_NUMERIC_SYMBOLS:
            VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
            return Without_Count(Generate_CVC(mode, Entropy_Target));
        case Mode::PASSPHRASE_EFF:
        case Mode::PASSPHRASE_VKTEFF:
            VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
            // Without Fixed the word count of 1 is not used; the target decides the number of
            // words.
            return Without_Count(Generate_Passphrase(mode, false, Entropy_Target, 1, false));
        case Mode::PASSPHRASE_EFF_FIXED_4:
        case Mode::PASSPHRASE_VKTEFF_FIXED_4:
            // The fixed rows skip the target test and pass 1 in its place, so any Entropy_Target
            // is accepted; four words here, three in the plus form.
            return Without_Count(Generate_Passphrase(mode, true, 1, 4, false));
        case Mode::PASSPHRASE_PLUS_EFF:
        case Mode::PASSPHRASE_PLUS_VKTEFF:
            VYR_CHECK(Entropy_Target >= 1, Invalid_Data);
            return Without_Count(Generate_Passphrase(mode, false, Entropy_Target, 1, true));
        case Mode::PASSPHRASE_PLUS_EFF_FIXED_3:
        case Mode::PASSPHRASE_PLUS_VKTEFF_FIXED_3:
            return Without_Count(Generate_Passphrase(mode, true, 1, 3, true));
        case Mode::SIMPLE_PASSWORD:
            VYR_CHECK(Valid(Split), Invalid_Data);
            // Entropy_Target is neither tested nor used for this mode.
            return Generate_Simple_Password(Split == Boolean::True);
    }
    VYR_RAISE(Invalid_Data);  // not reached: the mode was checked above
}

}  // namespace selvo
