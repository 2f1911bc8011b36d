// Kit text edit: focus, the typing field's keys, commit and cancel, and what the listener hears.
#include "KitTestViews.h"

#include "platform/guikit/FontDesc.h"
#include "platform/guikit/LineEditor.h"
#include "platform/guikit/TextEdit.h"

#include <gtest/gtest.h>

namespace Kelvorn::guikit::test {
namespace {

Key virtualKey(VirtualKey k)
{
    // Only the virtual key is set; the character keeps the Key default. The same holds the other
    // way round in character() below.
    Key key;
    key.virt = k;
    return key;
}

Key character(unsigned char c)
{
    Key key;
    key.character = c;
    return key;
}

TEST(LineEditor, KeysEditTextAndCaret)
{
    struct Case {
        const char* name;
        std::vector<Key> keys;
        const char* text;
        size_t caret;
    };
    // Every case starts from "123" with the caret at its end. For example "left, insert" moves the
    // caret from 3 to 2, inserts x there to give "12x3", and leaves the caret at 3.
    const Case cases[] = {
        {"typing appends", {character('4'), character('5')}, "12345", 5},
        {"backspace at end", {virtualKey(VirtualKey::Backspace)}, "12", 2},
        {"home then delete", {virtualKey(VirtualKey::Home), virtualKey(VirtualKey::Delete)}, "23", 0},
        {"left, insert", {virtualKey(VirtualKey::Left), character('x')}, "12x3", 3},
        {"right at end stays", {virtualKey(VirtualKey::Right)}, "123", 3},
        {"end after home", {virtualKey(VirtualKey::Home), virtualKey(VirtualKey::End), character('!')}, "123!", 4},
        {"latin-1 printable", {character(0xE9)}, "123\xE9", 4},
        {"control characters ignored", {character('\n'), character(0x7F), character(0x85)}, "123", 3},
        {"backspace at start", {virtualKey(VirtualKey::Home), virtualKey(VirtualKey::Backspace)}, "123", 0},
    };
    for (const Case& c : cases) {
        LineEditor editor("123");
        for (const Key& k : c.keys)
            EXPECT_EQ(editor.handleKey(k), LineEditor::Outcome::Continue) << c.name;
        EXPECT_EQ(editor.text(), c.text) << c.name;
        EXPECT_EQ(editor.caret(), c.caret) << c.name;
    }
    LineEditor editor("123");
    editor.handleKey(character('9'));
    // Escape undoes the typed '9' and returns the text to "123".
    EXPECT_EQ(editor.handleKey(virtualKey(VirtualKey::Escape)), LineEditor::Outcome::Cancel);
    EXPECT_EQ(editor.text(), "123");
    // After a Cancel the editor still takes keys, and Tab commits just as Enter does.
    EXPECT_EQ(editor.handleKey(virtualKey(VirtualKey::Tab)), LineEditor::Outcome::Commit);
    EXPECT_EQ(editor.handleKey(virtualKey(VirtualKey::Enter)), LineEditor::Outcome::Commit);
}

TEST(LineEditor, TextIsBoundedTo255Characters)
{
    LineEditor editor(std::string(300, 'a'));
    // The 300 characters given to the constructor are cut to kMaxLength.
    EXPECT_EQ(editor.text().size(), LineEditor::kMaxLength);
    editor.handleKey(character('b'));
    // Once the text is at full length, a typed character is dropped.
    EXPECT_EQ(editor.text().size(), LineEditor::kMaxLength);
}

struct Listener : ControlListener {
    std::vector<std::string> calls;
    std::string textSeen;
    void valueChanged(Control* c) override
    {
        calls.push_back("value");
        // The listener reads the text inside valueChanged, which shows that the new text is
        // already set when the value is reported.
        textSeen = static_cast<TextLabel*>(c)->getText();
    }
    void controlBeginEdit(Control*) override { calls.push_back("begin"); }
    void controlEndEdit(Control*) override { calls.push_back("end"); }
};

class TextEditing : public ::testing::Test {
protected:
    TextEditing()
    {
        // The edit spans x 10..110 and y 10..30, and its starting text is "12".
        edit = new TextEdit({10, 10, 110, 30}, &listener, 7, "12");
        auto* font = new FontDesc("Arial", 12);
        edit->setFont(font);
        font->forget();
        h.frame->addView(edit);
    }

    Listener listener;
    HeadlessHarness h;
    TextEdit* edit;
};

TEST_F(TextEditing, ClickFocusesTypingCommitsOnEnterInsideAnEditBracket)
{
    // Point (20, 20) lies inside the edit.
    h.platform->click(20, 20);
    ASSERT_EQ(h.frame->getFocusView(), edit);
    EXPECT_TRUE(edit->isTyping());
    EXPECT_TRUE(h.platform->hasKeyboardFocus());
    h.platform->typeText("34");
    EXPECT_EQ(edit->getText(), "12"); // the view keeps its text until the commit
    h.platform->key(virtualKey(VirtualKey::Enter));
    EXPECT_EQ(edit->getText(), "1234");
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "end"}));
    EXPECT_EQ(listener.textSeen, "1234");
    // The commit also clears the frame's focus view.
    EXPECT_EQ(h.frame->getFocusView(), nullptr);
}

TEST_F(TextEditing, EscapeRestoresTheOriginalTextAndCommitsIt)
{
    // The focus is given directly here, without a click, and typing starts all the same.
    h.frame->setFocusView(edit);
    h.platform->typeText("99");
    h.platform->key(virtualKey(VirtualKey::Escape));
    EXPECT_EQ(edit->getText(), "12");
    // Escape still reports a value to the listener, with the restored text "12".
    EXPECT_EQ(listener.textSeen, "12");
    EXPECT_FALSE(edit->isTyping());
}

TEST_F(TextEditing, ClickElsewhereCommitsAndDoubleClickStyleNeedsADoubleClick)
{
    h.frame->setFocusView(edit);
    h.platform->typeText("5");
    // Point (150, 80) lies outside the edit, so this click ends typing and commits "125".
    h.platform->click(150, 80);
    EXPECT_EQ(edit->getText(), "125");
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"begin", "value", "end"}));

    edit->setStyle(kDoubleClickStyle);
    // The pause keeps the click at 713 from pairing with the earlier click; under
    // kDoubleClickStyle that single click does not focus the edit.
    h.platform->advanceTime(1000);
    h.platform->click(20, 20);
    EXPECT_EQ(h.frame->getFocusView(), nullptr);
    h.platform->advanceTime(100);
    // The second click comes 100 ms after the first at the same point, so it is a double click and
    // it focuses the edit.
    h.platform->click(20, 20);
    EXPECT_EQ(h.frame->getFocusView(), edit);
}

TEST_F(TextEditing, TheFieldIsDrawnAboveEveryViewInItsOwnColours)
{
    EventLog log;
    // The cover is added after the edit, so it is drawn on top with the default red fill.
    h.frame->addView(new RecordingView({0, 0, 200, 100}, "cover", log)); // covers the text edit
    edit->setBackColor({40, 40, 40, 255});
    h.frame->setFocusView(edit);
    h.frame->idle();
    EXPECT_EQ(h.pixel(105, 12), argb({40, 40, 40, 255}));         // the field beside the text: the back colour
    EXPECT_EQ(h.pixel(57, 14), argb(TextEdit::kFieldBackground)); // behind the centred "12": light blue
    h.platform->key(virtualKey(VirtualKey::Enter));
    h.frame->idle();
    // Once committed, the field is no longer drawn, and the cover's red shows at that pixel.
    EXPECT_EQ(h.pixel(105, 12), argb({200, 0, 0, 255}));
}

TEST(TextLabelStyle, TheLockedBitKeepsItsStateAndTextsAreBounded)
{
    auto* label = new TextLabel({0, 0, 10, 10});
    label->setStyle(kLockedStyleBit | kNoTextStyle);
    // Passing kLockedStyleBit with the new style does not change the locked bit, so only
    // kNoTextStyle comes back.
    EXPECT_EQ(label->getStyle(), kNoTextStyle);
    label->setText(std::string(400, 'x').c_str());
    // Text longer than kMaxTextLength is cut to that length.
    EXPECT_EQ(label->getText().size(), TextLabel::kMaxTextLength);
    label->setText(nullptr);
    // A null text is stored as an empty string.
    EXPECT_EQ(label->getText(), "");
    label->forget();
}

} // namespace
} // namespace Kelvorn::guikit::test
