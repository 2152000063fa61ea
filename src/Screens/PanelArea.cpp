// The area, ranking, destination and achievement tabs: list tabs of server rows, each in a
// two-column grid (the achievements in one column), the area tab under a header of the current
// area.
#include "Commands/CmdAchievement.h"
#include "Commands/CmdArea.h"
#include "Commands/CmdMap.h"
#include "Commands/CmdTop.h"
#include "Commons/Utils.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/Map.h"
#include "Models/TabPanel.h"
#include "Screens/Panel.h"
#include "Commands/CmdMenu.h"
#include "Dialogs/InfoDlg.h"
#include "Entites/Player.h"
#include "Services/Service.h"

// The new rows are in place before Open is called, so anything it lays out or paints works on them
// and not on the previous list. The other Show methods below keep the same order.
void Panel::ShowAreas(std::vector<std::shared_ptr<CmdArea>> rows, Handed how) {
    areas = std::move(rows);
    Open(TabPanel::tabArea->type, how);
}

void Panel::ShowTops(std::vector<std::shared_ptr<CmdTop>> rows, Handed how) {
    tops = std::move(rows);
    Open(TabPanel::tabTop->type, how);
}

// lastId is stored beside the rows and before Open, so that the list and the id that came with it
// change together.
void Panel::ShowDestinations(std::vector<std::shared_ptr<CmdMap>> rows, int lastId, Handed how) {
    mapsSpaceship = std::move(rows);
    lastMapSpaceshipId = lastId;
    Open(TabPanel::tabMapSpaceship->type, how);
}

void Panel::ShowAchievements(std::vector<std::shared_ptr<CmdAchievement>> rows, Handed how) {
    achievements = std::move(rows);
    Open(TabPanel::tabAchievement->type, how);
}

void Panel::SetTabArea() {
    SetListRect();
    // Room above the list for the current area's header.
    yScroll = y + 115;
    // The header takes 115 off the top and 25 stays free at the bottom: with h = 600 the list is
    // 460 high and ends at y + 575. Both values are set after SetListRect, so that they have the
    // last word, and before LayoutGrid.
    hScroll = h - 140;
    LayoutGrid(areas, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::SetTabTop() {
    SetListRect();
    LayoutGrid(tops, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::SetTabMapSpaceship() {
    SetListRect();
    LayoutGrid(mapsSpaceship, Image::getImageWidth(imgItemShop), Image::getImageHeight(imgItemShop));
}

void Panel::SetTabAchivement() {
    SetListRect();
    LayoutColumn(achievements, Image::getImageWidth(imgBgrAchivement), Image::getImageHeight(imgBgrAchivement));
}

// The pointer is borrowed from areas: use it at once and don't keep it, since ShowAreas replaces
// the list. Map::areaId is used as a position in the list, so with 10 rows the ids 0 to 9 have a
// row and 10 gives null.
CmdArea* Panel::CurrentAreaRow() const {
    // The current area comes from the server apart from the list; a list without that position
    // (or a negative area) has no row for it.
    if (Map::areaId < 0 || static_cast<size_t>(Map::areaId) >= areas.size()) return nullptr;
    return areas[static_cast<size_t>(Map::areaId)].get();
}

// The area number and map name come from Map and are drawn even when the list has no row for the
// area. Only the population and team count need the row, so they are left out without it.
void Panel::PaintArea(MyGraphics& g) {
    g.DrawImage(imgArea, x + 30, y + 20);
    const std::u16string area = Utils::NumberToString(Map::areaId);
    if (MyFont::text_big_white) MyFont::text_big_white->DrawString(g, area, xScroll + 38, y + 36, 2);
    if (const std::shared_ptr<MyFont>& white = MyFont::text_white) {
        white->DrawString(g, u"Khu vực: " + area, xScroll + 100, y + 40, 0);
        white->DrawString(g, Map::name, xScroll + 100, y + 70, 0);
        if (const CmdArea* row = CurrentAreaRow()) {
            white->DrawString(g,
                              u"Dân số: " + Utils::NumberToString(row->numPlayer) + u"/" +
                                  Utils::NumberToString(row->maxPlayer),
                              xScroll + wScroll, y + 40, 1);
            white->DrawString(g, u"Tổ đội: " + Utils::NumberToString(row->numTeam), xScroll + wScroll, y + 70, 1);
        }
    }
    PaintRowList(g, areas, u"Hiện không có khu vực nào");
}

void Panel::PaintTop(MyGraphics& g) { PaintRowList(g, tops, u"Danh sách trống"); }

void Panel::PaintMapSpaceship(MyGraphics& g) { PaintRowList(g, mapsSpaceship, u"Danh sách trống"); }

void Panel::PaintAchivement(MyGraphics& g) { PaintRowList(g, achievements, u"Danh sách trống"); }

// The rows of the area, ranking, destination and achievement lists.
Panel::ActionRows Panel::AreaActions() {
    using P = Panel;
    return {
        {PanelAction::AreaRow,
         [](P& s, int index) {
             // The position itself is the request's argument, matching CurrentAreaRow, which also
             // takes an area's number as its place in the list. An index past the end, left from a
             // longer list, sends nothing.
             size_t i = 0;
             if (IndexIn(index, s.areas.size(), i)) Service::RequestChangeArea(static_cast<int>(i));
         }},
        {PanelAction::TopRow,
         [](P& s, int index) {
             size_t i = 0;
             const auto row = RowAt<CmdTop>(s.tops, index, i);
             // A ranking row may come without a player; it then neither opens a menu nor moves the
             // selection.
             if (!row || !row->player) return;
             s.indexSelect = static_cast<int>(i);
             // The two entries carry different objects because their handlers read different ones:
             // ViewPlayer takes an id, MessagePlayer the player itself.
             OpenMenu({s.ViewEntry(row->player->id), s.MessageEntry(row->player)});
         }},
        {PanelAction::MapSpaceshipRow,
         [](P& s, int index) {
             size_t i = 0;
             if (!IndexIn(index, s.mapsSpaceship.size(), i)) return;
             s.indexSelect = static_cast<int>(i);
             // The wait box depends on the request being queued, but the panel closes either way.
             WaitIf(Service::RequestMapSpaceship(static_cast<int>(i)));
             s.Close();
         }},
        {PanelAction::AchievementRow,
         [](P& s, int index) {
             size_t i = 0;
             const auto row = RowAt<CmdAchievement>(s.achievements, index, i);
             if (!row) return;
             s.indexSelect = static_cast<int>(i);
             // The row is selected first, so an unfinished or already received achievement can
             // still be highlighted. With maxParam 10, a param of 3 stops here, while 10 goes on
             // to the request unless isReceive is set.
             if (row->isReceive || row->param < row->maxParam) return;
             InfoDlg::ShowWait();
             Service::RequestAchievement(s.indexSelect);
             s.Close();
         }},
    };
}
