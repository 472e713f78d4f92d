// The one-time start-up of the generation side, in its fixed order.
#pragma once

namespace startup {

// Installs the heap-exhausted handler, then runs the start-up step of each
// unit in order: the random source, the drunk-walk piece tables, the long
// word list, the EFF word list and the core unit's character sets.
void Generation_Elab();

}  // namespace startup
