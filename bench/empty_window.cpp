// The smallest FLTK program that shows a window of the main window's size:
// the yardstick for the program's start-up time (bench/startup_time.sh).
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

int main() {
    Fl_Window window(0, 0, 960, 700, "Empty window");
    window.end();
    window.show();
    return Fl::run();
}
