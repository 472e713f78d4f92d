#include "selvo_fltk.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "entropy.hpp"
#include "internal_error.hpp"
#include "selvo_common.hpp"

namespace selvo_fltk {

using selvo::Mode;

const Mode Button_To_Mode[Mode_Buttons] = {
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

const int32_t Strength_Bits[Strength_Buttons] = {40, 60, 80, 100, 120, 160, 20, 30};

float Last_Entropy = 0.0f;

namespace {

// A new malloc block holding the bytes and a NUL; the caller frees it.
char* Heap_Copy(const std::string& text) {
    auto* block = static_cast<char*>(std::malloc(text.size() + 1));
    if (block == nullptr) internal_error::Heap_Exhausted();
    std::memcpy(block, text.data(), text.size());
    block[text.size()] = '\0';
    return block;
}

// The value with exactly three decimals, rounded from its exact stored value
// with a half rounding up. A float times 1000 plus one half is exact in long
// double, so the truncation gives the right thousandths for every float.
std::string Three_Decimals(float value) {
    const long double thousandths = std::floor(static_cast<long double>(value) * 1000.0L + 0.5L);
    // Ten characters hold at most 999999.999; anything longer does not fit.
    if (thousandths >= 1e9L) internal_error::Layout_Error(__FILE_NAME__, __LINE__);
    std::string digits = std::to_string(static_cast<unsigned long long>(thousandths));
    if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
    digits.insert(digits.size() - 3, 1, '.');
    return digits;
}

}  // namespace

char* C_Generate(int32_t mode_index, int32_t strength_index, int32_t split) {
    VYR_CHECK(mode_index >= 0 && mode_index < Mode_Buttons, Index);
    VYR_CHECK(strength_index >= 0 && strength_index < Strength_Buttons, Index);
    const Mode mode = Button_To_Mode[mode_index];
    VYR_CHECK(static_cast<int32_t>(mode) < selvo::Mode_Count, Invalid_Data);
    const int32_t target = Strength_Bits[strength_index];
    VYR_CHECK(target >= 1, Invalid_Data);

    const selvo::Generation_Result result =
        selvo::Generate(mode, target, split == 1 ? selvo::Boolean::True : selvo::Boolean::False);
    Last_Entropy = result.Entropy;
    return Heap_Copy(result.Password);
}

char* C_Last_Entropy_Text() {
    const float value = Last_Entropy;
    // Generate never credits a negative entropy; one here would be corrupt.
    VYR_CHECK(std::isfinite(value) && value >= 0.0f, Invalid_Data);
    std::string text = Three_Decimals(value);
    text.insert(0, 10 - text.size(), ' ');
    text += " bits";
    return Heap_Copy(text);
}

char* C_Release_Text() {
    return Heap_Copy(selvo_common::Release_Text(false));
}

void Selvo_Fltk_Elab() {
    entropy::Checked(Last_Entropy);
}

}  // namespace selvo_fltk
