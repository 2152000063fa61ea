// The bag, shop and trade tabs painted whole on the headless software backend through the
// canvas, checked at a few pixels of their layout, and written as PNGs beside the build for a
// person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Commands/CmdArea.h"
#include "Commands/CmdMini.h"
#include "Commands/ItemPanel.h"
#include "Engine/PictureEncoder.h"
#include "Engine/SoftwareRenderer.h"
#include "Entites/Player.h"
#include "Games/GameCanvas.h"
#include "Items/Item.h"
#include "Items/ItemTemplate.h"
#include "Models/Map.h"
#include "Models/TabPanel.h"
#include "PanelFixture.h"
#include "Screens/ScreenManager.h"
#include "Tasks/Task.h"

namespace {

using namespace panelpics;

// Paints the bag, shop, trade, task and area tabs into a software screen, compares chosen pixels
// with the colours of the pictures expected there, and saves each frame as a PNG. A shared routine
// prepares the panel and the player, and each test hands it one function that opens a tab and one
// that checks the result. Pixel positions are taken from the laid-out objects themselves, so these
// checks show that something is painted where the layout says it is. Static game state changed by
// a test is put back after the shot.
std::shared_ptr<Item> MakeItem(const std::u16string& name, int quantity) {
    auto item = std::make_shared<Item>();
    item->template_ = std::make_shared<ItemTemplate>();
    item->template_->name = name;
    item->template_->iconId = -1;
    item->quantity = quantity;
    item->price = 2500;
    return item;
}

class PanelTabsSnapshotTest : public PanelFixture {
protected:
    // The player must be complete before open runs, because the tabs are built from it. Painting
    // goes through GameCanvas and not straight to the panel, so showing the panel is part of what
    // is tested.
    void Shoot(const std::string& file, const std::function<void(Panel&)>& open,
               const std::function<void(engine::SoftwareRenderer&, Panel&)>& check) {
        engine::SoftwareRenderer screen(1336, 768);
        engine::Renderer::SetCurrent(&screen);
        screen.Clear({10, 12, 16, 255});
        auto panel = InstallPanel();
        Player::me = std::make_shared<Player>();
        Player::me->name = u"Mây";
        Player::me->gender = 1;
        Player::me->xu = 1'234'567;
        Player::me->diamond = 89;
        Player::me->itemsBag.assign(30, nullptr);
        // Four slots are filled and the rest stay null, with the quantity one more than the index.
        // Slot 1 is among the empty ones, so the bag test can read a bare cell there.
        for (int i : {0, 3, 7, 12}) Player::me->itemsBag[i] = MakeItem(u"Đá", i + 1);
        Player::me->itemsBody.assign(20, nullptr);
        open(*panel);
        panel->Show();
        MyGraphics canvas;
        GameCanvas::Paint(canvas);
        // A failed ASSERT inside check returns from that function alone, so the frame is still
        // written and can be looked at.
        check(screen, *panel);

        engine::Texture frame(1336, 768);
        for (int py = 0; py < 768; ++py)
            for (int px = 0; px < 1336; ++px) frame.SetPixel(px, py, screen.ReadPixel(px, py));
        const std::vector<uint8_t> png = engine::PictureEncoder::EncodePng(frame);
        ASSERT_FALSE(png.empty());
        const std::filesystem::path folder = GAME_FRAME_DIR;
        std::filesystem::create_directories(folder);
        // An older picture of the same name is replaced, so the folder holds the latest run.
        std::ofstream out(folder / file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        EXPECT_TRUE(out.good());
        // The software screen is a local object, so the renderer is pointed back at the fixture's
        // backend before it goes out of scope.
        engine::Renderer::SetCurrent(&backend);
    }
};

TEST_F(PanelTabsSnapshotTest, TheBagTab) {
    Shoot("panel_bag.png", [](Panel& p) { p.SetType(TabPanel::tabInventory->type); },
          [](engine::SoftwareRenderer& screen, Panel& p) {
              // A bag cell, an equipment cell, the wall behind the standing picture and the coins.
              EXPECT_EQ(screen.ReadPixel(p.items[1]->x + 2, p.items[1]->y + 2), 0x1C2538FFu);
              EXPECT_EQ(screen.ReadPixel(p.itemsBody[4]->x + 2, p.itemsBody[4]->y + 2), 0x1C2538FFu);
              EXPECT_EQ(screen.ReadPixel(p.xPlayerBag, p.yPlayerBag - 5), 0x26314AFFu);
              EXPECT_EQ(screen.ReadPixel(p.xScroll + 16, p.yScroll + p.hScroll + 7 + 8), 0xE0C040FFu);
          });
}

TEST_F(PanelTabsSnapshotTest, TheShopTab) {
    Shoot("panel_shop.png",
          [](Panel& p) {
              Panel::ShopPages pages = {{u"Áo", {}}, {u"Quần", {}}};
              for (int i = 0; i < 7; ++i) pages[0].second.push_back(MakeItem(u"Áo vải", 1));
              // Type 2 is the shop that shows a points line, and its list is shorter for it. Seven
              // rows fill four lines of two columns, the last one alone on the left.
              p.OpenShop(2, pages, 3000);
          },
          [](engine::SoftwareRenderer& screen, Panel& p) {
              const auto& rows = p.ItemsShop()[0].second;
              EXPECT_EQ(screen.ReadPixel(rows[1]->x + 3, rows[1]->y + 3), 0x34465FFFu) << "a row, right column";
              // Row 6 starts the fourth line (6 / 2 = 3). Its corner can only be read if that line
              // begins inside the list without scrolling.
              EXPECT_EQ(screen.ReadPixel(rows[6]->x + 3, rows[6]->y + 3), 0x34465FFFu) << "the last row";
          });
}

TEST_F(PanelTabsSnapshotTest, TheTradeTab) {
    Shoot("panel_trade.png",
          [](Panel& p) {
              auto partner = std::make_shared<Player>();
              partner->name = u"Gió";
              partner->gender = 2;
              p.OpenTrade(partner);
              p.AddTradeItem(MakeItem(u"Đá", 3));
              p.AddTradeItem(MakeItem(u"Áo", 1));
              p.SetTradeCoin(5000);
              // Setting the partner's offer also locks the partner's side, without which the row
              // checked below would not be painted. The own side stays unlocked, so both the lock
              // button and the coin button remain on screen.
              p.SetPartnerOffer({MakeItem(u"Ngọc", 2)}, 1'000'000'000'000LL);
          },
          [](engine::SoftwareRenderer& screen, Panel& p) {
              EXPECT_EQ(screen.ReadPixel(p.ItemsTrade()[1]->x + 3, p.ItemsTrade()[1]->y + 3), 0x34465FFFu);
              EXPECT_EQ(screen.ReadPixel(p.ItemsPlayerTrade()[0]->x + 3, p.ItemsPlayerTrade()[0]->y + 3), 0x34465FFFu);
              EXPECT_EQ(screen.ReadPixel(p.cmdTrade->x + 3, p.cmdTrade->y + 3), 0x3A7A3AFFu) << "the lock button";
              EXPECT_EQ(screen.ReadPixel(p.cmdAddCoin->x + 3, p.cmdAddCoin->y + 3), 0x3A7A3AFFu);
          });
}

// The box around what was painted over the frame's colour inside (x0, y0) … (x1, y1), the
// right and bottom edges excluded; empty when nothing was.
struct Ink {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
};
// Scans the rectangle pixel by pixel and grows a box around whatever differs from the frame's
// colour. The comparison is exact, so a faintly blended glyph edge counts as painted too.
Ink InkIn(engine::SoftwareRenderer& screen, int x0, int y0, int x1, int y1) {
    constexpr uint32_t kFrame = 0x2B3A55FFu;
    Ink ink;
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            if (screen.ReadPixel(px, py) == kFrame) continue;
            // The first differing pixel starts the box; growing from the zero defaults would pin
            // left and top to 0. Pixels (12, 5) and (14, 7) give left 12, top 5, right 15 and
            // bottom 8.
            if (ink.empty) ink = {px, py, px + 1, py + 1, false};
            ink.left = std::min(ink.left, px);
            ink.top = std::min(ink.top, py);
            ink.right = std::max(ink.right, px + 1);
            ink.bottom = std::max(ink.bottom, py + 1);
        }
    return ink;
}

TEST_F(PanelTabsSnapshotTest, TheTaskTab) {
    const int savedTick = GameCanvas::gameTick;
    GameCanvas::gameTick = 20;  // the current step stands still
    Shoot("panel_task.png",
          [](Panel& p) {
              auto task = std::make_shared<Task>();
              task->name = u"Về làng";
              // Index 1 makes the first step done, the second current and the third still to come.
              // Only the current step has a note, so exactly three lines are expected under the
              // name.
              task->index = 1;
              task->param = 2;
              task->subTasks = {{u"Gặp trưởng làng", -1, 1, u""},
                                {u"Hái quả", -1, 5, u"Quả mọc ở bìa rừng phía đông làng"},
                                {u"Trở về", -1, 1, u""}};
              Player::me->task = task;
              p.SetType(TabPanel::tabTask->type);
          },
          [](engine::SoftwareRenderer& screen, Panel& p) {
              // Line by line inside the list: the name centred, the done step and the current one,
              // then the current step's note, each in its own line's box and starting 20 pixels in.
              const int lineH = MyFont::text_white->GetHeight();
              const int lead = static_cast<int>(TextOffset(MyFont::text_white).second);
              const int left = p.xScroll, right = p.xScroll + p.wScroll;
              // The font's vertical offset is added to a line's nominal y, so the box covers where
              // the glyphs really land and does not reach into the next line.
              const auto line = [&](int y) { return InkIn(screen, left, y + lead, right, y + lead + lineH); };
              const Ink name = line(p.yScroll + 10);
              ASSERT_FALSE(name.empty) << "the task's name";
              // Ink rarely fills a text's measured width exactly, so a few pixels of difference
              // are allowed here and at the left edges below.
              EXPECT_NEAR((name.left + name.right) / 2, p.xScroll + p.wScroll / 2, 3) << "centred";
              const std::vector<int> rows = {p.yScroll + 15 + lineH, p.yScroll + 15 + 2 * lineH,
                                             p.yScroll + 20 + 3 * lineH};
              for (size_t i = 0; i < rows.size(); ++i) {
                  const Ink ink = line(rows[i]);
                  ASSERT_FALSE(ink.empty) << "line " << i;
                  EXPECT_NEAR(ink.left, p.xScroll + 20, 3) << "line " << i;
              }
              // Nothing left of the lines, and nothing under the note: the later step is not shown.
              EXPECT_TRUE(InkIn(screen, left, p.yScroll, p.xScroll + 17, p.yScroll + p.hScroll).empty);
              // This is where the note's single line ends, at 100 in the same example. A note
              // wrapped onto a second line or a third step would leave ink from here down.
              const int below = p.yScroll + 20 + 4 * lineH + lead;
              EXPECT_TRUE(InkIn(screen, left, below, right, p.yScroll + p.hScroll).empty);
          });
    GameCanvas::gameTick = savedTick;
}

TEST_F(PanelTabsSnapshotTest, TheAreaTab) {
    // The map's area and name are static, so they are saved here and put back after the shot for
    // the tests that follow.
    const int savedArea = Map::areaId;
    const std::u16string savedName = Map::name;
    Map::areaId = 1;
    Map::name = u"Làng Mây";
    Shoot("panel_area.png",
          [](Panel& p) {
              std::vector<std::shared_ptr<CmdArea>> rows;
              for (int i = 0; i < 5; ++i) {
                  auto row = std::make_shared<CmdArea>(&p, 32, i);
                  row->areaId = i;
                  // Row 3 is the full one with 20 of 20 players, while the others hold 0, 4, 8 and
                  // 16. Its red flag is set by hand below and is not worked out from the numbers.
                  row->numPlayer = i == 3 ? 20 : 4 * i;
                  row->maxPlayer = 20;
                  row->numTeam = i;
                  row->isColorRed = i == 3;
                  rows.push_back(row);
              }
              p.ShowAreas(rows);
          },
          [](engine::SoftwareRenderer& screen, Panel& p) {
              EXPECT_EQ(screen.ReadPixel(p.x + 32, p.y + 22), 0x4A6A8AFFu) << "the header's picture";
              EXPECT_EQ(screen.ReadPixel(p.Areas()[0]->x + 3, p.Areas()[0]->y + 3), 0x34465FFFu) << "a row";
              // The square's colour is read on row 3, the only row with the red flag, so this
              // shows that the flag reaches the painter.
              EXPECT_EQ(screen.ReadPixel(p.Areas()[3]->x + 45, p.Areas()[3]->y + 60), 0xF65944FFu) << "the full area's square";
          });
    Map::areaId = savedArea;
    Map::name = savedName;
}

}  // namespace
