#pragma once
// libmpv, opened when the program first plays rather than when it starts.
// With its codecs and outputs libmpv brings some two hundred shared libraries;
// linked into the program, their loading and relocation came before the first
// paint and took longer than everything else start-up does. Opened with
// RTLD_LOCAL, they also stay out of the scope every other symbol of the
// program is looked up in.

#include <mpv/client.h>
#include <mpv/render.h>

#include <string>

namespace platform {

// The client functions the player calls, resolved from the loaded library.
struct MpvApi {
    decltype(&::mpv_create) create = nullptr;
    decltype(&::mpv_initialize) initialize = nullptr;
    decltype(&::mpv_terminate_destroy) terminate_destroy = nullptr;
    decltype(&::mpv_set_option_string) set_option_string = nullptr;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback = nullptr;
    decltype(&::mpv_wait_event) wait_event = nullptr;
    decltype(&::mpv_command) command = nullptr;
    decltype(&::mpv_command_ret) command_ret = nullptr;
    decltype(&::mpv_free_node_contents) free_node_contents = nullptr;
    decltype(&::mpv_set_property) set_property = nullptr;
    decltype(&::mpv_get_property) get_property = nullptr;
    decltype(&::mpv_get_property_async) get_property_async = nullptr;
    decltype(&::mpv_error_string) error_string = nullptr;
    decltype(&::mpv_render_context_create) render_context_create = nullptr;
    decltype(&::mpv_render_context_set_update_callback) render_context_set_update_callback = nullptr;
    decltype(&::mpv_render_context_update) render_context_update = nullptr;
    decltype(&::mpv_render_context_render) render_context_render = nullptr;
    decltype(&::mpv_render_context_free) render_context_free = nullptr;
};

// What opening a library gave: every function, or why not.
struct MpvLoad {
    MpvApi api;
    bool ok = false;
    std::string error;
};

// Opens the named library and resolves every function of MpvApi (tests name
// a library that is not there, or one that is not libmpv).
MpvLoad loadMpvLibrary(const char* soname);

// The program's libmpv, opened on the first call; a call made while the
// background opening runs waits for it. Throws Error (Media) when libmpv
// cannot be opened, each time it is asked for.
const MpvApi& mpvApi();

// Starts opening libmpv on a thread of its own, so that the first sound a
// screen plays does not wait for it. Once is enough; later calls do nothing.
void preloadMpv();

// Waits for a background opening to end; the program's exit waits for it too.
void finishMpvPreload();

}  // namespace platform
