#include "startup.hpp"

#include "drunk_walk.hpp"
#include "internal_error.hpp"
#include "rng.hpp"
#include "selvo.hpp"

namespace startup {

void Generation_Elab() {
    internal_error::Install_Heap_Handler();
    rng::Rng_Elab();
    drunk_walk::Drunk_Walk_Elab();

    selvo::Selvo_Elab();
}

}  // namespace startup
