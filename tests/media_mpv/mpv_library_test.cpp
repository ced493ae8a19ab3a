// Opening libmpv at run time: the program's library gives every client
// function, a background opening and a direct call meet in one library, and a
// library that is missing or is not libmpv is refused whole, with its reason.
#include "platform/error.h"
#include "platform/mpv_library.h"

#include <gtest/gtest.h>

#include <future>
#include <string>

namespace {

TEST(MpvLibrary, ProgramLibraryResolvesEveryFunctionAndWorks) {
    platform::preloadMpv();
    // Asked for while the background opening may still run: waits for it.
    const platform::MpvApi& api = platform::mpvApi();
    platform::finishMpvPreload();
    EXPECT_EQ(&api, &platform::mpvApi());
    mpv_handle* mpv = api.create();
    ASSERT_NE(mpv, nullptr);
    EXPECT_EQ(api.set_option_string(mpv, "ao", "null"), 0);
    EXPECT_GE(api.initialize(mpv), 0);
    EXPECT_STREQ(api.error_string(MPV_ERROR_SUCCESS), "success");
    api.terminate_destroy(mpv);
}

TEST(MpvLibrary, CallsFromManyThreadsMeetInOneLibrary) {
    std::future<const platform::MpvApi*> other =
        std::async(std::launch::async, [] { return &platform::mpvApi(); });
    EXPECT_EQ(other.get(), &platform::mpvApi());
}

TEST(MpvLibrary, RefusesWhatIsNotLibmpv) {
    struct Case {
        const char* soname;
        const char* reasonContains;
    } cases[] = {
        {"libtavenor-no-such-library.so.9", "libtavenor-no-such-library.so.9"},
        // A real library, but without mpv's client functions.
        {"libm.so.6", "has no mpv_create"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soname);
        const platform::MpvLoad load = platform::loadMpvLibrary(c.soname);
        EXPECT_FALSE(load.ok);
        EXPECT_NE(load.error.find(c.reasonContains), std::string::npos) << load.error;
        EXPECT_EQ(load.api.create, nullptr);
        EXPECT_EQ(load.api.render_context_free, nullptr);
    }
}

}  // namespace
