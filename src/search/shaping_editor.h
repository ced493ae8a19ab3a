#pragma once
// The search field's as-you-type shaping, apart from any widget: the field
// holds glyph codes of the body font in visual order (the first byte is the
// leftmost glyph), and every key is turned into the right joined form of a
// letter, with its two neighbours re-formed and lam and alef joined into one
// ligature. The field itself takes no characters from the system: the
// dialog hands each key to this editor and writes back what it returns.
//
// Positions: the caret b splits the text into left (bytes before b) and
// right (from b on). The text reads right to left, so the first byte of
// right is the glyph before the caret in reading order (the predecessor P of
// a glyph typed there) and the last byte of left the one after it (its
// successor S). A typed glyph goes in at the caret and the caret stays,
// ending up left of it, ready for the next letter of the word.

#include "search/shaping_tables.h"

#include <string>

namespace search {

// What the editor reads and writes of the field: its bytes, the caret (the
// selection's start) and the selection's length.
struct FieldState {
    std::string text;
    int caret = 0;
    int selection = 0;
};

// The virtual key codes the key-down handler acts on.
enum VirtualKey {
    kVkBackspace = 8,
    kVkEnd = 35,
    kVkHome = 36,
    kVkLeft = 37,
    kVkRight = 39,
    kVkDelete = 46,
};

// The character codes of the keys that re-insert half of a removed
// ligature: lam, and the alef of each ligature.
inline constexpr int kLamKey = 103;
inline constexpr int kAlefKey = 104;
inline constexpr int kAlefMaddaKey = 78;
inline constexpr int kAlefHamzaAboveKey = 72;
inline constexpr int kAlefHamzaBelowKey = 89;

class ShapingEditor {
public:
    explicit ShapingEditor(ShapingTables tables);

    // A key went down (before the field acts on it). Returns whether the key
    // is cancelled: End, Home, Left and Right move the caret, Delete removes
    // the glyph after the caret in reading order; Backspace only becomes the
    // pending key and goes on, to arrive as character code 8.
    bool keyDown(int virtualKey, FieldState& field);

    // A character arrived (its code always cancelled: the field never
    // inserts it itself). Removes what the pending key asks for, inserts the
    // glyph of a typed key, re-forms the neighbours, joins lam and alef, and
    // writes the text back with the selection collapsed to the caret.
    void keyPress(int charCode, FieldState& field);

    // 0, or the Backspace (8) or Delete (46) whose removal the next key
    // press performs.
    int pendingKey() const { return pending_; }

    const ShapingTables& tables() const { return tables_; }

private:
    ShapingTables tables_;
    int pending_ = 0;
};

}  // namespace search
