#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "IOs/Rms.h"
#include "Gate.h"
#include "TestEnv.h"

namespace fs = std::filesystem;

namespace {

// The record store in a fresh folder, with the default key texts.
class RmsTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv("GAME_RECORD_NAME_KEY");
        unsetenv("GAME_ICON_CACHE_KEY");
        Rms::persistentDataPath = dir.path();
    }
    void TearDown() override { Rms::persistentDataPath.clear(); }

    std::string FileOf(const std::string& name) const { return dir.path() + "/" + Rms::RecordName(name); }
    std::string ReadFile(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void WriteFile(const std::string& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    size_t FileCount() const {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.is_regular_file()) ++n;
        return n;
    }

    testenv::TempDir dir;
};

// Expected names computed with the openssl command-line tool:
//   K=$(printf %s may-record-name | openssl dgst -md5 -r | cut -d' ' -f1)
//   printf %s NAME | openssl enc -des-ede-ecb -K $K -nosalt | openssl base64 -A | xxd -p
TEST_F(RmsTest, FileNamesMatchReferenceVectors) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"bag", "367774746c746d67302f773d"},
        {"index_server", "5762496c5567335755554d56572b3735716c733270513d3d"},
        {"password", "2b6b65795456574a5959534a586a502f35564b444b673d3d"},
        {"item_option_template", "7679734c4b4753765279374d6552665457694a6f656948347171336a57536132"},
    };
    for (const auto& [name, file] : table) EXPECT_EQ(Rms::RecordName(name), file) << name;
    EXPECT_NE(Rms::RecordName("monster"), Rms::RecordName("monster2"));

    Rms::SaveInt("bag", 1);
    EXPECT_TRUE(fs::exists(dir.path() + "/367774746c746d67302f773d"));
}

TEST_F(RmsTest, CipherAndHexHelpers) {
    EXPECT_EQ(Rms::Encrypt("abc", "k"), "wiU0Z51xWTk=");  // openssl, key MD5("k")
    EXPECT_EQ(Rms::Decrypt("wiU0Z51xWTk=", "k"), "abc");
    EXPECT_THROW(Rms::Decrypt("wiU0Z51xWTk=", "other"), std::runtime_error);
    EXPECT_THROW(Rms::Decrypt("not base64!", "k"), std::runtime_error);
    EXPECT_EQ(Rms::StringToHex("abc"), "616263");
    EXPECT_EQ(Rms::HexToString("616263"), "abc");
    EXPECT_EQ(Rms::HexToString("6162636"), "abc");  // odd last digit ignored
    EXPECT_THROW(Rms::HexToString("6g"), std::runtime_error);
    EXPECT_EQ(Rms::ByteArrayToString(std::vector<int8_t>{1, static_cast<int8_t>(171)}), "01AB");
    EXPECT_EQ(Rms::StringToByteArray("01AB"), (std::vector<int8_t>{1, static_cast<int8_t>(171)}));
}

TEST_F(RmsTest, RecordShapes) {
    EXPECT_EQ(Rms::LoadInt("index_server"), -1);
    Rms::SaveInt("index_server", 200);
    EXPECT_EQ(Rms::LoadInt("index_server"), -56);
    EXPECT_EQ(ReadFile(FileOf("index_server")).size(), 1u);

    EXPECT_FALSE(Rms::LoadString("username").has_value());
    Rms::SaveString("username", u"");
    EXPECT_EQ(Rms::LoadString("username"), u"");
    Rms::SaveString("username", u"Người chơi");
    EXPECT_EQ(Rms::LoadString("username"), u"Người chơi");

    std::vector<int8_t> table = {3, 1, 2, -1};
    Rms::Save("level", table);
    EXPECT_EQ(Rms::Load("level"), table);
    Rms::Save("level", std::vector<int8_t>{4});  // replaced whole
    EXPECT_EQ(Rms::Load("level"), std::vector<int8_t>{4});
    EXPECT_FALSE(Rms::Load("npc_template").has_value());
}

TEST_F(RmsTest, DamagedRecordsReadAsMissing) {
    WriteFile(FileOf("isPlaySound"), "");  // an empty int record
    EXPECT_EQ(Rms::LoadInt("isPlaySound"), -1);
    WriteFile(FileOf("username"), std::string("\x00\x09" "ab", 4));  // count beyond the data
    EXPECT_FALSE(Rms::LoadString("username").has_value());
    fs::create_directory(FileOf("effect"));  // not a file at all
    EXPECT_FALSE(Rms::Load("effect").has_value());
}

TEST_F(RmsTest, InterruptedSaveLeavesTheOldRecord) {
    Rms::SaveInt("index_server", 2);
    // A crash between writing the temporary file and renaming it leaves this behind.
    WriteFile(FileOf("index_server") + ".tmp", "\x05");
    WriteFile(FileOf("isLowGraphic") + ".tmp", "");
    EXPECT_EQ(Rms::LoadInt("index_server"), 2);
    EXPECT_EQ(Rms::LoadInt("isLowGraphic"), -1);
    Rms::SaveInt("index_server", 3);  // the next save goes through
    EXPECT_EQ(Rms::LoadInt("index_server"), 3);
    EXPECT_FALSE(fs::exists(FileOf("index_server") + ".tmp"));
}

TEST_F(RmsTest, PasswordIsSealedAtRest) {
    const std::u16string password = u"mật-khẩu-bí-mật";
    Rms::SaveString("password", password);
    EXPECT_EQ(Rms::LoadString("password"), password);

    std::string onDisk = ReadFile(FileOf("password"));
    EXPECT_EQ(onDisk.find("kh"), std::string::npos);
    EXPECT_EQ(onDisk.find("\xE1\xBA\xAD"), std::string::npos);  // the UTF-8 of "ậ"
    EXPECT_GT(onDisk.size(), 16u);

    std::string keyPath = dir.path() + "/keys/install.key";
    struct stat st {};
    ASSERT_EQ(stat(keyPath.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat((dir.path() + "/keys").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A tampered record, or one sealed under another installation's key, reads as missing.
    std::string tampered = onDisk;
    tampered.back() = static_cast<char>(tampered.back() ^ 1);
    WriteFile(FileOf("password"), tampered);
    EXPECT_FALSE(Rms::LoadString("password").has_value());
    WriteFile(FileOf("password"), onDisk);
    EXPECT_EQ(Rms::LoadString("password"), password);
    fs::remove(keyPath);
    EXPECT_FALSE(Rms::LoadString("password").has_value());
    // A plain string record from elsewhere is not taken as a password either.
    WriteFile(FileOf("password"), std::string("\x00\x03" "abc", 5));
    EXPECT_FALSE(Rms::LoadString("password").has_value());
}

TEST_F(RmsTest, ClearAllKeepsSubFolders) {
    Rms::SaveInt("index_server", 1);
    Rms::SaveString("password", u"pw");
    WriteFile(dir.path() + "/not-a-record.txt", "x");
    Rms::ClearAll();
    EXPECT_EQ(FileCount(), 0u);
    EXPECT_EQ(Rms::LoadInt("index_server"), -1);
    EXPECT_FALSE(Rms::LoadString("password").has_value());
    EXPECT_TRUE(fs::exists(dir.path() + "/keys/install.key"));
    Rms::SaveString("password", u"pw2");  // the installation key is still usable
    EXPECT_EQ(Rms::LoadString("password"), u"pw2");
}

TEST_F(RmsTest, IconRecordsHoldLargeIcons) {
    std::vector<int8_t> icon(40000);
    for (size_t i = 0; i < icon.size(); ++i) icon[i] = static_cast<int8_t>(i * 7);
    Rms::SaveIcon(12, 345, icon);
    EXPECT_EQ(Rms::LoadIcon(12, 345), icon);
    EXPECT_FALSE(Rms::LoadIcon(13, 345).has_value());  // another image version
    EXPECT_FALSE(Rms::LoadIcon(12, 346).has_value());
    std::string onDisk = ReadFile(FileOf("icon_12_345"));
    EXPECT_LT(onDisk.size(), icon.size() + 32);

    onDisk.resize(onDisk.size() - 8);  // damaged: cut short
    WriteFile(FileOf("icon_12_345"), onDisk);
    EXPECT_FALSE(Rms::LoadIcon(12, 345).has_value());
    WriteFile(FileOf("icon_12_345"), "junk");
    EXPECT_FALSE(Rms::LoadIcon(12, 345).has_value());
}

TEST_F(RmsTest, WithoutAFolderTheConfiguredDataFolderServes) {
    testenv::TempDir configured;
    setenv("GAME_DATA_DIR", configured.path().c_str(), 1);
    Rms::persistentDataPath.clear();
    Rms::SaveInt("isPlaySound", 0);
    EXPECT_EQ(Rms::LoadInt("isPlaySound"), 0);
    EXPECT_TRUE(fs::exists(configured.path() + "/" + Rms::RecordName("isPlaySound")));
    EXPECT_EQ(FileCount(), 0u);
    unsetenv("GAME_DATA_DIR");
}

// A worker thread has the main thread save and load a record through the pending-request step,
// and learns when the save failed.
TEST_F(RmsTest, PendingRequestSlot) {
    // Runs the worker's requests while serving them as the main thread's tick does.
    const auto serveWhile = [](const std::function<void()>& requests) {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            requests();
            done = true;
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            Rms::update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        worker.join();
    };
    bool saved = false;
    std::optional<std::vector<int8_t>> loaded, missing;
    serveWhile([&] {
        saved = Rms::RequestSave("level", std::vector<int8_t>{9, 8});
        loaded = Rms::RequestLoad("level");
        missing = Rms::RequestLoad("never");
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(loaded, (std::vector<int8_t>{9, 8}));
    EXPECT_EQ(missing, std::nullopt);
    EXPECT_EQ(Rms::Load("level"), (std::vector<int8_t>{9, 8}));
    Rms::update();  // idle: nothing

    // The folder cannot be made (a file stands in its place): the save is reported as failed.
    const std::string blocked = dir.path() + "/blocked";
    WriteFile(blocked, "x");
    Rms::persistentDataPath = blocked + "/records";
    bool failedSave = true;
    serveWhile([&] { failedSave = Rms::RequestSave("level", std::vector<int8_t>{7}); });
    EXPECT_FALSE(failedSave);
    Rms::persistentDataPath = dir.path();
    EXPECT_EQ(Rms::Load("level"), (std::vector<int8_t>{9, 8})) << "the old record stays";
}

// A worker's save of "index_server" is held up by a slow disk while the main thread goes on: it
// is never kept waiting, a later save of the record wins over the slow one, a clear stays clear,
// and no temporary file is left behind.
TEST_F(RmsTest, ASlowSaveHoldsUpNothingAndTheLaterSaveWins) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        int indexServer;  // what the record reads once both are done
        size_t files;
    };
    const Case cases[] = {
        {"a later save of the record", [] { Rms::SaveInt("index_server", 2); }, 2, 1},
        {"a clear", [] { Rms::ClearAll(); }, -1, 0},
        {"another record's save", [] { Rms::SaveInt("isPlaySound", 0); }, 1, 2},
        {"another record's load", [] { Rms::LoadInt("isPlaySound"); }, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Rms::ClearAll();
        Gate disk;
        std::atomic<bool> first{true};
        Rms::SetSaveHookForTests([&](const std::string&) {
            if (first.exchange(false)) disk.Hold();
        });
        std::thread worker([] { Rms::SaveInt("index_server", 1); });
        if (!disk.WaitUntilHeld()) {
        // Never leave the thread running: its save is let go before the case fails.
        disk.Release();
        worker.join();
        Rms::SetSaveHookForTests(nullptr);
        FAIL() << "the save never reached the disk";
    }
        const auto start = std::chrono::steady_clock::now();
        c.meanwhile();
        const auto waited = std::chrono::steady_clock::now() - start;
        disk.Release();
        worker.join();
        Rms::SetSaveHookForTests(nullptr);
        EXPECT_LT(waited, std::chrono::milliseconds(500));
        EXPECT_EQ(Rms::LoadInt("index_server"), c.indexServer);
        EXPECT_EQ(FileCount(), c.files);
    }
}

}  // namespace
