// The main window: the mode and strength buttons, the two switches, the
// generate and help buttons, the output fields, the logo and the release text,
// with the rules that keep them in step and the keyboard map.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Image.H>
#include <FL/Fl_Light_Button.H>
#include <FL/Fl_Multiline_Output.H>
#include <FL/Fl_Output.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/Fl_Pack.H>
#include <FL/Fl_Radio_Light_Button.H>
#include <FL/Fl_Window.H>

#include "selvo_fltk.hpp"

// Declared only: its header brings in Xlib, whose True and False macros would
// clash with names of the generation side.
class Fl_Help_Dialog;

// A mode button: a radio light button that applies the fixed-size rule after
// every mouse press and release on it.
class Mode_Button : public Fl_Radio_Light_Button {
  public:
    Mode_Button(int x, int y, int w, int h, const char* label);
    int handle(int event) override;
};

class My_Window : public Fl_Window {
  public:
    // Builds the whole widget tree and the help dialog; shows nothing.
    My_Window(int x, int y, int w, int h, const char* label);
    ~My_Window() override;

    // The keyboard map; the window also takes the keyboard focus for itself.
    int handle(int event) override;
    // The window has a fixed size: a call that keeps the size is dropped, so a
    // move reported by the window system is not recorded either.
    void resize(int x, int y, int w, int h) override;

    static void cb_generate(Fl_Widget* widget, void* data);
    static void cb_help(Fl_Widget* widget, void* data);
    static void cb_advanced(Fl_Widget* widget, void* data);

    // The index of the first set mode (strength) button in index order, or -1.
    int selected_mode() const;
    int selected_strength() const;
    // The fixed-size rule: the strength buttons are inactive while the
    // selected mode has a fixed size, and active otherwise.
    void update_strength_buttons();
    // Brings the window into line with the advanced-options switch.
    void apply_advanced_state();
    // A new password, and its entropy, for the current choices.
    void generate_password();

    // Set once by the constructor; the toolkit deletes the widgets with the
    // window, while the two images are never deleted.
    Fl_Pack* main_pack;
    Fl_Pack* options_row;
    Fl_Pack* mode_column;
    Mode_Button* mode_buttons[selvo_fltk::Mode_Buttons];
    Fl_Pack* strength_column;
    Fl_Radio_Light_Button* strength_buttons[selvo_fltk::Strength_Buttons];
    Fl_Pack* generate_row;
    Fl_Button* generate_button;
    Fl_Output* password_output;
    Fl_Pack* bottom_row;
    Fl_Box* logo_box;
    Fl_PNG_Image* logo_image;
    Fl_Image* logo_scaled;
    Fl_Multiline_Output* info_output;
    Fl_Pack* button_column;
    Fl_Button* help_button;
    Fl_Light_Button* advanced_button;
    Fl_Light_Button* split_button;
    Fl_Output* bits_output;
};

// The callback of the main window's own close request.
void cb_close(Fl_Widget* widget, void* data);

// The one main window, set by create_window, and the one help dialog, set by
// the window's constructor; never reset.
extern My_Window* main_window;
extern Fl_Help_Dialog* help_dialog;
