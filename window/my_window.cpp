#include "my_window.hpp"

#include <FL/Fl.H>
#include <FL/Fl_Help_Dialog.H>
#include <FL/fl_ask.H>
#include <FL/fl_utf8.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "help_html.hpp"
#include "logo_png.hpp"

My_Window* main_window = nullptr;
Fl_Help_Dialog* help_dialog = nullptr;

namespace {

constexpr int Mode_Count = selvo_fltk::Mode_Buttons;
constexpr int Strength_Count = selvo_fltk::Strength_Buttons;

// Labels by button index. The toolkit keeps a pointer to a label, so they are
// constants that outlive every widget; "&&" draws as one "&".
constexpr const char* Mode_Labels[Mode_Count] = {
    "Digits only (0-9)",
    "All letters && digits (0-9, a-z and A-Z)",
    "Some letters && digits",
    "Some upper-case letters && digits",
    "All letters && digits (0-9, a-z and A-Z) && symbols",
    "Some letters, digits && symbols",
    "Some upper-case letters, digits && symbols",
    "Passphrase (words, EFF list)",
    "Passphrase (words, long list)",
    "\"Drunk walk\" passwords (capitals, digits, symbols)",
    "\"Drunk walk\" passwords (capitals && digits)",
    "\"Drunk walk\" passwords (no digits, no symbols)",
    "Passphrase, 4 words (EFF list)",
    "Passphrase, 4 words (long list)",
    "CVC (consonant-vowel-consonant) x3",
    "CVC (Consonant-vowel-consonant)",
    "CVC (consonant-vowel-consonant) x3 + digits && symbols",
    "CVC (Consonant-vowel-consonant) + digits && symbols",
    "\"Simple\" password",
    "Passphrase + digits/symbols (words, EFF list)",
    "Passphrase + digits/symbols (words, long list)",
    "Passphrase + digits/symbols, 3 words (EFF list)",
    "Passphrase + digits/symbols, 3 words (long list)",
};

// The mode buttons from the top of their column down, by index.
constexpr int Mode_Display_Order[Mode_Count] = {18, 0,  3,  2, 1, 6,  5,  4,  9,  10, 11, 14,
                                                15, 16, 17, 7, 8, 12, 13, 19, 20, 21, 22};

constexpr const char* Strength_Labels[Strength_Count] = {
    "40 (low)",          "60 (medium/low)",     "80 (medium/high)", "100 (strong)",
    "120 (very strong)", "160 (even stronger)", "20 (really low)",  "30 (very low)",
};

// The strength buttons from the top down: rising bits.
constexpr int Strength_Display_Order[Strength_Count] = {6, 7, 0, 1, 2, 3, 4, 5};

// The modes that make a password of fixed size and take no entropy target.
constexpr bool Fixed_Size_Mode[Mode_Count] = {
    false, false, false, false, false, false, false, false, false, false, false, false,
    true,  true,  true,  false, true,  false, true,  false, false, true,  true,
};

// The advanced widgets, in the order in which they are shown and hidden:
// these mode buttons, these strength buttons, then the entropy field.
constexpr int Advanced_Modes[] = {1, 3, 4, 6, 7, 10, 11, 15, 16, 17, 13, 19, 20, 22};
constexpr int Advanced_Strengths[] = {6, 7, 4, 5};

// Where a selection goes when the advanced options are switched off: the
// basic button that takes its place, or -1 for a basic button.
constexpr int Mode_Move[Mode_Count] = {-1, 2,  -1, 2,  5,  -1, 5,  8,  -1, -1, 9, 9,
                                       -1, 12, -1, 14, 14, 14, -1, 21, 21, -1, 21};
constexpr int Strength_Move[Strength_Count] = {-1, -1, -1, -1, 3, 3, 0, 0};

constexpr char Advanced_Off_Notice[] =
    "You've turn off the advanced options, so\n some settings have been changed.";

// Shows a Latin-1 text in a field. The toolkit reads widget text as UTF-8:
// a raw byte such as the pound sign 0xA3 would still be drawn as £, but it
// would be copied to other programs as invalid UTF-8, so a pasted password
// would differ from the one shown.
void set_latin1_value(Fl_Input_* field, const char* text) {
    const auto length = static_cast<unsigned>(std::strlen(text));
    std::string utf8(2 * std::size_t{length} + 1, '\0');
    const unsigned utf8_length =
        fl_utf8froma(utf8.data(), static_cast<unsigned>(utf8.size()), text, length);
    field->value(utf8.data(), static_cast<int>(utf8_length));
}

// The closing step: both windows hidden, so the event loop ends.
void close_windows(Fl_Widget* window) {
    help_dialog->hide();
    window->hide();
}

void flip(Fl_Button* button) {
    button->value(1 - button->value());
}

Fl_Pack* new_pack(int w, int h, int type) {
    auto* pack = new Fl_Pack(0, 0, w, h);
    pack->type(static_cast<uchar>(type));
    return pack;
}

}  // namespace

Mode_Button::Mode_Button(int x, int y, int w, int h, const char* label)
    : Fl_Radio_Light_Button(x, y, w, h, label) {}

// The rule runs after the toolkit's own handling, so it sees the radio group
// as the press or release has just left it: at a press both the pressed and
// the old button read as set until the release settles the group.
int Mode_Button::handle(int event) {
    const int result = Fl_Light_Button::handle(event);
    if (event == FL_PUSH || event == FL_RELEASE) main_window->update_strength_buttons();
    return result;
}

My_Window::My_Window(int x, int y, int w, int h, const char* label) : Fl_Window(x, y, w, h, label) {
    // Every child is made at (0, 0): the packs place them.
    const int c = w / 4;
    const int r = h / 32;

    main_pack = new_pack(w, h, Fl_Pack::VERTICAL);
    options_row = new_pack(w, 23 * r, Fl_Pack::HORIZONTAL);

    mode_column = new_pack(w / 2, h / 2, Fl_Pack::VERTICAL);
    for (const int index : Mode_Display_Order) {
        mode_buttons[index] = new Mode_Button(0, 0, c, r, Mode_Labels[index]);
    }
    mode_column->end();
    mode_buttons[18]->setonly();

    strength_column = new_pack(w / 2, 12 * r, Fl_Pack::VERTICAL);
    for (const int index : Strength_Display_Order) {
        strength_buttons[index] = new Fl_Radio_Light_Button(0, 0, c, r, Strength_Labels[index]);
    }
    for (Mode_Button* button : mode_buttons) button->color(FL_DARK1);
    for (Fl_Radio_Light_Button* button : strength_buttons) button->color(FL_DARK1);
    strength_column->end();
    strength_buttons[0]->setonly();
    options_row->end();

    generate_row = new_pack(w, 3 * r, Fl_Pack::HORIZONTAL);
    generate_button = new Fl_Button(0, 0, c, r, "Generate password");
    generate_button->callback(cb_generate, this);
    generate_button->color(FL_DARK1);
    password_output = new Fl_Output(0, 0, 3 * c, 3 * r);
    password_output->textsize(20);
    password_output->textfont(FL_COURIER_BOLD);
    generate_row->end();

    bottom_row = new_pack(w, 6 * r, Fl_Pack::HORIZONTAL);
    logo_box = new Fl_Box(0, 0, c, 6 * r);
    // The shared-image name is never looked up.
    logo_image = new Fl_PNG_Image("Brannock logo", logo_png, logo_png_size);
    const int side = 6 * r > c ? c : 6 * r;
    logo_scaled = logo_image->copy(side, side);
    logo_box->image(logo_scaled);

    info_output = new Fl_Multiline_Output(0, 0, 2 * c, 6 * r);
    info_output->color(FL_BACKGROUND_COLOR);
    // At the toolkit's default size of 14 a line of the usual sans-serif
    // fonts takes 17 pixels, and the release text's eighth line fell below
    // the 122 pixels inside the field's frame; at 12 the eight lines take 120.
    info_output->textsize(12);
    // The release text lives until the program ends; the field shows a copy.
    set_latin1_value(info_output, selvo_fltk::C_Release_Text());

    button_column = new_pack(c, 6 * r, Fl_Pack::VERTICAL);
    help_button = new Fl_Button(0, 0, c, r, "Help");
    help_button->callback(cb_help, this);
    help_button->color(FL_DARK1);
    // The split switch keeps the default callback: it is only read.
    split_button = new Fl_Light_Button(0, 0, c, r, "Split passwords");
    split_button->value(0);
    split_button->color(FL_DARK1);
    advanced_button = new Fl_Light_Button(0, 0, c, r, "Show advanced options");
    advanced_button->value(0);
    advanced_button->callback(cb_advanced, this);
    advanced_button->color(FL_DARK1);
    bits_output = new Fl_Output(0, 0, c, r);

    button_column->end();
    bottom_row->end();
    main_pack->end();
    end();

    callback(cb_close);

    // Made after end(), so the dialog is a top-level window of its own.
    help_dialog = new Fl_Help_Dialog();
    help_dialog->value(help_html);
}

My_Window::~My_Window() = default;

void My_Window::resize(int x, int y, int w, int h) {
    if (w == this->w() && h == this->h()) return;
    Fl_Window::resize(x, y, w, h);
}

int My_Window::selected_mode() const {
    for (int index = 0; index < Mode_Count; ++index) {
        if (mode_buttons[index]->value() == 1) return index;
    }
    return -1;
}

int My_Window::selected_strength() const {
    for (int index = 0; index < Strength_Count; ++index) {
        if (strength_buttons[index]->value() == 1) return index;
    }
    return -1;
}

// Every run treats all eight buttons, hidden ones too, so the advanced
// strengths are right whenever they are shown again.
void My_Window::update_strength_buttons() {
    const int mode = selected_mode();
    const bool fixed = mode >= 0 && Fixed_Size_Mode[mode];
    for (Fl_Radio_Light_Button* button : strength_buttons) {
        if (fixed) {
            button->deactivate();
        } else {
            button->activate();
        }
    }
}

void My_Window::apply_advanced_state() {
    std::array<Fl_Widget*, std::size(Advanced_Modes) + std::size(Advanced_Strengths) + 1> advanced;
    std::size_t n = 0;
    for (const int index : Advanced_Modes) advanced[n++] = mode_buttons[index];
    for (const int index : Advanced_Strengths) advanced[n++] = strength_buttons[index];
    advanced[n] = bits_output;

    bool changed = false;
    if (advanced_button->value() == 1) {
        for (Fl_Widget* widget : advanced) widget->show();
    } else {
        // Both selections are read before either moves.
        const int mode = selected_mode();
        const int strength = selected_strength();
        if (mode >= 0 && Mode_Move[mode] >= 0) {
            mode_buttons[Mode_Move[mode]]->setonly();
            changed = true;
        }
        if (strength >= 0 && Strength_Move[strength] >= 0) {
            strength_buttons[Strength_Move[strength]]->setonly();
            changed = true;
        }
        for (Fl_Widget* widget : advanced) widget->hide();
    }
    update_strength_buttons();
    redraw();
    // Last, so that the window behind the notice already shows the basic view
    // and the moved selection.
    if (changed) fl_alert("%s", Advanced_Off_Notice);
}

void My_Window::generate_password() {
    const int split = split_button->value();
    const int strength = selected_strength();
    const int mode = selected_mode();
    char* password = selvo_fltk::C_Generate(mode, strength, split);
    set_latin1_value(password_output, password);
    std::free(password);
    char* bits = selvo_fltk::C_Last_Entropy_Text();
    bits_output->value(bits);
    std::free(bits);
}

// Every key event that reaches the window is used, so the toolkit's own
// window-level key reactions (Escape calling the callback) never run. Taking
// FL_FOCUS makes the window itself the focus widget, so keys reach the map
// from start-up on.
int My_Window::handle(int event) {
    switch (event) {
        case FL_KEYBOARD:
        case FL_SHORTCUT:
            // The keys held are tested, not the key of the event, and only the
            // modifier that a row asks for; the first matching row acts.
            if (Fl::event_key('q') && Fl::event_state(FL_CTRL)) {
                close_windows(this);
            } else if (Fl::event_key(FL_Escape)) {
                close_windows(this);
            } else if (Fl::event_key('g')) {
                generate_password();
            } else if (Fl::event_key(FL_Right)) {
                generate_password();
            } else if (Fl::event_key('s') && Fl::event_state(FL_ALT)) {
                flip(split_button);
            } else if (Fl::event_key('a') && Fl::event_state(FL_ALT)) {
                flip(advanced_button);
                apply_advanced_state();
            } else if (Fl::event_key(FL_F + 1)) {
                help_dialog->show();
            }
            return 1;
        case FL_FOCUS:
            return 1;
        default:
            return Fl_Window::handle(event);
    }
}

void My_Window::cb_generate(Fl_Widget*, void* data) {
    static_cast<My_Window*>(data)->generate_password();
}

void My_Window::cb_help(Fl_Widget*, void*) {
    help_dialog->show();
}

void My_Window::cb_advanced(Fl_Widget*, void* data) {
    static_cast<My_Window*>(data)->apply_advanced_state();
}

void cb_close(Fl_Widget* widget, void*) {
    close_windows(widget);
}
