#pragma once
// A stand-in browser for the life of the object: GAME_BROWSER names a script that writes the link
// it was started with into a file (whole, through a rename), and Opened reads it back.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "../Sounds/ScopedEnv.h"
#include "TestEnv.h"

class RecordingBrowser {
public:
    RecordingBrowser() : out_(std::filesystem::path(dir_.path()) / "opened"), env_("GAME_BROWSER", Script()) {}

    // The link the browser was started with, "" for none; with wait, up to two seconds for one.
    std::string Opened(bool wait) const {
        for (int i = 0; wait && i < 100 && !std::filesystem::exists(out_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!std::filesystem::exists(out_)) return {};
        std::ifstream in(out_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Forgets the link opened so far.
    void Clear() const { std::filesystem::remove(out_); }

private:
    std::string Script() const {
        const std::filesystem::path script = std::filesystem::path(dir_.path()) / "browser.sh";
        {
            std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << out_.string() << ".tmp'\nmv '"
                                  << out_.string() << ".tmp' '" << out_.string() << "'\n";
        }
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        return script.string();
    }

    testenv::TempDir dir_;
    std::filesystem::path out_;
    ScopedEnv env_;
};
