#!/bin/sh
# Installs what is missing, builds everything with warnings as errors and runs
# every test (the window's under a virtual X display); then builds the unit
# tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them, failing on any report; last, builds the random source's tests with
# ThreadSanitizer, whose threads make passwords at once, and runs them.
#
# The unit tests run in a new random order each time (gtest prints the seed,
# and --gtest_random_seed=N replays it), so that none passes only because
# another ran before it. The window's tests share one display and keep their
# order.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
jobs=$(nproc)

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYR_WERROR=ON
cmake --build build/test -j "$jobs"
GTEST_SHUFFLE=1 ctest --test-dir build/test --output-on-failure -j "$jobs" -L unit
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build/test --output-on-failure -j "$jobs" -L gui

cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DVYR_WERROR=ON -DVYR_SANITIZE=ON \
    -DVYR_GUI=OFF -DVYR_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 GTEST_SHUFFLE=1 \
    ctest --test-dir build/sanitize --output-on-failure -j "$jobs" -L unit

cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVYR_WERROR=ON -DVYR_TSAN=ON \
    -DVYR_GUI=OFF -DVYR_BENCH=OFF
cmake --build build/tsan -j "$jobs" --target rng_test
TSAN_OPTIONS=halt_on_error=1 GTEST_SHUFFLE=1 \
    ctest --test-dir build/tsan --output-on-failure -R '^rng_test$'
