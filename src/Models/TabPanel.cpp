/*
 * Paints the strip's tab buttons and owns the shared tab of each panel type. All builds those tabs
 * once, on first call, and the named references below are aliases into that same array. Renaming a
 * tab therefore shows through each way of reaching it, and comparing pointers tells whether two
 * tabs are the same one.
 */
#include "Models/TabPanel.h"

#include <utility>

#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"

TabPanel::TabPanel(std::u16string name, int type) : name(std::move(name)), type(type) {}

void TabPanel::Paint(MyGraphics& g, bool isSelect) {
    // A press wins over focus when both are set.
    const std::shared_ptr<Image>& picture = isClick ? imageClick : (isFocus ? imageFocus : image);
    g.DrawImage(picture, x, y);
    // The text drawn is the inherited caption; changing name alone does not alter the button.
    const std::shared_ptr<MyFont>& font = isSelect ? MyFont::text_white : MyFont::text_blue;
    if (!font) return;
    // With h 40 and a font 16 high the caption sits 16 below the top when selected, 14 otherwise.
    font->DrawString(g, caption, x + w / 2, y + (h - font->GetHeight()) / 2 + (isSelect ? 4 : 2), 2);
}

namespace {
// Each type's own name, which the server may replace for a session.
const std::array<const char16_t*, TabPanel::kTypeCount> kNames = {
    u"Trang bị",  u"Kỹ năng",    u"Cường hóa", u"Cửa hàng",  u"Chính tuyến", u"Phụ tuyến",
    u"Khu vực",   u"Bạn bè",     u"Kẻ thù",    u"Bảng XH",   u"Điểm đến",    u"Thành tựu",
    u"Thông báo", u"Tổ đội",     u"Thế giới",  u"Bang hội",  u"Tổ đội",      u"Tin nhắn",
    u"Giao dịch", u"Thông tin",  u"Thành viên", u"Thông tin", u"Cài đặt",    u"PK",
    u"Thông báo", u"Quản trò",   u"Đệ tử",     u"Quà tặng",  u"Nhiệm vụ",    u"Danh sách",
    u"Mục tiêu",  u"Thú nuôi"};
}  // namespace

const std::array<std::shared_ptr<TabPanel>, TabPanel::kTypeCount>& TabPanel::All() {
    // Plain values without pictures: safe to make before the engine is up.
    static const std::array<std::shared_ptr<TabPanel>, kTypeCount> tabs = [] {
        std::array<std::shared_ptr<TabPanel>, kTypeCount> made;
        // The index serves as type and as place in kNames, so that table must keep the order of
        // PanelType.
        for (int t = 0; t < kTypeCount; ++t) made[t] = std::make_shared<TabPanel>(kNames[t], t);
        return made;
    }();
    return tabs;
}

void TabPanel::ResetNames() {
    // Writes into the existing tabs instead of making new ones, so pointers held elsewhere stay
    // valid. Captions and pictures are left alone.
    for (int t = 0; t < kTypeCount; ++t) All()[t]->name = kNames[t];
}

// Each index must equal the PanelType value of the same name, as with Shop = 3 and tabShop. These
// references are bound during static initialization; All can be called earlier, because it builds
// its array on demand.
const std::shared_ptr<TabPanel>& TabPanel::tabInventory = All()[0];
const std::shared_ptr<TabPanel>& TabPanel::tabSkill = All()[1];
const std::shared_ptr<TabPanel>& TabPanel::tabUpgrade = All()[2];
const std::shared_ptr<TabPanel>& TabPanel::tabShop = All()[3];
const std::shared_ptr<TabPanel>& TabPanel::tabTask = All()[4];
const std::shared_ptr<TabPanel>& TabPanel::tabTaskOrther = All()[5];
const std::shared_ptr<TabPanel>& TabPanel::tabArea = All()[6];
const std::shared_ptr<TabPanel>& TabPanel::tabFriend = All()[7];
const std::shared_ptr<TabPanel>& TabPanel::tabEnemy = All()[8];
const std::shared_ptr<TabPanel>& TabPanel::tabTop = All()[9];
const std::shared_ptr<TabPanel>& TabPanel::tabMapSpaceship = All()[10];
const std::shared_ptr<TabPanel>& TabPanel::tabAchievement = All()[11];
const std::shared_ptr<TabPanel>& TabPanel::tabNotification = All()[12];
const std::shared_ptr<TabPanel>& TabPanel::tabTeam = All()[13];
const std::shared_ptr<TabPanel>& TabPanel::tabChatGlobal = All()[14];
const std::shared_ptr<TabPanel>& TabPanel::tabChatClan = All()[15];
// Shares its initial name with tabTeam, so tell tabs apart by type or pointer, not by name.
const std::shared_ptr<TabPanel>& TabPanel::tabChatTeam = All()[16];
const std::shared_ptr<TabPanel>& TabPanel::tabChatPlayer = All()[17];
const std::shared_ptr<TabPanel>& TabPanel::tabTrade = All()[18];
const std::shared_ptr<TabPanel>& TabPanel::tabClanInfo = All()[19];
const std::shared_ptr<TabPanel>& TabPanel::tabClanMember = All()[20];
const std::shared_ptr<TabPanel>& TabPanel::tabViewPlayer = All()[21];
const std::shared_ptr<TabPanel>& TabPanel::tabSetting = All()[22];
const std::shared_ptr<TabPanel>& TabPanel::tabFlag = All()[23];
const std::shared_ptr<TabPanel>& TabPanel::tabChatServer = All()[24];
const std::shared_ptr<TabPanel>& TabPanel::tabMiniGame = All()[25];
const std::shared_ptr<TabPanel>& TabPanel::tabDisciple = All()[26];
const std::shared_ptr<TabPanel>& TabPanel::tabReward = All()[27];
const std::shared_ptr<TabPanel>& TabPanel::tabGift = All()[28];
const std::shared_ptr<TabPanel>& TabPanel::tabPlayerInMap = All()[29];
const std::shared_ptr<TabPanel>& TabPanel::tabSettingFocus = All()[30];
// The last valid index. A further type needs kTypeCount, kNames and PanelType extended together,
// since operator[] checks no range.
const std::shared_ptr<TabPanel>& TabPanel::tabPet = All()[31];
