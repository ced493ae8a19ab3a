#pragma once
// What reaches the search field from the keyboard, in the codes its tables
// and rules speak: virtual key codes for the editing keys, and for typed
// characters the character code the key sends with the Latin layout. A user
// typing with an Arabic layout sends the letters themselves; each goes back
// to the key of the standard Arabic (101) keyboard that types it.

#include <cstdint>

namespace search {

// The virtual key code of a Qt key the editor acts on; 0 for the others.
int virtualKeyOf(int qtKey);

// The character code of the key that types ch: itself below 127, the key
// of an Arabic letter or sign of the standard layout, else ch unchanged
// (which the tables do not know, so it inserts nothing).
int keyCodeOf(char32_t ch);

}  // namespace search
