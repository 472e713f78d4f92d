#include "rng.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <latch>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "scripted_draws.hpp"
#include "selvo.hpp"

namespace {

constexpr uint32_t Top = UINT32_MAX;

TEST(Random_Range, Equal_Bounds_Draw_Nothing) {
    Scripted_Draws draws({});
    EXPECT_EQ(rng::Random_Range(7, 7), 7);
    EXPECT_EQ(rng::Random_Range(INT32_MIN, INT32_MIN), INT32_MIN);
    EXPECT_EQ(draws.Taken(), 0u);
}

TEST(Random_Range, Power_Of_Two_Accepts_Every_Draw) {
    Scripted_Draws draws({Top, 0, 13, Top - 8});
    EXPECT_EQ(rng::Random_Range(1, 8), 8);
    EXPECT_EQ(rng::Random_Range(1, 8), 1);
    EXPECT_EQ(rng::Random_Range(1, 8), 6);
    EXPECT_EQ(rng::Random_Range(1, 8), 8);
    EXPECT_EQ(draws.Taken(), 4u);
}

// For 1 .. 13, R = (2**32 - 1) mod 13 = 8: draws up to 2**32 - 10 are kept,
// the nine largest are drawn again.
TEST(Random_Range, Rejects_Exactly_The_Nine_Largest_Draws_For_Thirteen) {
    for (uint32_t rejected = Top - 8; rejected != 0; ++rejected) {
        Scripted_Draws draws({rejected, 5});
        EXPECT_EQ(rng::Random_Range(1, 13), 6) << rejected;
        EXPECT_EQ(draws.Taken(), 2u) << rejected;
    }
    Scripted_Draws largest_kept({Top - 9});
    EXPECT_EQ(rng::Random_Range(1, 13), 13);  // (2**32 - 10) mod 13 = 12
    EXPECT_EQ(largest_kept.Taken(), 1u);

    Scripted_Draws all_nine(
        {Top, Top - 1, Top - 2, Top - 3, Top - 4, Top - 5, Top - 6, Top - 7, Top - 8, 12});
    EXPECT_EQ(rng::Random_Range(1, 13), 13);
    EXPECT_EQ(all_nine.Taken(), 10u);
}

TEST(Random_Range, Whole_Signed_Range_Takes_One_Draw) {
    Scripted_Draws draws({0, Top, 0x8000'0000u});
    EXPECT_EQ(rng::Random_Range(INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(rng::Random_Range(INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_EQ(rng::Random_Range(INT32_MIN, INT32_MAX), 0);
    EXPECT_EQ(draws.Taken(), 3u);
}

TEST(Random_Range, Negative_And_Wide_Ranges_Stay_In_Bounds) {
    // 0 .. 2**32 - 2 spans 2**32 - 1 values: R = 0, so only the top draw is
    // rejected.
    Scripted_Draws draws({Top, Top - 1, 3});
    EXPECT_EQ(rng::Random_Range(INT32_MIN, INT32_MAX - 1), INT32_MAX - 1);
    EXPECT_EQ(rng::Random_Range(-5, -3), -5);  // 3 mod 3 = 0
    EXPECT_EQ(draws.Taken(), 3u);
}

TEST(Random_Range_Death, Max_Below_Min_Is_An_Explicit_Raise) {
    EXPECT_EXIT(rng::Random_Range(1, 0), testing::ExitedWithCode(1),
                "raised CONSTRAINT_ERROR : rng.cpp:[0-9]+ explicit raise");
}

TEST(Random, Clears_The_Top_Bit) {
    Scripted_Draws draws({0x8000'0005u, 5, Top, 0x7FFF'FFFFu});
    EXPECT_EQ(rng::Random(), 5);
    EXPECT_EQ(rng::Random(), 5);
    EXPECT_EQ(rng::Random(), INT32_MAX);
    EXPECT_EQ(rng::Random(), INT32_MAX);
    EXPECT_EQ(draws.Taken(), 4u);
}

TEST(Random_Boolean, Is_The_Lowest_Bit) {
    Scripted_Draws draws({1, 2, Top, 0x8000'0000u});
    EXPECT_TRUE(rng::Random_Boolean());
    EXPECT_FALSE(rng::Random_Boolean());
    EXPECT_TRUE(rng::Random_Boolean());
    EXPECT_FALSE(rng::Random_Boolean());
    EXPECT_EQ(draws.Taken(), 4u);
}

// The real generator: values vary, stay in range and are fetched in batches
// of 64 within a request and one at a time outside one.
TEST(Operating_System_Source, Draws_Vary_And_Are_Batched_Within_A_Request) {
    std::set<int32_t> seen;
    const uint64_t before = rng::Os_Calls();
    {
        rng::Request request;
        for (int i = 0; i < 64; ++i) seen.insert(rng::Random());
        EXPECT_EQ(rng::Os_Calls() - before, 1u);
        seen.insert(rng::Random());
        EXPECT_EQ(rng::Os_Calls() - before, 2u);
    }
    EXPECT_GT(seen.size(), 60u);  // 65 draws of 31 bits: a repeat is a 1 in a million event

    const uint64_t outside = rng::Os_Calls();
    for (int i = 0; i < 3; ++i) {
        const int32_t value = rng::Random_Range(-3, 3);
        EXPECT_GE(value, -3);
        EXPECT_LE(value, 3);
    }
    EXPECT_EQ(rng::Os_Calls() - outside, 3u);
}

// Several threads make passwords at once, each with a batch of its own: no
// draw goes to two requests and none is read after another thread's request
// has wiped it. A password of 27 characters from 62 carries 160.8 bits, so a
// repeat among 80,000 of them has a chance near 2**-128; a run of two zero
// draws of 31 bits among 5 million draws one near 2**-40.
TEST(Operating_System_Source, Threads_Have_Batches_Of_Their_Own) {
    constexpr int Threads = 8;
    constexpr int Passwords_Per_Thread = 10000;
    struct Thread_Result {
        std::vector<std::string> passwords;
        int zero_runs = 0;
        int calls_not_one = 0;
    };
    std::vector<Thread_Result> results(Threads);
    std::latch start(Threads);
    const auto began = std::chrono::steady_clock::now();
    {
        std::vector<std::jthread> threads;
        for (Thread_Result& mine : results) {
            threads.emplace_back([&start, &mine] {
                mine.passwords.reserve(Passwords_Per_Thread);
                start.arrive_and_wait();
                for (int i = 0; i < Passwords_Per_Thread; ++i) {
                    mine.passwords.push_back(
                        selvo::Generate(selvo::Mode::ALLALPHA_NUMERIC, 160, selvo::Boolean::False)
                            .Password);
                    // 64 draws in a request of this thread's own take one call
                    // of this thread's own, whatever the others do meanwhile.
                    const uint64_t before = rng::Os_Calls();
                    const rng::Request request;
                    int32_t previous = -1;
                    for (int d = 0; d < 64; ++d) {
                        const int32_t draw = rng::Random();
                        mine.zero_runs += draw == 0 && previous == 0;
                        previous = draw;
                    }
                    mine.calls_not_one += rng::Os_Calls() - before != 1;
                }
            });
        }
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;

    std::vector<std::string> all;
    for (const Thread_Result& mine : results) {
        EXPECT_EQ(mine.zero_runs, 0);
        EXPECT_EQ(mine.calls_not_one, 0);
        for (const std::string& password : mine.passwords) {
            EXPECT_EQ(password.size(), 27u) << password;
            all.push_back(password);
        }
    }
    std::sort(all.begin(), all.end());
    const auto repeats = static_cast<std::size_t>(all.end() - std::unique(all.begin(), all.end()));
    EXPECT_EQ(repeats, 0u);
    std::printf("%d threads, %zu passwords of 160 bits, %zu repeated, %.2f s\n", Threads,
                all.size(), repeats, took.count());
}

}  // namespace
