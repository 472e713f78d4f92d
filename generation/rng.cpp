#include "rng.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "internal_error.hpp"

namespace rng {

namespace {

constexpr int Batch_Draws = 64;

struct Batch {
    uint32_t draws[Batch_Draws];
    int next = Batch_Draws;  // Batch_Draws: nothing left to hand out
    int depth = 0;           // nesting of live Request objects
};

// Each thread has a batch and a call counter of its own: a request on one
// thread never hands out, or wipes, the draws of a request on another, and
// the counter of a thread counts its own calls alone.
thread_local Batch batch;
thread_local uint64_t os_calls = 0;
// Set by a test before it draws and reset after; the program never sets it.
testing::Draw_Source draw_source = nullptr;

// Fills the buffer from getrandom. An interrupted call is retried; any other
// failure ends the program rather than fall back to a weaker source.
void Fill(void* buffer, std::size_t length) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        ++os_calls;
        const ssize_t got = getrandom(bytes + done, length - done, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            VYR_RAISE(Explicit_Raise);
        }
        done += static_cast<std::size_t>(got);
    }
}

uint32_t Os_Draw() {
    if (batch.depth == 0) {
        uint32_t draw;
        Fill(&draw, sizeof draw);
        return draw;
    }
    if (batch.next == Batch_Draws) {
        Fill(batch.draws, sizeof batch.draws);
        batch.next = 0;
    }
    return batch.draws[batch.next++];
}

uint32_t Draw() {
    return draw_source != nullptr ? draw_source() : Os_Draw();
}

}  // namespace

void Rng_Elab() {
    // A request for zero bytes draws nothing but fails at once where the
    // kernel has no getrandom, so such a system stops here and not at the
    // first password.
    unsigned char none;
    while (getrandom(&none, 0, 0) < 0) {
        if (errno != EINTR) VYR_RAISE(Explicit_Raise);
    }
}

int32_t Random() {
    return static_cast<int32_t>(Draw() & 0x7FFF'FFFFu);
}

bool Random_Boolean() {
    return (Draw() & 1u) == 1u;
}

int32_t Random_Range(int32_t Min, int32_t Max) {
    if (Max == Min) return Min;
    if (Max < Min) VYR_RAISE(Explicit_Raise);

    const uint32_t low = static_cast<uint32_t>(Min);
    const uint32_t span = static_cast<uint32_t>(Max) - low;  // 1 .. 2**32 - 1, no overflow
    if (span == UINT32_MAX) return static_cast<int32_t>(low + Draw());

    // Of the 2**32 possible draws only the smallest 2**32 - 1 - R are kept:
    // that count is a whole multiple of N, so X mod N is uniform. When N is a
    // power of two R = N - 1 and every draw is kept.
    const uint32_t n = span + 1;
    const uint32_t r = UINT32_MAX % n;
    uint32_t x = Draw();
    if (r != n - 1) {
        while (x > UINT32_MAX - 1 - r) x = Draw();
    }
    return static_cast<int32_t>(low + x % n);
}

Request::Request() {
    ++batch.depth;
}

Request::~Request() {
    if (--batch.depth == 0) {
        explicit_bzero(batch.draws, sizeof batch.draws);
        batch.next = Batch_Draws;
    }
}

uint64_t Os_Calls() {
    return os_calls;
}

namespace testing {

void Set_Draw_Source(Draw_Source source) {
    draw_source = source;
}

}  // namespace testing

}  // namespace rng
