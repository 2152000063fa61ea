// The executable: hands the entry object to the engine's loop.
#include <filesystem>

#include "Engine/App.h"
#include "Engine/Settings.h"
#include "Games/Main.h"

int main() {
    // The packaged resources default to the folder beside the executable.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) engine::Settings::SetExecutableDir(exe.parent_path().string());
    Main::ConfigureWindow();
    Main entry;
    return engine::App::Run(entry);
}
