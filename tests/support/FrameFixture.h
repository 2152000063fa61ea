#pragma once
// A fixture for tests of the frame: a private data folder, an unreachable server list, a set
// clock, and the whole game reset before and after each test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestEnv.h"

class MyGraphics;

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<testenv::TempDir> dataDir;
};

// Records the calls a widget or screen receives, as "name.call" or "name.call x,y".
template <class Base>
class Recorder : public Base {
public:
    template <class... Args>
    Recorder(std::vector<std::string>* log, std::string name, Args&&... args)
        : Base(std::forward<Args>(args)...), log_(log), name_(std::move(name)) {}
    void Update() override { Add("update"); }
    void Paint(MyGraphics&) override { Add("paint"); }
    void KeyPress(int code) override { Add("key " + std::to_string(code)); }
    void PointerClicked(int x, int y) override { Add("click", x, y); }
    void PointerReleased(int x, int y) override { Add("release", x, y); }
    void PointerMove(int x, int y) override { Add("move", x, y); }

protected:
    void Add(const std::string& what) { log_->push_back(name_ + "." + what); }
    void Add(const std::string& what, int x, int y) {
        log_->push_back(name_ + "." + what + " " + std::to_string(x) + "," + std::to_string(y));
    }

private:
    std::vector<std::string>* log_;
    std::string name_;
};
