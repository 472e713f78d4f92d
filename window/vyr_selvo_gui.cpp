#include "vyr_selvo_gui.hpp"

// Before the toolkit's headers: fl_draw.H brings in Xlib, whose True and False
// macros would clash with names of the generation side.
#include "my_window.hpp"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace {

constexpr char Window_Title[] = "Password/passphrase generator (Vyr)";

// The command line that the window is shown with: the program's own name
// alone, never the real command line. FLTK 1.3's show(argc, argv) writes its
// arguments into the window's WM_COMMAND property, for session managers; given
// none, it writes that property with a length of -1, which the X server
// refuses with "X_ChangeProperty: BadValue" on standard error at every start.
// With one argument the toolkit parses options only after it, so none is
// parsed, and the call still takes the desktop's colours and the toolkit's
// defaults as before; the window's class stays the toolkit's default.
char Program_Name[] = "vyr-selvo";
char* Show_Arguments[] = {Program_Name, nullptr};

}  // namespace

// Each of the three takes the toolkit's lock once and releases it before
// returning, so the lock is never held from one into the next.
void vyr_selvo_gui() {
    create_window();
    run_window();
    close_window();
}

void create_window() {
    // The first lock also switches on the toolkit's thread support.
    Fl::lock();
    fl_font(FL_HELVETICA, 12);
    main_window = new My_Window(0, 0, 960, 700, Window_Title);
    // Hides the advanced widgets and deactivates the strength buttons before
    // the window is first shown; the start selections are basic, so no
    // notice.
    main_window->apply_advanced_state();
    // No command line reaches the toolkit: only the fixed name above.
    main_window->show(1, Show_Arguments);
    main_window->take_focus();
    Fl::unlock();
}

void run_window() {
    Fl::lock();
    Fl::run();
    Fl::unlock();
}

void close_window() {
    Fl::lock();
    // The destructor alone: the widgets go, the window's own storage stays,
    // as the program ends right after.
    main_window->~My_Window();
    Fl::unlock();
    Fl::awake(static_cast<void*>(nullptr));
}
