// The random source: every random choice of the program is drawn here, from
// the operating system's cryptographically secure generator (getrandom).
#pragma once

#include <cstdint>

namespace rng {

// Start-up: checks that the secure generator can be used, drawing nothing.
void Rng_Elab();

// A uniform whole number from 0 to 2**31 - 1: one draw with its top bit cleared.
int32_t Random();

// A uniform whole number from Min to Max inclusive, without bias. Min = Max
// draws nothing; Max < Min is an internal error ("explicit raise").
int32_t Random_Range(int32_t Min, int32_t Max);

// A fair coin: the lowest bit of one draw.
bool Random_Boolean();

// Marks one generation request. While a Request lives, draws are fetched from
// the operating system in batches of up to 64 per call; when the outermost
// Request ends, the unused bytes of the batch are wiped, so that no random
// bytes outlive the request. Outside a Request every draw is its own call.
// Each thread has its own batch, so requests may run on several threads at
// once.
class Request {
  public:
    Request();
    ~Request();
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
};

// The number of getrandom calls made so far by the calling thread, for
// measuring batching.
uint64_t Os_Calls();

namespace testing {

// The one seam of the random source: the function that supplies raw 32-bit
// draws. Tests install a scripted source; nullptr restores the operating
// system's generator. The program itself never calls this.
using Draw_Source = uint32_t (*)();
void Set_Draw_Source(Draw_Source source);

}  // namespace testing

}  // namespace rng
