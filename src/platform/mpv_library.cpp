#include "platform/mpv_library.h"

#include "platform/error.h"

#include <dlfcn.h>

#include <mutex>
#include <thread>

namespace platform {

namespace {

template <typename Function>
bool resolve(void* library, const char* name, Function& function, std::string& missing) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && missing.empty()) missing = name;
    return function != nullptr;
}

// A caller that comes while another thread opens it waits for that opening.
const MpvLoad& programLibrary() {
    static const MpvLoad load = loadMpvLibrary(TAVENOR_MPV_SONAME);
    return load;
}

// Joined at the latest when the program exits: a thread still inside the
// dynamic loader must not meet the exit's destructors.
struct Preload {
    std::mutex mutex;
    std::thread thread;
    bool started = false;
    void join() {
        std::lock_guard lock(mutex);
        if (thread.joinable()) thread.join();
    }
    ~Preload() { join(); }
};

Preload& preload() {
    static Preload p;
    return p;
}

}  // namespace

MpvLoad loadMpvLibrary(const char* soname) {
    MpvLoad load;
    void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        load.error = why ? why : std::string("cannot open ") + soname;
        return load;
    }
    MpvApi& a = load.api;
    std::string missing;
    bool ok = true;
    ok &= resolve(library, "mpv_create", a.create, missing);
    ok &= resolve(library, "mpv_initialize", a.initialize, missing);
    ok &= resolve(library, "mpv_terminate_destroy", a.terminate_destroy, missing);
    ok &= resolve(library, "mpv_set_option_string", a.set_option_string, missing);
    ok &= resolve(library, "mpv_set_wakeup_callback", a.set_wakeup_callback, missing);
    ok &= resolve(library, "mpv_wait_event", a.wait_event, missing);
    ok &= resolve(library, "mpv_command", a.command, missing);
    ok &= resolve(library, "mpv_command_ret", a.command_ret, missing);
    ok &= resolve(library, "mpv_free_node_contents", a.free_node_contents, missing);
    ok &= resolve(library, "mpv_set_property", a.set_property, missing);
    ok &= resolve(library, "mpv_get_property", a.get_property, missing);
    ok &= resolve(library, "mpv_get_property_async", a.get_property_async, missing);
    ok &= resolve(library, "mpv_error_string", a.error_string, missing);
    ok &= resolve(library, "mpv_render_context_create", a.render_context_create, missing);
    ok &= resolve(library, "mpv_render_context_set_update_callback", a.render_context_set_update_callback,
                  missing);
    ok &= resolve(library, "mpv_render_context_update", a.render_context_update, missing);
    ok &= resolve(library, "mpv_render_context_render", a.render_context_render, missing);
    ok &= resolve(library, "mpv_render_context_free", a.render_context_free, missing);
    if (!ok) {
        // Not the client library it claims to be: nothing of it is used.
        dlclose(library);
        load.api = MpvApi{};
        load.error = std::string(soname) + " has no " + missing;
        return load;
    }
    // Kept open for the rest of the run: players come and go, the library stays.
    load.ok = true;
    return load;
}

const MpvApi& mpvApi() {
    const MpvLoad& load = programLibrary();
    if (!load.ok) throw Error::media("The media player could not be started: " + load.error);
    return load.api;
}

void preloadMpv() {
    Preload& p = preload();
    std::lock_guard lock(p.mutex);
    if (p.started) return;
    p.started = true;
    p.thread = std::thread([] { programLibrary(); });
}

void finishMpvPreload() { preload().join(); }

}  // namespace platform
