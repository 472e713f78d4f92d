// Sends a window the request that a window manager sends when the user clicks
// the window's close box: a WM_PROTOCOLS client message naming
// WM_DELETE_WINDOW. The end-to-end test runs under a virtual X display with no
// window manager, so it sends the request itself.
// Usage: close_request WINDOW_ID (with DISPLAY set)
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    char* end = nullptr;
    const Window window = argc == 2 ? std::strtoul(argv[1], &end, 0) : 0;
    if (window == 0 || *end != '\0') {
        std::fputs("usage: close_request WINDOW_ID\n", stderr);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("close_request: cannot open the display\n", stderr);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    // Closing the connection sends what is still buffered.
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}
