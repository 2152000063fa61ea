/*
 * Makes a uniquely named folder with mkdtemp, which overwrites the pattern's X characters in
 * place, and removes it again without throwing.
 */
#include "TestEnv.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testenv {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testenv
