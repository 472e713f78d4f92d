/*
 * Parses the help page string into a tree of element and text nodes and checks the page against
 * fixed expectations: encoding, element order and counts, headings, both lists, quoted terms,
 * character references and the closing paragraphs. Parse builds the tree with a stack of open
 * elements, and Text_Of, Squeeze, Elements_Of and Count_Elements read it back. The Help_Page
 * fixture parses again in SetUp for each test and keeps the top-level elements in top, which
 * Paragraph_After searches by heading. The Help_Page_Text test reads the raw bytes and does no
 * parse.
 */
#include "help_html.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The page uses only bare tags (no attributes, comments or declarations), so a
// tree of elements and text nodes is enough to read it; anything else in it is
// a failure of the parse.
struct Node {
    std::string name;  // empty for a text node
    std::string text;  // a text node's bytes, character references unexpanded
    std::vector<Node> children;
};

// Walks the page once, alternating between text runs and tags. open is a stack with the unnamed
// root at the bottom, and its top receives new children. Each pointer on the stack refers to a
// node inside its parent's children vector, and only the top node's vector grows, so a push never
// moves a node still on the stack. Throws runtime_error on an unclosed tag, a tag that is not
// bare, a misplaced end tag or an element left open.
Node Parse(const std::string& page) {
    Node root;
    std::vector<Node*> open{&root};
    std::size_t at = 0;
    while (at < page.size()) {
        if (page[at] != '<') {
            const std::size_t end = page.find('<', at);
            // A text run ends at the next '<' or at the end of the page.
            const std::size_t stop = end == std::string::npos ? page.size() : end;
            open.back()->children.push_back(Node{"", page.substr(at, stop - at), {}});
            at = stop;
            continue;
        }
        const std::size_t close = page.find('>', at);
        if (close == std::string::npos) throw std::runtime_error("unclosed tag");
        std::string tag = page.substr(at + 1, close - at - 1);
        at = close + 1;
        // An optional slash, a lowercase letter, then lowercase letters or digits: h1 passes, but
        // attributes, comments, declarations and uppercase names throw.
        if (!std::regex_match(tag, std::regex("/?[a-z][a-z0-9]*"))) {
            throw std::runtime_error("not a bare tag: <" + tag + ">");
        }
        if (tag[0] == '/') {
            // An end tag must close the innermost open element. With only the root on the stack,
            // there is nothing to close.
            if (open.size() == 1 || open.back()->name != tag.substr(1)) {
                throw std::runtime_error("misplaced end tag: <" + tag + ">");
            }
            open.pop_back();
        } else {
            open.back()->children.push_back(Node{tag, "", {}});
            open.push_back(&open.back()->children.back());
        }
    }
    // An element still open at the end leaves more than the root on the stack.
    if (open.size() != 1) throw std::runtime_error("unclosed element: " + open.back()->name);
    return root;
}

// Concatenates text depth first. Element nodes hold empty text, so only text nodes add bytes: a p
// holding text "a", a tt holding "b", then text "c" yields "abc".
std::string Text_Of(const Node& node) {
    std::string text = node.text;
    for (const Node& child : node.children) text += Text_Of(child);
    return text;
}

// Line breaks and indentation in the source do not reach the reader: runs of
// blanks and line feeds read as one blank.
std::string Squeeze(const std::string& text) {
    // A leading blank is dropped while out is still empty, each inner run becomes one blank, and a
    // trailing blank is removed. Two blanks, a, blank, line feed, blank, b, line feed gives "a b".
    // Tabs are not treated as blanks.
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank) {
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

bool Is_Blank(const std::string& text) {
    return Squeeze(text).empty();
}

std::vector<const Node*> Elements_Of(const Node& node) {
    std::vector<const Node*> elements;
    for (const Node& child : node.children) {
        if (!child.name.empty()) {
            elements.push_back(&child);
        } else {
            // A non-fatal check, so stray text is reported and the elements are still returned.
            EXPECT_TRUE(Is_Blank(child.text)) << "text outside the elements: " << child.text;
        }
    }
    return elements;
}

// Counts every named descendant but not the node passed in, so calling it on root counts head and
// everything below.
void Count_Elements(const Node& node, std::map<std::string, int>& counts) {
    for (const Node& child : node.children) {
        if (child.name.empty()) continue;
        ++counts[child.name];
        Count_Elements(child, counts);
    }
}

// Counts non-overlapping matches by resuming after each one: "aaaa" holds "aa" twice.
int Count_Of(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// The raw page with character references unexpanded; every test reads this copy.
const std::string Page = help_html;
const std::string Open_Quote = "\u201C";
const std::string Close_Quote = "\u201D";

class Help_Page : public testing::Test {
  protected:
    void SetUp() override {
        root = Parse(Page);
        top = Elements_Of(root);
        // gtest skips the test body after a fatal failure in SetUp, so the tests can index top up
        // to its 19 entries.
        ASSERT_EQ(top.size(), 19u);
    }

    // The paragraph that directly follows the heading with this text.
    const Node& Paragraph_After(const std::string& heading, int offset = 1) const {
        // Finds the first h2 whose unsqueezed text matches exactly, then steps offset entries
        // further. at() throws out_of_range if that runs past the last element.
        for (std::size_t i = 0; i < top.size(); ++i) {
            if (top[i]->name == "h2" && Text_Of(*top[i]) == heading) {
                return *top.at(i + static_cast<std::size_t>(offset));
            }
        }
        throw std::runtime_error("no heading " + heading);
    }

    Node root;
    std::vector<const Node*> top;
};

TEST(Help_Page_Text, Utf8_Without_Bom_Tab_Or_Carriage_Return) {
    ASSERT_FALSE(Page.empty());
    // The page must not begin with the three bytes of a UTF-8 byte order mark.
    EXPECT_NE(Page.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(Page.find('\t'), std::string::npos);
    EXPECT_EQ(Page.find('\r'), std::string::npos);
    EXPECT_EQ(Page.back(), '\n');

    // Outside ASCII the page holds only the em dash and the curly double
    // quotation marks, in well-formed UTF-8; the marks open and close in turn.
    std::map<char32_t, int> counts;
    bool quote_open = false;
    for (std::size_t at = 0; at < Page.size();) {
        const auto lead = static_cast<unsigned char>(Page[at]);
        if (lead < 0x80) {
            ++at;
            continue;
        }
        // All three allowed characters encode as three bytes with lead 0xE2, so any other lead
        // byte fails.
        ASSERT_EQ(lead, 0xE2) << "at byte " << at;
        // Both continuation bytes must lie inside the page before they are read.
        ASSERT_LE(at + 3, Page.size());
        const auto second = static_cast<unsigned char>(Page[at + 1]);
        const auto third = static_cast<unsigned char>(Page[at + 2]);
        ASSERT_EQ(second & 0xC0, 0x80);
        ASSERT_EQ(third & 0xC0, 0x80);
        // Takes four bits from the lead byte and six from each continuation byte: E2 80 94 gives
        // 0x2000 | 0 | 0x14, the em dash U+2014.
        const char32_t code = (char32_t{lead} & 0x0F) << 12 | (char32_t{second} & 0x3F) << 6 |
                              (char32_t{third} & 0x3F);
        ++counts[code];
        if (code == U'\u201C') {
            EXPECT_FALSE(quote_open) << "at byte " << at;
            quote_open = true;
        } else if (code == U'\u201D') {
            EXPECT_TRUE(quote_open) << "at byte " << at;
            quote_open = false;
        }
        at += 3;
    }
    // One em dash, and 21 opening marks matched by 21 closing ones.
    const std::map<char32_t, int> expected{{U'\u2014', 1}, {U'\u201C', 21}, {U'\u201D', 21}};
    EXPECT_EQ(counts, expected);
    EXPECT_FALSE(quote_open);
}

TEST_F(Help_Page, Opens_With_The_Head_And_Its_Title) {
    // rfind from position 0 returns 0 only when the page begins with this string.
    EXPECT_EQ(Page.rfind("<head><title>Help for Vyr Selvo</title></head>\n", 0), 0u);
    const std::vector<const Node*> head = Elements_Of(*top[0]);
    ASSERT_EQ(head.size(), 1u);
    EXPECT_EQ(head[0]->name, "title");
    // The dialog takes its label from the title literally, up to the next "<".
    ASSERT_EQ(head[0]->children.size(), 1u);
    EXPECT_EQ(head[0]->children[0].text, "Help for Vyr Selvo");
}

TEST_F(Help_Page, Elements_In_Their_Order_And_Number) {
    std::vector<std::string> names;
    for (const Node* element : top) names.push_back(element->name);
    // Nineteen names, agreeing with the size SetUp asserts.
    const std::vector<std::string> expected{"head", "h1", "p",  "p", "h2", "p", "p",  "p", "p", "p",
                                            "p",    "p",  "h2", "p", "h2", "p", "h2", "p", "p"};
    EXPECT_EQ(names, expected);

    std::map<std::string, int> counts;
    Count_Elements(root, counts);
    // Counted over the whole tree, so list items and the tt nested in paragraphs are included.
    const std::map<std::string, int> expected_counts{{"head", 1}, {"title", 1}, {"h1", 1},
                                                     {"h2", 4},   {"p", 13},    {"ul", 2},
                                                     {"li", 8},   {"tt", 1}};
    EXPECT_EQ(counts, expected_counts);
}

TEST_F(Help_Page, Headings) {
    std::vector<std::string> headings;
    for (const Node* element : top) {
        if (element->name == "h1" || element->name == "h2") headings.push_back(Text_Of(*element));
    }
    const std::vector<std::string> expected{"Vyr Selvo \u2014 a password generator", "Normal usage",
                                            "Shortcut keys", "Advanced options",
                                            "Bugs and further help"};
    EXPECT_EQ(headings, expected);
}

TEST_F(Help_Page, Shortcut_Keys_List_Stands_Inside_Its_Paragraph) {
    const Node& paragraph = Paragraph_After("Shortcut keys");
    ASSERT_EQ(paragraph.name, "p");
    ASSERT_GE(paragraph.children.size(), 2u);
    EXPECT_EQ(Squeeze(paragraph.children[0].text), "As well as clicking on the window");
    const Node& list = paragraph.children[1];
    ASSERT_EQ(list.name, "ul");
    // Anything after the list inside the paragraph must be blank.
    for (std::size_t i = 2; i < paragraph.children.size(); ++i) {
        EXPECT_TRUE(Is_Blank(Text_Of(paragraph.children[i])));
    }

    std::vector<std::string> items;
    for (const Node* item : Elements_Of(list)) {
        EXPECT_EQ(item->name, "li");
        items.push_back(Squeeze(Text_Of(*item)));
    }
    const std::vector<std::string> expected{
        "\u201CG\u201D and \u201Cright-arrow\u201D will generate a password;",
        "\u201Calt-S\u201D toggles the \u201Csplit passwords\u201D option;",
        "\u201Calt-A\u201D toggles the \u201Cadvanced\u201D option;",
        "\u201CF1\u201D shows this help dialog; and",
        "\u201CEscape\u201D, \u201Cctrl-Q\u201D and \u201Calt-F4\u201D will quit.",
    };
    EXPECT_EQ(items, expected);
    // The first item goes on to the next line of the page after its "and".
    const std::string first = Text_Of(*Elements_Of(list).at(0));
    // Keeps the text up to and including the first line feed. With no line feed, npos + 1 wraps to
    // 0 and the empty result fails.
    EXPECT_EQ(first.substr(0, first.find('\n') + 1), "\u201CG\u201D and\n");
}

TEST_F(Help_Page, Advanced_Options_List_Then_Closing_Sentence) {
    const Node& paragraph = Paragraph_After("Advanced options");
    ASSERT_EQ(paragraph.name, "p");
    ASSERT_EQ(paragraph.children.size(), 3u);
    EXPECT_EQ(Squeeze(paragraph.children[0].text),
              "If you press the \u201CShow advanced options button\u201D");
    const Node& list = paragraph.children[1];
    ASSERT_EQ(list.name, "ul");
    std::vector<std::string> items;
    for (const Node* item : Elements_Of(list)) {
        EXPECT_EQ(item->name, "li");
        items.push_back(Squeeze(Text_Of(*item)));
    }
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NE(items[0].find("letters and digits"), std::string::npos);
    EXPECT_NE(items[1].find("strength (entropy)"), std::string::npos);
    EXPECT_NE(items[2].find("lower right corner"), std::string::npos);
    EXPECT_EQ(Squeeze(paragraph.children[2].text),
              "Most users won't need nor care about these extra options.");
}

TEST_F(Help_Page, Quoted_Terms_In_Order) {
    std::vector<std::string> terms;
    // Steps one byte past each opening mark to find the next one. Because the marks alternate,
    // each opening mark pairs with the closing mark after it. Squeeze joins terms split across
    // lines, and &amp; stays unexpanded because the page is read raw.
    for (std::size_t at = Page.find(Open_Quote); at != std::string::npos;
         at = Page.find(Open_Quote, at + 1)) {
        const std::size_t start = at + Open_Quote.size();
        const std::size_t end = Page.find(Close_Quote, start);
        ASSERT_NE(end, std::string::npos);
        terms.push_back(Squeeze(Page.substr(start, end - start)));
    }
    const std::vector<std::string> expected{"Calvaro",
                                            "strength",
                                            "entropy",
                                            "some letters &amp; digits",
                                            "drunk walk",
                                            "diceware",
                                            "CVC",
                                            "strength",
                                            "Generate password",
                                            "Split passwords",
                                            "G",
                                            "right-arrow",
                                            "alt-S",
                                            "split passwords",
                                            "alt-A",
                                            "advanced",
                                            "F1",
                                            "Escape",
                                            "ctrl-Q",
                                            "alt-F4",
                                            "Show advanced options button"};
    EXPECT_EQ(terms, expected);
}

TEST_F(Help_Page, Character_References_Hold_Their_Neighbours_Together) {
    // Six ampersands, five in &nbsp; and one in &amp;, leave room for no other reference.
    EXPECT_EQ(Count_Of(Page, "&"), 6);
    EXPECT_EQ(Count_Of(Page, "&nbsp;"), 5);
    EXPECT_EQ(Count_Of(Page, "&amp;"), 1);
    // Each of the five non-breaking spaces sits at one of these five places.
    for (const char* place : {"80&nbsp;bits", "7776&nbsp;words", "23,000&nbsp;words",
                              "example:&nbsp;1", "and&nbsp;I"}) {
        EXPECT_EQ(Count_Of(Page, place), 1) << place;
    }
    // The ampersand belongs to the quoted option name.
    EXPECT_EQ(Count_Of(Squeeze(Page), "\u201Csome letters &amp; digits\u201D"), 1);
}

TEST_F(Help_Page, Introduction_Names_The_Maker_And_The_Suite) {
    // Index 2 is the first p, after head and h1.
    const std::string intro = Squeeze(Text_Of(*top[2]));
    EXPECT_NE(intro.find("Brannock"), std::string::npos);
    EXPECT_NE(intro.find("\u201CCalvaro\u201D"), std::string::npos);
    EXPECT_NE(intro.find("passphrase"), std::string::npos);
}

TEST_F(Help_Page, Contact_Address_Under_A_Reserved_Domain_Given_Once) {
    const Node& first = Paragraph_After("Bugs and further help");
    const Node* address = nullptr;
    for (const Node& child : first.children) {
        // Keeps the last tt among the paragraph's direct children; the whole page holds one tt.
        if (child.name == "tt") address = &child;
    }
    ASSERT_NE(address, nullptr);
    // ".example" is reserved for examples, so the program names no real site.
    EXPECT_TRUE(std::regex_match(Text_Of(*address), std::regex("[a-z]+@[a-z]+\\.example")))
        << Text_Of(*address);
    // A single @ on the page means the address appears nowhere else.
    EXPECT_EQ(Count_Of(Page, "@"), 1);
    const Node& second = Paragraph_After("Bugs and further help", 2);
    EXPECT_EQ(second.name, "p");
    // Compared by address: the paragraph after the first must be the page's last top-level
    // element.
    EXPECT_EQ(&second, top.back());
}

}  // namespace
