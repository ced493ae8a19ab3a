#include "search/shaping_editor.h"

#include "search/glyph_classes.h"

#include <algorithm>
#include <optional>

namespace search {

namespace {

// One neighbour of the edit: its byte in the text and how it was classified.
struct Neighbour {
    char* byte = nullptr;
    Classified glyph;

    bool present() const { return byte != nullptr; }
    void become(Form form) {
        if (byte) *byte = static_cast<char>(convert(glyph, form));
    }
};

Neighbour predecessor(std::string& right) {
    if (right.empty()) return {};
    return {&right.front(), classifyPredecessor(static_cast<std::uint8_t>(right.front()))};
}

Neighbour successor(std::string& left) {
    if (left.empty()) return {};
    return {&left.back(), classifySuccessor(static_cast<std::uint8_t>(left.back()))};
}

// A four-form letter joins the glyph after it in reading order.
bool joinsForward(const Neighbour& p) { return p.present() && inClass(GlyphClass::A, p.glyph.code); }
// Four-form and two-form letters and the ligatures join the glyph before them.
bool joinsBackward(const Neighbour& s) {
    if (!s.present()) return false;
    const std::uint8_t c = s.glyph.code;
    return inClass(GlyphClass::A, c) || inClass(GlyphClass::B, c) || inClass(GlyphClass::J, c);
}

// A form that already has, or already lacks, the join stays as it is.
void gainForward(Neighbour& p) {
    if (p.glyph.form == Form::Final) p.become(Form::Medial);
    else if (p.glyph.form == Form::Isolated) p.become(Form::Initial);
}

void loseForward(Neighbour& p) {
    if (p.glyph.form == Form::Initial) p.become(Form::Isolated);
    else if (p.glyph.form == Form::Medial) p.become(Form::Final);
}

void gainBackward(Neighbour& s) {
    switch (s.glyph.form) {
    case Form::Initial: s.become(Form::Medial); break;
    case Form::Isolated: s.become(Form::Final); break;
    case Form::TwoFormIsolated: s.become(Form::TwoFormFinal); break;
    case Form::LigatureIsolated: s.become(Form::LigatureFinal); break;
    default: break;
    }
}

void loseBackward(Neighbour& s) {
    switch (s.glyph.form) {
    case Form::Medial: s.become(Form::Initial); break;
    case Form::Final: s.become(Form::Isolated); break;
    case Form::TwoFormFinal: s.become(Form::TwoFormIsolated); break;
    case Form::LigatureFinal: s.become(Form::LigatureIsolated); break;
    default: break;
    }
}

// The new glyph X at the caret, in the form its neighbours call for; the
// neighbours take or drop their join towards it.
std::uint8_t insertForm(const std::vector<std::uint8_t>& forms, std::string& left, std::string& right) {
    Neighbour p = predecessor(right);
    Neighbour s = successor(left);
    const bool pJoins = joinsForward(p);
    const bool sJoins = joinsBackward(s);
    switch (forms.size()) {
    case 4: {  // initial, medial, final, isolated
        if (pJoins) gainForward(p);
        if (sJoins) gainBackward(s);
        if (pJoins) return sJoins ? forms[1] : forms[2];
        return sJoins ? forms[0] : forms[3];
    }
    case 2:  // final, isolated; nothing joins it from the far side
        if (pJoins) gainForward(p);
        loseBackward(s);
        return pJoins ? forms[0] : forms[1];
    default:  // joins nothing
        loseForward(p);
        loseBackward(s);
        return forms[0];
    }
}

// After a removal the two glyphs on either side come together.
void closeGap(std::string& left, std::string& right) {
    Neighbour p = predecessor(right);
    Neighbour s = successor(left);
    if (p.present() && s.present() && joinsForward(p) && joinsBackward(s)) {
        gainForward(p);
        gainBackward(s);
        return;
    }
    loseForward(p);
    loseBackward(s);
}

// The first pair of the table that occurs, at its first occurrence; one
// replacement a key.
void joinLigature(std::string& text) {
    for (const LigaturePair& pair : ligatureTable()) {
        const char two[] = {static_cast<char>(pair.alef), static_cast<char>(pair.lam)};
        const auto at = text.find(std::string_view(two, 2));
        if (at == std::string::npos) continue;
        text.replace(at, 2, 1, static_cast<char>(pair.ligature));
        return;
    }
}

bool isLigature(std::uint8_t c) { return c >= 136 && c <= 143; }

// The key that re-inserts the half of a ligature that was not meant to go:
// after Backspace its alef went with it, so the lam comes back; after
// Delete, the alef of that ligature.
int reinsertKey(int removedBy, std::uint8_t ligature) {
    if (removedBy == kVkBackspace) return kLamKey;
    switch (ligature) {
    case 136: case 137: return kAlefKey;
    case 138: case 139: return kAlefMaddaKey;
    case 140: case 141: return kAlefHamzaAboveKey;
    default: return kAlefHamzaBelowKey;
    }
}

}  // namespace

ShapingEditor::ShapingEditor(ShapingTables tables) : tables_(std::move(tables)) {}

bool ShapingEditor::keyDown(int virtualKey, FieldState& field) {
    const int size = static_cast<int>(field.text.size());
    const int caret = std::clamp(field.caret, 0, size);
    auto moveTo = [&](int to) {
        field.caret = to;
        field.selection = 0;
        return true;
    };
    switch (virtualKey) {
    // End and Home go to the reading end (left) and start (right).
    case kVkEnd: return moveTo(0);
    case kVkHome: return moveTo(size);
    case kVkLeft: return moveTo(caret == 0 ? 0 : caret - 1);
    case kVkRight: return moveTo(caret == size ? size : caret + 1);
    case kVkDelete:
        pending_ = kVkDelete;
        keyPress(13, field);
        return true;
    case kVkBackspace:
        pending_ = kVkBackspace;
        return false;
    default: return false;
    }
}

void ShapingEditor::keyPress(int charCode, FieldState& field) {
    int b = std::clamp(field.caret, 0, static_cast<int>(field.text.size()));
    const int selection = std::clamp(field.selection, 0, static_cast<int>(field.text.size()) - b);
    std::string left = field.text.substr(0, static_cast<std::size_t>(b));
    std::string right = field.text.substr(static_cast<std::size_t>(b));
    const int pending = pending_;
    std::optional<std::uint8_t> removed;

    // A selection is the bytes right of the caret; either key takes it off.
    if (pending == kVkBackspace || pending == kVkDelete) {
        if (selection > 0) {
            right.erase(0, static_cast<std::size_t>(selection));
        } else if (pending == kVkBackspace && !right.empty()) {
            removed = static_cast<std::uint8_t>(right.front());
            right.erase(0, 1);
        } else if (pending == kVkDelete && !left.empty()) {
            removed = static_cast<std::uint8_t>(left.back());
            left.pop_back();
            --b;
        }
    }

    if (charCode == 8 || charCode == 13) charCode = 0;

    std::string text;
    if (pending == 0) {
        const auto forms = tables_.formsOf(charCode);
        if (!forms.empty()) {
            // A letter typed over a selection takes its place.
            right.erase(0, static_cast<std::size_t>(selection));
            const std::uint8_t x = insertForm(forms, left, right);
            text = left + static_cast<char>(x) + right;
        } else {
            text = left + right;
        }
    } else {
        closeGap(left, right);
        text = left + right;
    }
    joinLigature(text);

    field.text = std::move(text);
    field.caret = std::min(b, static_cast<int>(field.text.size()));
    field.selection = 0;
    pending_ = 0;

    if (removed && isLigature(*removed)) keyPress(reinsertKey(pending, *removed), field);
}

}  // namespace search
