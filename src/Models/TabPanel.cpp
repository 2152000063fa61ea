#include "Models/TabPanel.h"

#include <utility>

#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"

TabPanel::TabPanel(std::u16string name, int type) : name(std::move(name)), type(type) {}

void TabPanel::Paint(MyGraphics& g, bool isSelect) {
    const std::shared_ptr<Image>& picture = isClick ? imageClick : (isFocus ? imageFocus : image);
    g.DrawImage(picture, x, y);
    const std::shared_ptr<MyFont>& font = isSelect ? MyFont::text_white : MyFont::text_blue;
    if (!font) return;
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
        for (int t = 0; t < kTypeCount; ++t) made[t] = std::make_shared<TabPanel>(kNames[t], t);
        return made;
    }();
    return tabs;
}

void TabPanel::ResetNames() {
    for (int t = 0; t < kTypeCount; ++t) All()[t]->name = kNames[t];
}

const std::shared_ptr<TabPanel>& TabPanel::tabInventory = All()[PanelType::Inventory];
const std::shared_ptr<TabPanel>& TabPanel::tabSkill = All()[PanelType::Skill];
const std::shared_ptr<TabPanel>& TabPanel::tabUpgrade = All()[PanelType::Upgrade];
const std::shared_ptr<TabPanel>& TabPanel::tabShop = All()[PanelType::Shop];
const std::shared_ptr<TabPanel>& TabPanel::tabTask = All()[PanelType::Task];
const std::shared_ptr<TabPanel>& TabPanel::tabTaskOrther = All()[PanelType::TaskOrther];
const std::shared_ptr<TabPanel>& TabPanel::tabArea = All()[PanelType::Area];
const std::shared_ptr<TabPanel>& TabPanel::tabFriend = All()[PanelType::Friend];
const std::shared_ptr<TabPanel>& TabPanel::tabEnemy = All()[PanelType::Enemy];
const std::shared_ptr<TabPanel>& TabPanel::tabTop = All()[PanelType::Top];
const std::shared_ptr<TabPanel>& TabPanel::tabMapSpaceship = All()[PanelType::MapSpaceship];
const std::shared_ptr<TabPanel>& TabPanel::tabAchievement = All()[PanelType::Achievement];
const std::shared_ptr<TabPanel>& TabPanel::tabNotification = All()[PanelType::Notification];
const std::shared_ptr<TabPanel>& TabPanel::tabTeam = All()[PanelType::Team];
const std::shared_ptr<TabPanel>& TabPanel::tabChatGlobal = All()[PanelType::ChatGlobal];
const std::shared_ptr<TabPanel>& TabPanel::tabChatClan = All()[PanelType::ChatClan];
const std::shared_ptr<TabPanel>& TabPanel::tabChatTeam = All()[PanelType::ChatTeam];
const std::shared_ptr<TabPanel>& TabPanel::tabChatPlayer = All()[PanelType::ChatPlayer];
const std::shared_ptr<TabPanel>& TabPanel::tabTrade = All()[PanelType::Trade];
const std::shared_ptr<TabPanel>& TabPanel::tabClanInfo = All()[PanelType::ClanInfo];
const std::shared_ptr<TabPanel>& TabPanel::tabClanMember = All()[PanelType::ClanMember];
const std::shared_ptr<TabPanel>& TabPanel::tabViewPlayer = All()[PanelType::ViewPlayer];
const std::shared_ptr<TabPanel>& TabPanel::tabSetting = All()[PanelType::Setting];
const std::shared_ptr<TabPanel>& TabPanel::tabFlag = All()[PanelType::Flag];
const std::shared_ptr<TabPanel>& TabPanel::tabChatServer = All()[PanelType::ChatServer];
const std::shared_ptr<TabPanel>& TabPanel::tabMiniGame = All()[PanelType::MiniGame];
const std::shared_ptr<TabPanel>& TabPanel::tabDisciple = All()[PanelType::Disciple];
const std::shared_ptr<TabPanel>& TabPanel::tabReward = All()[PanelType::Reward];
const std::shared_ptr<TabPanel>& TabPanel::tabGift = All()[PanelType::Gift];
const std::shared_ptr<TabPanel>& TabPanel::tabPlayerInMap = All()[PanelType::PlayerInMap];
const std::shared_ptr<TabPanel>& TabPanel::tabSettingFocus = All()[PanelType::SettingFocus];
const std::shared_ptr<TabPanel>& TabPanel::tabPet = All()[PanelType::Pet];
