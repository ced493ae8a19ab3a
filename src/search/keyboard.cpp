/*
 * Translates keyboard input by two separate routes: editing keys through a switch to virtual key
 * codes, typed characters through a table search to the Latin character on the same key. Neither
 * route keeps any state.
 */
#include "search/keyboard.h"

#include "search/shaping_editor.h"

#include <Qt>

namespace search {

namespace {

// One table row: a character and the Latin character of its key. Case matters, as a capital is the
// shifted key: U+0627 is on 'h', U+0623 on 'H'.
struct ArabicKey {
    char32_t ch;
    char key;
};

// The standard Arabic keyboard by the character each key types; lam-alef
// keys send two characters, lam and then alef, which arrive one by one.
constexpr ArabicKey kArabicKeys[] = {
    {U'\u0630', '`'}, {U'\u0636', 'q'}, {U'\u0635', 'w'}, {U'\u062B', 'e'}, {U'\u0642', 'r'},
    {U'\u0641', 't'}, {U'\u063A', 'y'}, {U'\u0639', 'u'}, {U'\u0647', 'i'}, {U'\u062E', 'o'},
    {U'\u062D', 'p'}, {U'\u062C', '['}, {U'\u062F', ']'}, {U'\u0634', 'a'}, {U'\u0633', 's'},
    {U'\u064A', 'd'}, {U'\u0628', 'f'}, {U'\u0644', 'g'}, {U'\u0627', 'h'}, {U'\u062A', 'j'},
    {U'\u0646', 'k'}, {U'\u0645', 'l'}, {U'\u0643', ';'}, {U'\u0637', '\''}, {U'\u0626', 'z'},
    {U'\u0621', 'x'}, {U'\u0624', 'c'}, {U'\u0631', 'v'}, {U'\u0649', 'n'}, {U'\u0629', 'm'},
    {U'\u0648', ','}, {U'\u0632', '.'}, {U'\u0638', '/'}, {U'\u0625', 'Y'}, {U'\u0623', 'H'},
    {U'\u0622', 'N'}, {U'\u0640', 'J'}, {U'\u060C', 'K'}, {U'\u061B', 'P'}, {U'\u061F', '?'},
    {U'\u00F7', 'I'}, {U'\u00D7', 'O'}, {U'\u2018', 'U'}, {U'\u2019', 'M'},
    {U'\u0660', '0'}, {U'\u0661', '1'}, {U'\u0662', '2'}, {U'\u0663', '3'}, {U'\u0664', '4'},
    {U'\u0665', '5'}, {U'\u0666', '6'}, {U'\u0667', '7'}, {U'\u0668', '8'}, {U'\u0669', '9'},
};

}  // namespace

int virtualKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Backspace: return kVkBackspace;
    case Qt::Key_End: return kVkEnd;
    case Qt::Key_Home: return kVkHome;
    case Qt::Key_Left: return kVkLeft;
    case Qt::Key_Right: return kVkRight;
    case Qt::Key_Delete: return kVkDelete;
    default: return 0;
    }
}

int keyCodeOf(char32_t ch) {
    // ASCII below 127 skips the table, so Latin typing passes through as it is. U+0628 goes on to
    // the search and comes back as 'f', 102.
    if (ch < 127) return static_cast<int>(ch);
    for (const ArabicKey& k : kArabicKeys)
        if (k.ch == ch) return static_cast<unsigned char>(k.key);
    return static_cast<int>(ch);
}

}  // namespace search
