// Time per Generate call for every mode, at 160 and at 40 bits, with the
// number of getrandom calls that one request makes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "rng.hpp"
#include "selvo.hpp"
#include "startup.hpp"

namespace {

using selvo::Mode;

// Only the character modes and the simple password have a split form.
bool Has_Split_Form(Mode mode) {
    return static_cast<int32_t>(mode) <= static_cast<int32_t>(Mode::PARTUPPER_NUMERIC_SYMBOLS) ||
           mode == Mode::SIMPLE_PASSWORD;
}

void Generate_Mode(benchmark::State& state, Mode mode, int32_t target, selvo::Boolean split) {
    const uint64_t calls_before = rng::Os_Calls();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto result = selvo::Generate(mode, target, split);
        bytes += result.Password.size();
        benchmark::DoNotOptimize(result);
    }
    const auto requests = static_cast<double>(state.iterations());
    state.counters["getrandom/request"] =
        static_cast<double>(rng::Os_Calls() - calls_before) / requests;
    state.counters["length"] = static_cast<double>(bytes) / requests;
}

}  // namespace

int main(int argc, char** argv) {
    // The start-up cost, word tables included, shown in the run's header.
    const auto start = std::chrono::steady_clock::now();
    startup::Generation_Elab();
    const std::chrono::duration<double, std::micro> elab = std::chrono::steady_clock::now() - start;
    benchmark::AddCustomContext("Generation_Elab (us)", std::to_string(elab.count()));
    for (int32_t value = 0; value < selvo::Mode_Count; ++value) {
        const auto mode = static_cast<Mode>(value);
        for (const int32_t target : {160, 40}) {
            for (const auto split : {selvo::Boolean::False, selvo::Boolean::True}) {
                if (split == selvo::Boolean::True && !Has_Split_Form(mode)) continue;
                const std::string name = "Generate/mode:" + std::to_string(static_cast<int>(mode)) +
                                         "/bits:" + std::to_string(target) +
                                         (split == selvo::Boolean::True ? "/split" : "");
                benchmark::RegisterBenchmark(name.c_str(), Generate_Mode, mode, target, split);
            }
        }
    }
    // pwgen -s 14 makes a 14-character password from 62 characters, the
    // shape of ALLALPHA_NUMERIC at 80 bits: the figure to set beside it.
    benchmark::RegisterBenchmark("Generate/ALLALPHA_NUMERIC/bits:80", Generate_Mode,
                                 Mode::ALLALPHA_NUMERIC, 80, selvo::Boolean::False);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
