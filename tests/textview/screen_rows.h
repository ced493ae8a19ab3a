#pragma once
// Rows of a test screen's control table, filled field by field: designated
// initializers of the table's struct leave members without defaults, which
// the compiler warns of.

#include "platform/layout.h"

namespace probe {

inline platform::ControlSpec row(const char* name, platform::ControlKind kind, QRect rect,
                                 platform::Role role, bool transparent = false,
                                 bool visible = true) {
    platform::ControlSpec spec;
    spec.name = name;
    spec.kind = kind;
    spec.rect = rect;
    spec.role = role;
    spec.transparent = transparent;
    spec.visible = visible;
    const bool clickable = role == platform::Role::Button || role == platform::Role::ExitButton ||
                           role == platform::Role::Item;
    spec.cursor = clickable ? 2 : 0;
    return spec;
}

}  // namespace probe
