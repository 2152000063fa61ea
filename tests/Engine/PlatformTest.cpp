/*
 * Checks the platform layer against the real system: links are opened through small shell scripts
 * standing in for the browser, folders are made in a temporary directory, and thread names and
 * process time come from live threads and clocks. Environment variables steer the browser and data
 * paths, and ScopedEnv puts them back when a test ends. The settings test calls Platform::Reset
 * itself, because those values are shared by the whole process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "Engine/AppWindow.h"
#include "Engine/Platform.h"
#include "TestEnv.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied before setenv below, which may invalidate the pointer getenv returned.
            old_ = old;
            had_ = true;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            // A variable that was not set is removed again, since an empty value is not the same
            // as none.
            unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the string literals used
    // here do.
    const char* name_;
    std::string old_;
    // Tells a variable that was set to an empty string from one that was not set.
    bool had_ = false;
};

TEST(PlatformOpenUrl, RefusesEverythingButHttpAndHttps) {
    testenv::TempDir dir;
    const fs::path marker = fs::path(dir.path()) / "launched";
    const fs::path script = fs::path(dir.path()) / "browser.sh";
    { std::ofstream(script) << "#!/bin/sh\ntouch '" << marker.string() << "'\n"; }
    // The script needs the execute bit to be started as a program.
    fs::permissions(script, fs::perms::owner_all);
    ScopedEnv browser("GAME_BROWSER", script.string());

    // Near misses matter here: "httpx" begins with http, one link has a leading space, and
    // "http:/x" lacks the second slash.
    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "", "ftp://example.com/",
                             "httpx://example.com", " http://example.com", "mailto:a@b.c", "http:/x"};
    for (const char* url : refused) EXPECT_FALSE(engine::Platform::OpenUrl(url)) << url;
    // A browser runs as a process of its own, so a wrongly started one gets time to create the
    // marker before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(marker)) << "a refused link must not start the browser";
}

TEST(PlatformOpenUrl, PassesTheLinkAsOneArgumentWithoutAShell) {
    testenv::TempDir dir;
    // The script writes to a .tmp name and then renames it, so once this file exists its content
    // is complete.
    const fs::path out = fs::path(dir.path()) / "args";
    const fs::path script = fs::path(dir.path()) / "browser.sh";
    { std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
                            << out.string() << ".tmp' '" << out.string() << "'\n"; }
    fs::permissions(script, fs::perms::owner_all);
    ScopedEnv browser("GAME_BROWSER", script.string());

    // The capitals show that the scheme is matched in any case. A shell would split this link at
    // the space, ';' and '&' and run the $(id) part.
    const std::string url = "HTTPS://example.com/nap tien?a=1;touch " + dir.path() + "/pwned&b=$(id)";
    EXPECT_TRUE(engine::Platform::OpenUrl(url));
    // Polls for up to 100 * 20 ms = 2 seconds, because OpenUrl does not wait for the script to
    // finish.
    for (int i = 0; i < 100 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    // The script prints its argument count, a bar and the first argument: one argument, equal to
    // the link character for character.
    EXPECT_EQ(text.str(), "1|" + url);
    EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "pwned"));
}

TEST(PlatformOpenUrl, MissingBrowserIsReportedAsAFailure) {
    ScopedEnv browser("GAME_BROWSER", "/nonexistent/browser");
    EXPECT_FALSE(engine::Platform::OpenUrl("http://example.com/"));
}

TEST(PlatformDataPath, MadeOnFirstUseOwnerOnly) {
    testenv::TempDir dir;
    // None of the three levels exists yet, so each has to be created with owner-only rights, not
    // just the last.
    const std::string path = dir.path() + "/a/b/data";
    ScopedEnv data("GAME_DATA_DIR", path);
    EXPECT_EQ(engine::Platform::PersistentDataPath(), path);
    for (const std::string& folder : {dir.path() + "/a", dir.path() + "/a/b", path}) {
        struct stat info {};
        ASSERT_EQ(stat(folder.c_str(), &info), 0) << folder;
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // The mask keeps the permission bits and drops the file type bits of st_mode.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
    // Asking again is harmless.
    EXPECT_EQ(engine::Platform::PersistentDataPath(), path);
}

TEST(PlatformThreads, NamesAreKeptPerThreadAndTheMainOneIsRemembered) {
    engine::Platform::SetCurrentThreadName("Main");
    engine::Platform::MarkMainThread();
    EXPECT_EQ(engine::Platform::CurrentThreadName(), "Main");
    EXPECT_EQ(engine::Platform::MainThreadName(), "Main");
    std::string inWorker;
    std::thread worker([&] {
        // Longer than the 15 characters Linux keeps for a thread name, so the full text has to be
        // stored elsewhere.
        engine::Platform::SetCurrentThreadName("a rather long collector name");
        inWorker = engine::Platform::CurrentThreadName();
    });
    // The join must come before inWorker is read; it makes the worker's write visible here.
    worker.join();
    EXPECT_EQ(inWorker, "a rather long collector name");
    EXPECT_EQ(engine::Platform::MainThreadName(), "Main");
    EXPECT_EQ(engine::Platform::CurrentThreadName(), "Main");
}

TEST(PlatformSettings, TimeScaleFrameRateAndResolution) {
    engine::Platform::Reset();
    EXPECT_EQ(engine::Platform::TimeScale(), 1.0f);
    engine::Platform::SetTimeScale(0);
    EXPECT_EQ(engine::Platform::TimeScale(), 0.0f);
    engine::Platform::SetTimeScale(-3);
    // A negative scale is held at zero.
    EXPECT_EQ(engine::Platform::TimeScale(), 0.0f);
    engine::Platform::SetTimeScale(1);
    EXPECT_EQ(engine::Platform::TargetFrameRate(), 60);
    engine::Platform::SetTargetFrameRate(30);
    EXPECT_EQ(engine::Platform::TargetFrameRate(), 30);
    engine::Platform::SetTargetFrameRate(-1);
    // -1 brings back the default of 60 instead of being stored.
    EXPECT_EQ(engine::Platform::TargetFrameRate(), 60);

    EXPECT_EQ(engine::Platform::ScreenWidth(), engine::AppWindow::kDefaultWidth);
    EXPECT_EQ(engine::Platform::ScreenHeight(), engine::AppWindow::kDefaultHeight);
    engine::Platform::ConfigureWindow("test", 1336, 768, false);
    EXPECT_EQ(engine::Platform::ScreenWidth(), 1336);
    EXPECT_EQ(engine::Platform::ScreenHeight(), 768);
    engine::Platform::ConfigureWindow("test", 0, 768, false);  // refused
    EXPECT_EQ(engine::Platform::ScreenWidth(), 1336);
    engine::Platform::SetResolution(1600, 720, false);
    EXPECT_EQ(engine::Platform::ScreenWidth(), 1600);
    EXPECT_EQ(engine::Platform::ScreenHeight(), 720);
    engine::Platform::SetResolution(0, 720, false);
    engine::Platform::SetResolution(-5, -5, false);
    // Both calls above are refused, as each has a size that is not positive, and the earlier 1600
    // stays.
    EXPECT_EQ(engine::Platform::ScreenWidth(), 1600);
    // An asked size stands over a start size configured later.
    engine::Platform::ConfigureWindow("test", 1336, 768, true);
    EXPECT_EQ(engine::Platform::ScreenWidth(), 1600);
    engine::Platform::Reset();
    // Reset also forgets the asked size; otherwise 1600 would still win over the default.
    EXPECT_EQ(engine::Platform::ScreenWidth(), engine::AppWindow::kDefaultWidth);
}

// The time since the process started: it began before this test did, and it runs with the clock.
TEST(PlatformClock, MillisSinceProcessStartRunsFromTheProcessStart) {
    const int64_t first = engine::Platform::MillisSinceProcessStart();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    const int64_t second = engine::Platform::MillisSinceProcessStart();
    EXPECT_GE(first, 0);
    // The system counts the start in hundredths of a second.
    EXPECT_GE(second - first, 40);
    // The upper bound is loose because a busy machine may wake the thread well after its 60 ms.
    EXPECT_LE(second - first, 2000);
    // Not the time since boot or since 1970.
    EXPECT_LT(second, 24LL * 3600 * 1000);
}

}  // namespace
