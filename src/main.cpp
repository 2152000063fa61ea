// The executable: hands the entry object to the engine's loop.
#include <filesystem>

#include "Engine/App.h"
#include "Engine/Settings.h"
#include "Games/Main.h"

int main(int argc, char** argv) {
    if (argc > 0 && argv[0]) {
        std::error_code error;
        const auto exe = std::filesystem::canonical(argv[0], error);
        if (!error) engine::Settings::SetExecutableDir(exe.parent_path().string());
    }
    Main entry;
    return engine::App::Run(entry);
}
