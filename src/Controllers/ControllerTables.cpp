// The messages that bring a fresh connection to the login: the server's version, the data-table
// version list and tables, and the icons. The data tables and icons are handled on the session's
// second collector thread; they meet the main thread only through the owners' locks.
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "Commons/PlayerText.h"
#include "Controllers/Controller.h"
#include "Controllers/DataTables.h"
#include "Controllers/UpdateDialog.h"
#include "Dialogs/InfoDlg.h"
#include "Engine/Log.h"
#include "GraphicCustoms/GraphicManager.h"
#include "IOs/Rms.h"
#include "Commons/Utf8.h"
#include "Networks/Message.h"
#include "Networks/ReplyWatch.h"
#include "Networks/ServerManager.h"
#include "Networks/Session.h"
#include "Screens/LoginScreen.h"
#include "Screens/ScreenManager.h"
#include "GraphicCustoms/Canvas.h"

namespace {

// The version-list sub-command of UPDATE_DATA.
constexpr int kVersionList = -1;

ServerManager& Servers() {
    if (!ServerManager::instance) throw std::logic_error("no server manager");
    return *ServerManager::instance;
}

// One segment of a dotted version, without its leading zeros; false when it is not all digits.
bool Segment(std::u16string_view text, size_t& pos, std::u16string_view& digits) {
    const size_t end = std::min(text.find(u'.', pos), text.size());
    digits = text.substr(pos, end - pos);
    if (digits.empty()) return false;
    for (char16_t c : digits)
        if (c < u'0' || c > u'9') return false;
    while (digits.size() > 1 && digits.front() == u'0') digits.remove_prefix(1);
    pos = end;
    return true;
}

// The segments of a dotted version, or nothing when the text is not one.
std::optional<std::vector<std::u16string_view>> Segments(std::u16string_view text) {
    std::vector<std::u16string_view> segments;
    size_t pos = 0;
    for (;;) {
        std::u16string_view digits;
        if (!Segment(text, pos, digits)) return std::nullopt;
        segments.push_back(digits);
        if (pos == text.size()) return segments;
        ++pos;  // the dot
    }
}

}  // namespace

std::optional<int> Controller::CompareVersions(std::u16string_view a, std::u16string_view b) {
    const auto left = Segments(a);
    const auto right = Segments(b);
    if (!left || !right) return std::nullopt;
    const size_t count = std::max(left->size(), right->size());
    for (size_t i = 0; i < count; ++i) {
        // Whole numbers of any length, compared as digit strings: no overflow.
        const std::u16string_view x = i < left->size() ? (*left)[i] : u"0";
        const std::u16string_view y = i < right->size() ? (*right)[i] : u"0";
        if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
        if (const int order = x.compare(y); order != 0) return order < 0 ? -1 : 1;
    }
    return 0;
}

void Controller::VersionSource(Message& msg) {
    InfoDlg::Hide();
    const std::u16string server = msg.ReadUTF();
    const std::optional<int> order = CompareVersions(Utf8::Decode(ServerManager::VERSION), server);
    if (!order) throw std::runtime_error("the server's version is not a version number");
    if (*order < 0) {
        // An older client may not play: the dialog's button opens the web site and quits.
        UpdateDialog::StartOKDlgOpenUrl(Canvas::isPC ? PlayerText::HAVE_NEW_VERSION
                                                   : u"Vui lòng cập nhật phiên bản mới tại cửa hàng ứng dụng hoặc tải "
                                                     u"phiên bản mới tại " +
                                                         Utf8::Decode(ServerManager::LINKWEB()));
        return;
    }
    if (!screenManager || !screenManager->loginScreen) throw std::logic_error("no login screen");
    Servers().BeginTables();
    screenManager->loginScreen->SwitchToMe();
}

void Controller::UpdateData(Message& msg) {
    const int sub = msg.ReadSByte();
    ServerManager& servers = Servers();
    const bool table = sub >= 0 && sub < DataTables::COUNT;
    if (!table && sub != kVersionList) return;
    const int slot = table ? sub : ReplyWatch::VERSION_LIST;
    // What a thread of an ended connection finishes counts for no road: the next one asks afresh.
    const bool current = !Session::ServesEndedConnection();
    try {
        if (table) {
            // Throws, leaving the old table and an unset flag, when the body does not read whole.
            DataTables::ReplaceFromServer(sub, *msg.reader());
            servers.isUpdateCompleted[static_cast<size_t>(sub)] = true;
        } else {
            // Read whole before anything is asked for, so that a list asked again asks nothing twice.
            const int versionImage = msg.ReadSByte();
            std::array<int, DataTables::COUNT> versions{};
            for (int& version : versions) version = msg.ReadSByte();
            GraphicManager::instance().versionImage = versionImage;
            for (int i = 0; i < DataTables::COUNT; ++i) {
                const bool same = versions[static_cast<size_t>(i)] == DataTables::StoredVersion(i);
                servers.isUpdateCompleted[static_cast<size_t>(i)] = same;
                if (!same && current) servers.AskForTable(i);
            }
        }
    } catch (...) {
        // Asked for again by the server manager's watch, or the connection given up.
        if (current) servers.TableFailed(slot);
        throw;
    }
    if (current) servers.TableAnswered(slot);
}

void Controller::Icon(Message& msg) {
    const int id = msg.ReadShort();
    const int count = msg.ReadInt();
    // The count sizes nothing until the bytes are known to be there: a short or oversized icon is
    // refused whole, so nothing is cached and the icon is asked for again later.
    if (count < 0) throw std::length_error("icon " + std::to_string(id) + " with a negative size");
    if (count > msg.reader()->Available())
        throw std::length_error("icon " + std::to_string(id) + " of " + std::to_string(count) + " bytes with " +
                                std::to_string(msg.reader()->Available()) + " left");
    if (!GraphicManager::IsIconSizeAllowed(count))
        throw std::length_error("icon " + std::to_string(id) + " of " + std::to_string(count) + " bytes refused");
    std::vector<int8_t> bytes(static_cast<size_t>(count));
    msg.reader()->Read(bytes);
    GraphicManager& graphics = GraphicManager::instance();
    const int versionImage = graphics.versionImage.load();
    if (!graphics.SetIconData(id, bytes)) throw std::runtime_error("icon " + std::to_string(id) + " not kept");
    Rms::SaveIcon(versionImage, id, bytes);
}
