#include "vyr_selvo_gui.hpp"

// Before the toolkit's headers: fl_draw.H brings in Xlib, whose True and False
// macros would clash with names of the generation side.
#include "my_window.hpp"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace {

constexpr char Window_Title[] = "Password/passphrase generator (Vyr)";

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
    // No command line reaches the toolkit.
    main_window->show(0, nullptr);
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
