/*
 * Calls each generation unit's start-up step in sequence; the random source is checked before any
 * later step, and Selvo_Elab runs last.
 */
#include "startup.hpp"

#include "drunk_walk.hpp"
#include "eff_word_list.hpp"
#include "internal_error.hpp"
#include "long_word_list.hpp"
#include "rng.hpp"
#include "selvo.hpp"

namespace startup {

void Generation_Elab() {
    internal_error::Install_Heap_Handler();
    rng::Rng_Elab();
    drunk_walk::Drunk_Walk_Elab();
    long_word_list::Long_Word_List_Elab();
    eff_word_list::EFF_Word_List_Elab();
    selvo::Selvo_Elab();
}

}  // namespace startup
