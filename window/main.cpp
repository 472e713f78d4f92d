// The program's entry: every unit's start-up step in order, then the window.
// Neither the command line nor the environment is read.
#include "selvo_fltk.hpp"
#include "startup.hpp"
#include "vyr_selvo_gui.hpp"

int main() {
    startup::Generation_Elab();
    selvo_fltk::Selvo_Fltk_Elab();
    vyr_selvo_gui();
    return 0;
}
