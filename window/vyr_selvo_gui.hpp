// The window's lifecycle: build and show the main window, run the event loop
// until no window is shown, destroy the main window.
#pragma once

// The main procedure: create_window, run_window, close_window.
void vyr_selvo_gui();

// Builds the main window in its start state (basic view, simple password and
// 40 bits selected), shows it and gives it the keyboard focus.
void create_window();

// Runs the toolkit's event loop until neither the main window nor the help
// dialog is shown.
void run_window();

// Destroys the main window's widgets.
void close_window();
