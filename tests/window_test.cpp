// The main window in process, under a virtual X display: construction and
// start state, the fixed-size rule at press and release, the advanced-options
// switch with its notice, the key map, the generate road and the help dialog.
// Events are sent through the toolkit's dispatch as the event loop would.

// The window's headers and gtest before the toolkit's X header, whose macros
// (True, False, None) would clash with names in them.
#include <gtest/gtest.h>
#include <png.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "my_window.hpp"
#include "vyr_selvo_gui.hpp"

#include <FL/Fl.H>
#include <FL/Fl_Help_Dialog.H>
#include <FL/fl_draw.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>

// The toolkit's record of the keys held, which Fl::event_key(int) reads on X.
extern char fl_key_vector[32];

namespace {

constexpr int Width = 960;
constexpr int Height = 700;
constexpr char Notice[] =
    "You've turn off the advanced options, so\n some settings have been changed.";

const std::set<int> Basic_Modes = {0, 2, 5, 8, 9, 12, 14, 18, 21};
const std::set<int> Basic_Strengths = {0, 1, 2, 3};

// The bridge's start-up, after the generation side's (run by the test main);
// all window work then holds the toolkit's lock, as in the program.
class Window_Environment : public testing::Environment {
  public:
    void SetUp() override {
        selvo_fltk::Selvo_Fltk_Elab();
        Fl::lock();
    }
};
const auto* const environment = testing::AddGlobalTestEnvironment(new Window_Environment);

// Runs the event loop until the condition holds, for at most two seconds.
bool Wait_For(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        Fl::wait(0.01);
    }
    return true;
}

// The packs place their children when they draw, so a window is shown and
// drawn before its widgets are clicked.
void Show_And_Draw(My_Window* window) {
    window->show();
    ASSERT_TRUE(Wait_For([&] { return window->mode_buttons[18]->w() == Width / 2; }));
    Fl::flush();
}

// A window as create_window leaves it, but one per test and not shown.
My_Window* Build_Window() {
    auto* window = new My_Window(0, 0, Width, Height, "Password/passphrase generator (Vyr)");
    main_window = window;
    window->apply_advanced_state();
    return window;
}

class Window_Test : public testing::Test {
  protected:
    void SetUp() override { window = Build_Window(); }
    void TearDown() override {
        help_dialog->hide();
        window->hide();
        delete window;
    }

    // A mouse event with the pointer on the widget (offset by dx), through
    // the toolkit's dispatch.
    int Mouse(int event, Fl_Widget* widget, int dx = 0) {
        Fl::flush();  // lays out a view that has just changed
        Fl::e_x = Fl::e_x_root = widget->x() + widget->w() / 2 + dx;
        Fl::e_y = Fl::e_y_root = widget->y() + widget->h() / 2;
        Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
        Fl::e_state = event == FL_RELEASE ? 0 : FL_BUTTON1;
        Fl::e_clicks = 0;
        Fl::e_is_click = event == FL_RELEASE;
        return Fl::handle(event, window);
    }
    void Click(Fl_Widget* widget) {
        Mouse(FL_PUSH, widget);
        Mouse(FL_RELEASE, widget);
    }

    // One key event straight to the window, with these keys held down and
    // this modifier state.
    int Key(std::initializer_list<int> held, int state, int event = FL_KEYBOARD) {
        std::memset(fl_key_vector, 0, sizeof fl_key_vector);
        for (const int key : held) {
            const int code = XKeysymToKeycode(fl_display, static_cast<KeySym>(key));
            EXPECT_NE(code, 0) << "no key code for " << key;
            fl_key_vector[code / 8] =
                static_cast<char>(fl_key_vector[code / 8] | (1 << (code % 8)));
        }
        Fl::e_keysym = *(held.end() - 1);
        Fl::e_state = state;
        const int result = window->handle(event);
        std::memset(fl_key_vector, 0, sizeof fl_key_vector);
        Fl::e_state = 0;
        return result;
    }

    void Select(int mode, int strength) {
        window->mode_buttons[mode]->setonly();
        window->strength_buttons[strength]->setonly();
    }
    bool Strength_Active() const {
        int active = 0;
        for (auto* button : window->strength_buttons) active += button->active() ? 1 : 0;
        EXPECT_TRUE(active == 0 || active == 8) << active << " of 8 strength buttons active";
        return active == 8;
    }
    std::set<int> Shown_Modes() const {
        std::set<int> shown;
        for (int i = 0; i < 23; ++i) {
            if (window->mode_buttons[i]->visible()) shown.insert(i);
        }
        return shown;
    }
    std::set<int> Shown_Strengths() const {
        std::set<int> shown;
        for (int i = 0; i < 8; ++i) {
            if (window->strength_buttons[i]->visible()) shown.insert(i);
        }
        return shown;
    }

    My_Window* window = nullptr;
};

// Closes and counts the notices that come up while it lives, recording their
// messages, so that no person has to close them. The toolkit's alert box is a
// modal window with its own event loop, which runs this check.
class Notice_Watch {
  public:
    Notice_Watch() { Fl::add_timeout(0.0, Check, this); }
    ~Notice_Watch() { Fl::remove_timeout(Check, this); }
    std::vector<std::string> messages;

  private:
    static void Check(void* data) {
        auto* self = static_cast<Notice_Watch*>(data);
        Fl_Window* box = Fl::modal();
        if (box != nullptr && box->shown()) {
            // The message is the longest label that is not a button's.
            std::string message;
            for (int i = 0; i < box->children(); ++i) {
                const Fl_Widget* child = box->child(i);
                if (dynamic_cast<const Fl_Button*>(child) != nullptr || child->label() == nullptr) {
                    continue;
                }
                if (std::strlen(child->label()) > message.size()) message = child->label();
            }
            self->messages.push_back(message);
            box->hide();
        }
        Fl::repeat_timeout(0.01, Check, data);
    }
};

// A field's UTF-8 text back in Latin-1, one byte per character shown.
std::string Latin1(const std::string& utf8) {
    std::string latin1(utf8.size() + 1, '\0');
    const unsigned length = fl_utf8toa(utf8.c_str(), static_cast<unsigned>(utf8.size()),
                                       latin1.data(), static_cast<unsigned>(latin1.size()));
    latin1.resize(length);
    return latin1;
}

// The widget's place in its window: x, y, width, height.
std::vector<int> Box(const Fl_Widget* widget) {
    return {widget->x(), widget->y(), widget->w(), widget->h()};
}

void Save_Png(My_Window* window, const std::string& name) {
    Fl::flush();
    Fl::wait(0.1);
    Fl::flush();
    window->make_current();
    uchar* pixels = fl_read_image(nullptr, 0, 0, window->w(), window->h());
    ASSERT_NE(pixels, nullptr);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(window->w());
    image.height = static_cast<png_uint_32>(window->h());
    image.format = PNG_FORMAT_RGB;
    const std::string path = std::string(VYR_SCREENSHOT_DIR) + "/" + name;
    EXPECT_NE(png_image_write_to_file(&image, path.c_str(), 0, pixels, 0, nullptr), 0) << path;
    delete[] pixels;
}

// The title of the help dialog's window, found among the shown windows.
std::string Shown_Help_Title() {
    for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
        if (w != main_window && w->label() != nullptr) return w->label();
    }
    return "";
}

// The program's own start: create_window builds, prepares and shows the
// window, stores it and gives it the keyboard focus, with no notice.
TEST(Start_Test, Create_Window_Leaves_The_Start_State) {
    {
        Notice_Watch watch;
        create_window();
        EXPECT_TRUE(watch.messages.empty());
    }
    My_Window* window = main_window;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Fl::focus(), window);
    ASSERT_TRUE(Wait_For([&] { return window->mode_buttons[18]->w() == Width / 2; }));

    EXPECT_TRUE(window->shown());
    EXPECT_STREQ(window->label(), "Password/passphrase generator (Vyr)");
    EXPECT_EQ(Box(window), (std::vector<int>{0, 0, Width, Height}));

    EXPECT_EQ(window->selected_mode(), 18);
    EXPECT_EQ(window->selected_strength(), 0);
    int modes_set = 0, strengths_set = 0, shown = 0, inactive = 0;
    for (auto* button : window->mode_buttons) modes_set += button->value();
    for (auto* button : window->strength_buttons) {
        strengths_set += button->value();
        inactive += button->active() ? 0 : 1;
    }
    EXPECT_EQ(modes_set, 1);
    EXPECT_EQ(strengths_set, 1);
    EXPECT_EQ(inactive, 8);
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(window->mode_buttons[i]->visible() != 0, Basic_Modes.count(i) == 1) << i;
        shown += window->mode_buttons[i]->visible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 9);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(window->strength_buttons[i]->visible() != 0, i < 4) << i;
    }
    EXPECT_FALSE(window->bits_output->visible());
    EXPECT_EQ(window->split_button->value(), 0);
    EXPECT_EQ(window->advanced_button->value(), 0);
    EXPECT_STREQ(window->password_output->value(), "");

    // The release text's copyright sign reaches the field as UTF-8.
    const std::string info = window->info_output->value();
    EXPECT_EQ(info.rfind("Release 1.5.0.  \n\xC2\xA9 2018-20 ", 0), 0u) << info;
    EXPECT_NE(fl_utf8test(info.c_str(), static_cast<unsigned>(info.size())), 0);

    EXPECT_EQ(window->logo_box->image(), window->logo_scaled);
    EXPECT_EQ(window->logo_scaled->w(), 126);
    EXPECT_EQ(window->logo_scaled->h(), 126);

    // The layout of the basic view: each column closes up from the top.
    const int basic_order[] = {18, 0, 2, 5, 9, 14, 8, 12, 21};
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(Box(window->mode_buttons[basic_order[row]]),
                  (std::vector<int>{0, 21 * row, 480, 21}))
            << "mode row " << row;
    }
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(Box(window->strength_buttons[row]), (std::vector<int>{480, 21 * row, 480, 21}))
            << "strength row " << row;
    }
    EXPECT_EQ(Box(window->generate_button), (std::vector<int>{0, 483, 240, 63}));
    EXPECT_EQ(Box(window->password_output), (std::vector<int>{240, 483, 720, 63}));
    EXPECT_EQ(Box(window->logo_box), (std::vector<int>{0, 546, 240, 126}));
    EXPECT_EQ(Box(window->info_output), (std::vector<int>{240, 546, 480, 126}));
    EXPECT_EQ(Box(window->help_button), (std::vector<int>{720, 546, 240, 21}));
    EXPECT_EQ(Box(window->split_button), (std::vector<int>{720, 567, 240, 21}));
    EXPECT_EQ(Box(window->advanced_button), (std::vector<int>{720, 588, 240, 21}));
    Save_Png(window, "screenshot-basic.png");

    ASSERT_NE(help_dialog, nullptr);
    EXPECT_FALSE(help_dialog->visible());
    help_dialog->show();
    EXPECT_EQ(Shown_Help_Title(), "Help for Vyr Selvo");
    help_dialog->hide();
    window->hide();
}

TEST_F(Window_Test, Buttons_Carry_Their_Labels_In_Display_Order) {
    const char* const mode_labels[23] = {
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
    const int mode_order[23] = {18, 0,  3,  2, 1, 6,  5,  4,  9,  10, 11, 14,
                                15, 16, 17, 7, 8, 12, 13, 19, 20, 21, 22};
    const char* const strength_labels[8] = {
        "40 (low)",          "60 (medium/low)",     "80 (medium/high)", "100 (strong)",
        "120 (very strong)", "160 (even stronger)", "20 (really low)",  "30 (very low)",
    };
    const int strength_order[8] = {6, 7, 0, 1, 2, 3, 4, 5};

    ASSERT_EQ(window->mode_column->children(), 23);
    for (int position = 0; position < 23; ++position) {
        const int index = mode_order[position];
        EXPECT_EQ(window->mode_column->child(position), window->mode_buttons[index]) << position;
        EXPECT_STREQ(window->mode_buttons[index]->label(), mode_labels[index]);
        EXPECT_EQ(window->mode_buttons[index]->color(), FL_DARK1);
    }
    ASSERT_EQ(window->strength_column->children(), 8);
    for (int position = 0; position < 8; ++position) {
        const int index = strength_order[position];
        EXPECT_EQ(window->strength_column->child(position), window->strength_buttons[index]);
        EXPECT_STREQ(window->strength_buttons[index]->label(), strength_labels[index]);
        EXPECT_EQ(window->strength_buttons[index]->color(), FL_DARK1);
    }
    EXPECT_STREQ(window->generate_button->label(), "Generate password");
    EXPECT_STREQ(window->help_button->label(), "Help");
    EXPECT_STREQ(window->split_button->label(), "Split passwords");
    EXPECT_STREQ(window->advanced_button->label(), "Show advanced options");
    EXPECT_EQ(window->button_column->child(1), window->split_button);
    EXPECT_EQ(window->button_column->child(2), window->advanced_button);
    EXPECT_EQ(window->password_output->textfont(), FL_COURIER_BOLD);
    EXPECT_EQ(window->password_output->textsize(), 20);
    EXPECT_EQ(window->info_output->color(), FL_BACKGROUND_COLOR);
}

// The release text stands whole in its field, one line under the other, with
// no scrolling. The field draws a line every fl_height() pixels from the top
// of the inside of its frame and clips at that inside, so the eight lines
// need eight line heights of its height and each line less than its width.
TEST_F(Window_Test, Release_Text_Fits_Its_Field) {
    Show_And_Draw(window);
    const Fl_Multiline_Output* field = window->info_output;
    std::vector<std::string> lines;
    std::string text = field->value();
    for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1)) {
        lines.push_back(text.substr(0, end));
    }
    lines.push_back(text);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[7], "www.brannock.example");

    fl_font(field->textfont(), field->textsize());
    EXPECT_LE(8 * fl_height(), field->h() - Fl::box_dh(field->box()))
        << "a line takes " << fl_height() << " pixels at size " << field->textsize();
    for (const std::string& line : lines) {
        EXPECT_LT(fl_width(line.c_str()), field->w() - Fl::box_dw(field->box())) << line;
    }
}

// The side of the scaled logo is the smaller of the column unit and six rows.
TEST(Logo_Test, Scaled_Logo_Fits_The_Smaller_Unit) {
    My_Window* const before = main_window;
    auto* narrow = new My_Window(0, 0, 400, 700, "narrow");
    EXPECT_EQ(main_window, before);  // only create_window stores the window
    EXPECT_EQ(narrow->logo_scaled->w(), 100);
    EXPECT_EQ(narrow->logo_scaled->h(), 100);
    delete narrow;
}

TEST_F(Window_Test, Resize_Drops_Calls_That_Keep_The_Size) {
    window->resize(1, 20, Width, Height);
    EXPECT_EQ(Box(window), (std::vector<int>{0, 0, Width, Height}));
    window->resize(5, 6, Width, Height + 10);
    EXPECT_EQ(Box(window), (std::vector<int>{5, 6, Width, Height + 10}));
}

// The fixed-size rule follows the radio group as the toolkit leaves it: at
// a press both buttons read as set and the lower index wins.
TEST_F(Window_Test, Fixed_Size_Rule_Runs_At_Press_And_Release) {
    struct Case {
        int from, to;
        bool active_at_press, active_at_release;
    };
    const Case cases[] = {
        {18, 0, true, true},     // the lower index is variable from the press on
        {2, 12, true, false},    // the variable 2 wins at the press
        {14, 15, false, true},   // the fixed 14 wins at the press
        {12, 14, false, false},  // fixed to fixed
        {0, 5, true, true},      // variable to variable
        {12, 12, false, false},  // the button already set
        {5, 5, true, true},
    };
    Key({'a'}, FL_ALT);  // every mode button shown
    Show_And_Draw(window);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Select(c.from, 1);
        window->update_strength_buttons();
        Mouse(FL_PUSH, window->mode_buttons[c.to]);
        EXPECT_EQ(Strength_Active(), c.active_at_press);
        Mouse(FL_RELEASE, window->mode_buttons[c.to]);
        EXPECT_EQ(Strength_Active(), c.active_at_release);
        EXPECT_EQ(window->selected_mode(), c.to);
        EXPECT_EQ(window->selected_strength(), 1);
    }
}

TEST_F(Window_Test, Press_Dragged_Off_Keeps_The_Old_Mode) {
    Show_And_Draw(window);
    Mouse(FL_PUSH, window->mode_buttons[0]);
    EXPECT_TRUE(Strength_Active());
    // Into the strength column, well off the button.
    Mouse(FL_DRAG, window->mode_buttons[0], Width / 2);
    Mouse(FL_RELEASE, window->mode_buttons[0], Width / 2);
    EXPECT_FALSE(Strength_Active());
    EXPECT_EQ(window->selected_mode(), 18);
    EXPECT_EQ(window->mode_buttons[0]->value(), 0);
}

// Space on a focused mode button sets it without the rule.
TEST_F(Window_Test, Mode_Chosen_By_Keyboard_Leaves_Strength_Buttons) {
    Show_And_Draw(window);
    window->mode_buttons[0]->take_focus();
    Fl::e_keysym = ' ';
    Fl::e_state = 0;
    Fl::e_text = const_cast<char*>(" ");
    Fl::e_length = 1;
    Fl::handle(FL_KEYBOARD, window);
    EXPECT_EQ(window->selected_mode(), 0);
    EXPECT_FALSE(Strength_Active());
}

TEST_F(Window_Test, Strength_Click_Sets_Only_When_Active) {
    Show_And_Draw(window);
    Click(window->strength_buttons[2]);  // inactive under the simple password
    EXPECT_EQ(window->selected_strength(), 0);
    Click(window->mode_buttons[0]);
    Click(window->strength_buttons[2]);
    EXPECT_EQ(window->selected_strength(), 2);
    EXPECT_EQ(window->selected_mode(), 0);
}

// Switching off moves a selection that is about to be hidden to a basic
// button, hides the advanced widgets and says so once; switching on moves
// nothing. Each flip is a click on the switch.
TEST_F(Window_Test, Advanced_Switch_Moves_Hidden_Selections) {
    struct Case {
        int mode, strength;
        int moved_mode, moved_strength;
        bool active;
    };
    const Case cases[] = {
        {0, 1, 0, 1, true},     // basic: nothing moves, no notice
        {18, 3, 18, 3, false},  // basic
        {7, 2, 8, 2, true},    {0, 7, 0, 0, true},    {0, 6, 0, 0, true},    {20, 5, 21, 3, false},
        {0, 4, 0, 3, true},    {15, 0, 14, 0, false}, {17, 0, 14, 0, false}, {19, 0, 21, 0, false},
        {13, 0, 12, 0, false}, {16, 0, 14, 0, false}, {22, 0, 21, 0, false}, {1, 0, 2, 0, true},
        {3, 0, 2, 0, true},    {4, 0, 5, 0, true},    {6, 0, 5, 0, true},    {10, 0, 9, 0, true},
        {11, 0, 9, 0, true},   {12, 6, 12, 0, false},
    };
    Show_And_Draw(window);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", strength " << c.strength);
        {
            Notice_Watch watch;
            Click(window->advanced_button);
            EXPECT_TRUE(watch.messages.empty());
        }
        ASSERT_EQ(window->advanced_button->value(), 1);
        EXPECT_EQ(Shown_Modes().size(), 23u);
        EXPECT_EQ(Shown_Strengths().size(), 8u);
        EXPECT_TRUE(window->bits_output->visible());

        Select(c.mode, c.strength);
        // A stale state that the flip must put right.
        for (auto* button : window->strength_buttons) {
            if (c.active) {
                button->deactivate();
            } else {
                button->activate();
            }
        }
        Notice_Watch watch;
        Click(window->advanced_button);
        EXPECT_EQ(window->advanced_button->value(), 0);
        EXPECT_EQ(window->selected_mode(), c.moved_mode);
        EXPECT_EQ(window->selected_strength(), c.moved_strength);
        const bool moved = c.mode != c.moved_mode || c.strength != c.moved_strength;
        EXPECT_EQ(watch.messages,
                  moved ? std::vector<std::string>{Notice} : std::vector<std::string>{});
        EXPECT_EQ(Strength_Active(), c.active);
        EXPECT_EQ(Shown_Modes(), Basic_Modes);
        EXPECT_EQ(Shown_Strengths(), Basic_Strengths);
        EXPECT_FALSE(window->bits_output->visible());
    }
    // The views keep no memory: switching on again keeps the moved selection.
    Select(7, 6);
    window->advanced_button->value(1);
    window->apply_advanced_state();
    {
        Notice_Watch watch;
        Click(window->advanced_button);
    }
    Click(window->advanced_button);
    EXPECT_EQ(window->selected_mode(), 8);
    EXPECT_EQ(window->selected_strength(), 0);
}

// Passwords made in the basic view leave their entropy in the hidden field,
// which shows it when the switch goes on.
TEST_F(Window_Test, Entropy_Field_Is_Filled_While_Hidden) {
    Show_And_Draw(window);
    Click(window->advanced_button);
    EXPECT_STREQ(window->bits_output->value(), "");
    Click(window->advanced_button);
    Click(window->mode_buttons[0]);
    Click(window->strength_buttons[1]);
    Click(window->generate_button);
    EXPECT_TRUE(std::regex_match(window->password_output->value(), std::regex("[0-9]{19}")))
        << window->password_output->value();
    EXPECT_STREQ(window->bits_output->value(), "    63.117 bits");
    EXPECT_FALSE(window->bits_output->visible());
    Click(window->advanced_button);
    EXPECT_TRUE(window->bits_output->visible());
    EXPECT_STREQ(window->bits_output->value(), "    63.117 bits");
    Save_Png(window, "screenshot-advanced.png");
}

// What a key event may change, to tell which row of the map acted.
struct Window_State {
    std::string password, bits;
    int split, advanced, mode, strength, shown, help_shown;
    bool operator==(const Window_State&) const = default;
};

TEST_F(Window_Test, Key_Map_Rows_In_Order) {
    enum Effect { Nothing, Close, Generate, Split, Advanced, Help };
    struct Row {
        const char* name;
        std::initializer_list<int> held;  // the last is the key of the event
        int state;
        Effect effect;
    };
    const Row rows[] = {
        {"Ctrl+Q", {'q'}, FL_CTRL, Close},
        {"Ctrl+Shift+Q", {'q'}, FL_CTRL | FL_SHIFT, Close},
        {"Q", {'q'}, 0, Nothing},
        {"Alt+Q", {'q'}, FL_ALT, Nothing},
        {"Escape", {FL_Escape}, 0, Close},
        {"Shift+Escape", {FL_Escape}, FL_SHIFT, Close},
        {"G", {'g'}, 0, Generate},
        {"Ctrl+G", {'g'}, FL_CTRL, Generate},
        {"Alt+G", {'g'}, FL_ALT, Generate},
        {"Shift+G", {'g'}, FL_SHIFT, Generate},
        {"Right", {FL_Right}, 0, Generate},
        {"Shift+Right", {FL_Right}, FL_SHIFT, Generate},
        {"Alt+S", {'s'}, FL_ALT, Split},
        {"Ctrl+Alt+S", {'s'}, FL_ALT | FL_CTRL, Split},
        {"S", {'s'}, 0, Nothing},
        {"Alt+A", {'a'}, FL_ALT, Advanced},
        {"A", {'a'}, 0, Nothing},
        {"F1", {FL_F + 1}, 0, Help},
        {"Shift+F1", {FL_F + 1}, FL_SHIFT, Help},
        // The keys held are tested, not the key of the event.
        {"X while G is held", {'g', 'x'}, 0, Generate},
        {"Shift while G is held", {'g', FL_Shift_L}, FL_SHIFT, Generate},
        {"Escape while G is held", {'g', FL_Escape}, 0, Close},
        {"Alt+S while G is held", {'g', 's'}, FL_ALT, Generate},
        {"Alt+S while Right is held", {FL_Right, 's'}, FL_ALT, Generate},
        {"Ctrl+Q while Escape is held", {FL_Escape, 'q'}, FL_CTRL, Close},
        // Keys with no row.
        {"X", {'x'}, 0, Nothing},
        {"1", {'1'}, 0, Nothing},
        {"Enter", {FL_Enter}, 0, Nothing},
        {"Tab", {FL_Tab}, 0, Nothing},
        {"Left", {FL_Left}, 0, Nothing},
        {"F2", {FL_F + 2}, 0, Nothing},
        {"Alt+F4", {FL_F + 4}, FL_ALT, Nothing},
    };
    const auto state = [&] {
        return Window_State{window->password_output->value(),
                            window->bits_output->value(),
                            window->split_button->value(),
                            window->advanced_button->value(),
                            window->selected_mode(),
                            window->selected_strength(),
                            window->shown(),
                            help_dialog->visible()};
    };
    for (const int event : {FL_KEYBOARD, FL_SHORTCUT}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message()
                         << row.name << (event == FL_KEYBOARD ? "" : " as shortcut"));
            window->show();
            // Closing hides the help dialog too.
            if (row.effect == Close) {
                help_dialog->show();
            } else {
                help_dialog->hide();
            }
            window->password_output->value("");
            window->bits_output->value("");
            const Window_State before = state();
            Window_State expected = before;
            EXPECT_EQ(Key(row.held, row.state, event), 1);
            const Window_State after = state();
            switch (row.effect) {
                case Nothing:
                    break;
                case Close:
                    expected.shown = 0;
                    expected.help_shown = 0;
                    break;
                case Generate:
                    EXPECT_EQ(Latin1(after.password).size(), 10u) << after.password;
                    EXPECT_TRUE(
                        std::regex_match(after.bits, std::regex(" +[0-9]+\\.[0-9]{3} bits")));
                    EXPECT_EQ(after.bits.size(), 15u);
                    expected.password = after.password;
                    expected.bits = after.bits;
                    break;
                case Split:
                    expected.split = 1 - before.split;
                    break;
                case Advanced:
                    expected.advanced = 1 - before.advanced;
                    break;
                case Help:
                    expected.help_shown = 1;
                    break;
            }
            EXPECT_EQ(after, expected);
            if (row.effect == Advanced) {
                EXPECT_EQ(Shown_Modes().size(), 23u);
                Key({'a'}, FL_ALT, event);
                EXPECT_EQ(Shown_Modes(), Basic_Modes);
            }
            if (row.effect == Split) Key({'s'}, FL_ALT, event);
            EXPECT_EQ(window->split_button->value(), 0);
        }
    }
}

// Alt+A gives the click's result, notice included, and the key counts as
// used either way.
TEST_F(Window_Test, Alt_A_Applies_The_Advanced_Rule) {
    EXPECT_EQ(Key({'a'}, FL_ALT), 1);
    Select(20, 5);
    Notice_Watch watch;
    EXPECT_EQ(Key({'a'}, FL_ALT), 1);
    EXPECT_EQ(watch.messages, std::vector<std::string>{Notice});
    EXPECT_EQ(window->selected_mode(), 21);
    EXPECT_EQ(window->selected_strength(), 3);
    EXPECT_FALSE(Strength_Active());
    EXPECT_EQ(Shown_Modes(), Basic_Modes);
}

TEST_F(Window_Test, Other_Events_Go_To_The_Toolkit) {
    EXPECT_EQ(window->handle(FL_FOCUS), 1);
    Fl::e_keysym = 'g';
    EXPECT_EQ(window->handle(FL_KEYUP), 0);
    EXPECT_STREQ(window->password_output->value(), "");
}

TEST_F(Window_Test, Generate_Reads_Split_Mode_And_Strength) {
    Show_And_Draw(window);
    Click(window->generate_button);
    EXPECT_TRUE(std::regex_match(Latin1(window->password_output->value()),
                                 std::regex("[A-Za-z2-9+=/@!$%&*?<>\xA3]{10}")))
        << window->password_output->value();
    Key({'s'}, FL_ALT);
    Click(window->generate_button);
    EXPECT_TRUE(std::regex_match(Latin1(window->password_output->value()),
                                 std::regex("[^-]{4}-[^-]{2}-[^-]{4}")))
        << window->password_output->value();
    Click(window->mode_buttons[0]);
    Click(window->strength_buttons[1]);
    Click(window->generate_button);
    EXPECT_TRUE(
        std::regex_match(window->password_output->value(), std::regex("([0-9]{3,4}-)+[0-9]{3,4}")))
        << window->password_output->value();
}

// A pound sign in a password reaches the field as UTF-8, so it is copied as
// it is shown; the field shows one glyph per password byte.
TEST_F(Window_Test, Password_Field_Holds_UTF8) {
    Key({'a'}, FL_ALT);
    Select(4, 5);  // all letters, digits and symbols; 160 bits: 26 characters
    bool pound_seen = false;
    for (int attempt = 0; attempt < 200 && !pound_seen; ++attempt) {
        Key({'g'}, 0);
        const std::string value = window->password_output->value();
        ASSERT_NE(fl_utf8test(value.c_str(), static_cast<unsigned>(value.size())), 0) << value;
        ASSERT_EQ(fl_utf_nb_char(reinterpret_cast<const unsigned char*>(value.c_str()),
                                 static_cast<int>(value.size())),
                  26)
            << value;
        pound_seen = value.find("\xC2\xA3") != std::string::npos;
    }
    // A password of 26 characters holds the pound sign with probability
    // 1 - (74/75)^26 > 0.29, so 200 passwords all without it is below 1e-29.
    EXPECT_TRUE(pound_seen);
}

TEST_F(Window_Test, Help_Button_And_F1_Show_The_One_Dialog) {
    Show_And_Draw(window);
    Fl_Help_Dialog* const dialog = help_dialog;
    Click(window->help_button);
    EXPECT_TRUE(help_dialog->visible());
    EXPECT_EQ(Shown_Help_Title(), "Help for Vyr Selvo");
    Key({FL_F + 1}, 0);
    EXPECT_TRUE(help_dialog->visible());
    EXPECT_EQ(help_dialog, dialog);
}

// The close box hides both windows, as Escape and Ctrl+Q do.
TEST_F(Window_Test, Close_Request_Hides_Both_Windows) {
    window->show();
    help_dialog->show();
    EXPECT_EQ(window->callback(), cb_close);
    window->do_callback();
    EXPECT_FALSE(window->shown());
    EXPECT_FALSE(help_dialog->visible());
}

}  // namespace
