// The game screen's paint: the world in its layer order, the HUD, the bars, the task box, the
// countdowns and the screen flash of blindness, freezing and fusion.
#include <string>

#include "Commands/CmdAuto.h"
#include "Commands/CmdBean.h"
#include "Commands/CmdChangeFocus.h"
#include "Commands/CmdSkill.h"
#include "Commands/Command.h"
#include "Commons/Utils.h"
#include "Dialogs/ChatTextField.h"
#include "Dialogs/ClientInput.h"
#include "Displays/ChatInfo.h"
#include "Displays/Menu.h"
#include "Effects/EffectTime.h"
#include "Effects/EffectTimeTemplate.h"
#include "Entites/ItemMap.h"
#include "Entites/Monster.h"
#include "Entites/MonsterDart.h"
#include "Entites/MonsterManager.h"
#include "Entites/MonsterPet.h"
#include "Entites/MonsterStatus.h"
#include "Entites/MonsterTemplate.h"
#include "Entites/Npc.h"
#include "Entites/Player.h"
#include "Entites/PlayerStatus.h"
#include "Entites/Spaceship.h"
#include "Frames/Frame.h"
#include "Frames/FrameTemplate.h"
#include "Games/GameCanvas.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/Image.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "GraphicCustoms/StaticObj.h"
#include "InputCustoms/GamePad.h"
#include "Models/BackgroudEffect.h"
#include "Models/FlyText.h"
#include "Models/Map.h"
#include "Models/TextGlobal.h"
#include "Models/Waypoint.h"
#include "Screens/GameScreen.h"
#include "Dialogs/MenuBar.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "Skills/SkillDart.h"
#include "Tasks/Task.h"
#include "Tasks/TaskDaily.h"
#include "GraphicCustoms/Canvas.h"
#include "Displays/Overlays.h"

namespace {
constexpr int kWhite = 0xFFFFFF;
// The focused target's bar stands here.
constexpr int kFocusBarX = 400;

// Widens byte by byte, which is right for digits from std::to_string but would split a multi-byte
// UTF-8 character.
std::u16string Ascii(const std::string& text) { return std::u16string(text.begin(), text.end()); }

// Fills in screen coordinates, so the camera shift has to be reset before the call.
void WhiteFill(MyGraphics& g) {
    g.SetColor(kWhite);
    g.FillRect(0, 0, Canvas::w, Canvas::h);
}

// Shifts drawing into world coordinates until the next g.Reset().
void Translate(MyGraphics& g, const GameScreen& screen) { g.Translate(-screen.cmx, -screen.cmy); }

// Shadowed white text, the bars' and the task box's style.
void Text(MyGraphics& g, const std::shared_ptr<MyFont>& font, const std::shared_ptr<MyFont>& shadow,
          const std::u16string& text, int x, int y) {
    if (font) font->DrawString(g, text, x, y, 0, shadow);
}

// The character's portrait from its head frame, centred on (x, y).
void PaintPortrait(MyGraphics& g, const Player& player, int x, int y) {
    if (!player.head || !player.head->template_ || player.head->template_->hpBar == -1) return;
    GraphicManager::instance().Draw(g, player.head->template_->hpBar, x, y);
}

// The part of fill's width that value is of maximum; 0 when the maximum is not positive.
int FillWidth(int64_t value, int64_t maximum, const std::shared_ptr<Image>& fill) {
    // The product is taken before the division, since value / maximum alone would be 0 for a
    // partly filled bar. With a 240 pixel image, 50 of 200 gives 60, a value above the maximum
    // gives the full 240, and 1 of 1000 rounds down to 0.
    if (!fill || maximum < 1 || value < 1) return 0;
    const int64_t width = MyGraphics::getImageWidth(fill);
    if (value > maximum) value = maximum;
    return static_cast<int>(value * width / maximum);
}

void PaintFill(MyGraphics& g, const std::shared_ptr<Image>& fill, int width, int x, int y) {
    // Also covers a missing image, for which FillWidth returns 0. The image is cut at width, not
    // squeezed, so its pattern stays in place as the bar drains.
    if (width < 1) return;
    g.drawRegion(fill, 0, 0, width, MyGraphics::getImageHeight(fill), 0, x, y, StaticObj::TOP_LEFT);
}

// Whole seconds from now to an end time in milliseconds, truncated toward zero.
int64_t SecondsUntil(int64_t endMillis) { return (endMillis - Utils::CurrentTimeMillis()) / 1000; }

std::u16string Trim(const std::u16string& text) {
    // Text made of spaces only ends with begin == end and returns an empty string.
    size_t begin = 0, end = text.size();
    while (begin < end && text[begin] == u' ') ++begin;
    while (end > begin && text[end - 1] == u' ') --end;
    return text.substr(begin, end - begin);
}

bool IsPet(const Monster& monster) { return dynamic_cast<const MonsterPet*>(&monster) != nullptr; }
}  // namespace

void GameScreen::Paint(MyGraphics& g) {
    Overlays::PaintBGGameScr(g);
    const std::shared_ptr<Player> me = Player::me;
    if ((me && me->isBlind) || isUseFreez) {
        // Counts paints, not ticks, while blindness or the freeze lasts.
        ++dem;
        const int tick = Canvas::gameTick;
        // The flashing tightens in three stages: up to 29 every fourth tick is white, from 30 to
        // 50 every third, and from 51 every paint. With dem at 40, tick 9 is white and tick 10
        // shows the normal scene.
        const bool white = dem > 50 || (dem >= 30 && tick % 3 == 0) || (dem >= 0 && dem <= 29 && tick % 4 == 0);
        if (white) {
            WhiteFill(g);
            // Until 51 a white paint is a bare flash with no character or HUD.
            if (dem < 51) return;
            // The freeze ends itself on its first fully white paint. Blindness is not ended here:
            // dem stays above 50 and the screen stays white for as long as isBlind holds.
            if (isUseFreez) {
                dem = 0;
                isUseFreez = false;
            }
            // Blinded: only the own character, its texts and the HUD on white.
            Translate(g, *this);
            if (me) me->Paint(g);
            Walk(flyTexts, [&](const std::shared_ptr<FlyText>& text) { text->Paint(g); });
            g.Reset();
            PaintCommands(g);
            PaintBar(g);
            paintHintWay(g);
            textGlobal->Paint(g);
            return;
        }
    }
    PaintWorld(g);
    // Between the world and the HUD, so the white flash covers the scene but leaves buttons and
    // bars readable.
    PaintFusionFlash(g);
    PaintCommands(g);
    if (isPaintSkill) gamePad->paint(g);
    PaintBar(g);
    PaintEffectTime(g);
    if (chatTxtField->isShow) chatTxtField->Paint(g);
    if (cmdDie->isShow) cmdDie->Paint(g);
    PaintTask(g);
    PaintCountdowns(g);
    paintHintWay(g);
    textGlobal->Paint(g);
    PaintItemSpin(g);
    PaintCallDragon(g);
    PaintChatVip(g);
}

void GameScreen::PaintWorld(MyGraphics& g) {
    Map::paint(g);
    // From here to the final Reset everything is placed in world coordinates.
    Translate(g, *this);
    Walk(Map::waypoints, [&](const std::shared_ptr<Waypoint>& waypoint) { waypoint->paint(g); });
    // Shadows go down before the bodies, so none falls across a character or monster.
    Walk(monsters, [&](const std::shared_ptr<Monster>& monster) { monster->PaintShadow(g); });
    Walk(npcs, [&](const std::shared_ptr<Npc>& npc) {
        if (npc->IsPaint()) g.DrawImage(Map::bong, npc->x, npc->y - 3, StaticObj::VCENTER_HCENTER);
    });
    BackgroudEffect::paintBackAll(g);
    const std::shared_ptr<Player> me = Player::me;
    Walk(players, [&](const std::shared_ptr<Player>& player) { player->PaintShadow(g); });
    if (me) me->PaintShadow(g);
    Walk(spaceships, [&](const std::shared_ptr<Spaceship>& ship) { ship->PaintHole(g); });
    Walk(npcs, [&](const std::shared_ptr<Npc>& npc) { npc->Paint(g); });
    Walk(monsters, [&](const std::shared_ptr<Monster>& monster) {
        // Monsters are split over three passes: walking ones that are not pets here, walking pets
        // later, and all that are not walking after the bubbles. The three conditions exclude each
        // other and cover every case, so a monster is painted once; a change to one needs a
        // matching change in the others.
        if (!IsPet(*monster) && monster->status == MonsterStatus::MOVE) monster->Paint(g);
    });
    PaintDragon(g);
    Walk(spaceships, [&](const std::shared_ptr<Spaceship>& ship) { ship->Paint(g); });
    // Characters that are not attacking, then pets on the move, then the bubbles.
    Walk(players, [&](const std::shared_ptr<Player>& player) {
        // Pairs with the ACTION pass further down: a character falls into exactly one of the two,
        // so attackers end up above the rest.
        if (player->status != PlayerStatus::ACTION) player->Paint(g);
    });
    if (me && me->status != PlayerStatus::ACTION) me->Paint(g);
    Walk(monsters, [&](const std::shared_ptr<Monster>& monster) {
        if (IsPet(*monster) && monster->status == MonsterStatus::MOVE) monster->Paint(g);
    });
    const auto bubble = [&](const std::shared_ptr<Player>& player) {
        // The bubble is anchored 40 pixels above the character's full height.
        if (player->chatInfo) player->chatInfo->Paint(g, player->x, player->y - player->h - 40, player->dir);
    };
    Walk(players, bubble);
    if (me) bubble(me);
    // Monsters that are not walking, then attacking characters over everything that moves.
    Walk(monsters, [&](const std::shared_ptr<Monster>& monster) {
        if (monster->status != MonsterStatus::MOVE) monster->Paint(g);
    });
    Walk(players, [&](const std::shared_ptr<Player>& player) {
        if (player->status == PlayerStatus::ACTION) player->Paint(g);
    });
    if (me && me->status == PlayerStatus::ACTION) me->Paint(g);
    Walk(itemMaps, [&](const std::shared_ptr<ItemMap>& item) { item->Paint(g); });
    Walk(MonsterManager::instance().darts, [&](const std::shared_ptr<MonsterDart>& dart) { dart->Paint(g); });
    Walk(players, [&](const std::shared_ptr<Player>& player) {
        if (player->dart) player->dart->Paint(g);
    });
    if (me && me->dart) me->dart->Paint(g);
    BackgroudEffect::paintFrontAll(g);
    // Texts come after the front effects, so damage and gains are not hidden by them.
    Walk(flyTexts, [&](const std::shared_ptr<FlyText>& text) { text->Paint(g); });
    paintFlyText(g);
    g.Reset();
}

void GameScreen::PaintDragon(MyGraphics& g) {
    if (!isShowDragon || mapDragon != Map::mapId || areaDragon != Map::areaId) return;
    const int64_t now = Utils::CurrentTimeMillis();
    // Moves at most one frame per paint and not sooner than 100 ms after the last. The icons cycle
    // 1202, 1203, 1204, 1205 and back to 1202.
    if (now - lastTimeIndexShowDragon > 100) {
        lastTimeIndexShowDragon = now;
        indexShowDragon = (indexShowDragon + 1) % 4;
    }
    // Only the column comes from the call; the height is taken from the map at that column, not
    // from yS.
    GraphicManager::instance().Draw(g, 1202 + indexShowDragon, xS, Map::GetYSd(xS) + 50, 0,
                                    StaticObj::BOTTOM_HCENTER);
}

void GameScreen::PaintFusionFlash(MyGraphics& g) {
    const auto flash = [&](const std::shared_ptr<Player>& player) {
        // The fusion is timed by painting: 50 counted paints complete it. A paint that Paint ends
        // early for the veil does not count.
        player->tFusion += 1;
        if (Canvas::gameTick % 3 == 0) WhiteFill(g);
        if (player->tFusion >= 50) player->FusionComplete();
    };
    if (Player::me && Player::me->isFusion) flash(Player::me);
    Walk(players, [&](const std::shared_ptr<Player>& player) {
        // Another player who is not being painted neither flashes the screen nor advances the
        // count.
        if (player->isFusion && player->IsPaint()) flash(player);
    });
}

void GameScreen::PaintCommands(MyGraphics& g) {
    const ScreenManager* manager = ScreenManager::instance;
    // Any open dialog, menu or panel hides the buttons, and with them the experience bar painted
    // at the end. PaintBar is called separately and stays visible.
    if (chatTxtField->isShow || (Overlays::menu && Overlays::menu->isShow) ||
        (Overlays::clientInput && Overlays::clientInput->isShow) ||
        (Overlays::menuBar && Overlays::menuBar->isShow) || (manager && manager->panel && manager->panel->isShow))
        return;
    // This button is placed in the world and needs the camera shift; the row after the Reset is
    // fixed to the screen.
    Translate(g, *this);
    if (cmdQues->isShow) cmdQues->Paint(g);
    g.Reset();
    const std::array<Command*, 10> row{cmdBean.get(), cmdChat.get(), cmdArea.get(),   cmdGift.get(),
                                       cmdBag.get(),  cmdClan.get(), cmdOption.get(), cmdMess.get(),
                                       cmdLogout.get(), cmdTask.get()};
    for (Command* button : row) {
        if (!button->isShow) continue;
        button->Paint(g);
        if (button == cmdArea.get() && MyFont::text_mini_white)
            MyFont::text_mini_white->DrawString(g, Ascii(std::to_string(Map::areaId)),
                                                cmdArea->x + cmdArea->w / 2 + 3, cmdArea->y + 20, 2);
    }
    // The experience bar at the end depends on this flag too.
    if (!isPaintSkill) return;
    if (cmdAttack->isShow) {
        // Drawn first, so the attack button lies over it.
        g.DrawImage(imgLineSkill, cmdAttack->x - 80, cmdAttack->y - 80, StaticObj::TOP_LEFT);
        cmdAttack->Paint(g);
    }
    if (cmdChangeFocus->isShow) cmdChangeFocus->Paint(g);
    if (cmdCapsule->isShow) cmdCapsule->Paint(g);
    if (cmdAuto->isShow) cmdAuto->Paint(g, isAutoFindMob);
    // Starts at 1: slot 0 is not painted in this loop.
    for (size_t i = 1; i < keySkills.size(); ++i) keySkills[i]->Paint(g);
    PaintExpBar(g);
}

void GameScreen::PaintBar(MyGraphics& g) {
    g.DrawImage(imgBar, 0, 0, StaticObj::TOP_LEFT);
    const std::shared_ptr<Player> me = Player::me;
    if (!me) return;
    PaintPortrait(g, *me, 57, 63);
    // The fill follows the screen's own hp and mp, while the numbers beside it come from the
    // character, so the two can differ for a moment.
    PaintFill(g, imgBarHp, FillWidth(hp, me->maxHp, imgBarHp), 99, 29);
    Text(g, MyFont::text_white, MyFont::text_grey, Utils::GetMoneys(me->hp), 120, 35);
    PaintFill(g, imgBarMp, FillWidth(mp, me->maxMp, imgBarMp), 87, 73);
    Text(g, MyFont::text_white, MyFont::text_grey, Utils::GetMoneys(me->mp), 115, 75);
    // A focused monster takes precedence when both targets are set.
    if (me->monsterFocus)
        PaintBarFocus(g, me->monsterFocus, kFocusBarX, 0);
    else if (me->playerFocus)
        PaintBarFocus(g, me->playerFocus, kFocusBarX, 0);
}

void GameScreen::PaintBarFocus(MyGraphics& g, const std::shared_ptr<Entity>& entity, int x, int y) {
    if (!entity) return;
    g.DrawImage(imgBarFocus, x, y, StaticObj::TOP_LEFT);
    // An entity that is neither a monster nor a player still gets its bar and number, but no
    // portrait and no name plate.
    const auto* monster = dynamic_cast<const Monster*>(entity.get());
    const auto* player = dynamic_cast<const Player*>(entity.get());
    if (monster)
        g.DrawImage(imgHeadMonster, x + 3, y + 10, StaticObj::TOP_LEFT);
    else if (player)
        PaintPortrait(g, *player, x + 57, y + 63);
    // A target without hit points (a maximum of 0) shows an empty bar.
    PaintFill(g, imgBarHp, FillWidth(entity->hpShow, entity->maxHp, imgBarHp), x + 99, y + 29);
    Text(g, MyFont::text_white, MyFont::text_grey, Utils::GetMoneys(entity->hp), x + 120, y + 35);
    std::u16string name;
    if (monster) {
        if (monster->template_) name = monster->template_->name;
        if (monster->level > 0) name += u" (lv" + Ascii(std::to_string(monster->level)) + u")";
    } else if (player) {
        name = player->name + u" (lv" + Ascii(std::to_string(player->level)) + u")";
    }
    if (name.empty()) return;
    g.DrawImage(imgBarFocusName, x + 99, y + 73, StaticObj::TOP_LEFT);
    Text(g, MyFont::text_white, MyFont::text_grey, name, x + 115, y + 72);
}

void GameScreen::PaintExpBar(MyGraphics& g) {
    // The chat banner takes the bottom 26 pixels, where this bar would stand, so the bar gives way
    // while it runs.
    if (startChat || !Player::me) return;
    const int W = Canvas::w;
    const int H = Canvas::h;
    const auto level = GameCanvas::FindLevel(Player::me->level);
    const auto next = GameCanvas::FindLevel(Player::me->level + 1);
    // At the last level (no next row, or no power between the two) the bar is full.
    int64_t filled = W;
    if (level && next && next->power > level->power) {
        int64_t gained = Player::me->power - level->power;
        // Power below the level's own threshold shows an empty bar instead of a negative width.
        if (gained < 0) gained = 0;
        const int64_t span = next->power - level->power;
        // With thresholds 1000 and 3000, power 1500 and a width of 800, the fill is 500 * 800 /
        // 2000 = 200. Floating point keeps a large gained * W from overflowing 64 bits.
        filled = gained >= span ? W : static_cast<int64_t>(static_cast<long double>(gained) * W / span);
    }
    g.SetColor(0x5E7B00);
    g.FillRect(0, H - 7, W, 7);
    g.SetColor(0x60E500);
    g.FillRect(0, H - 5, static_cast<int>(filled), 5);
    g.SetColor(0x6B2000);
    g.FillRect(0, H - 7, W, 1);
    g.FillRect(0, H - 1, W, 1);
    // Mark 0 falls at x = -1, outside the screen, so nine visible marks divide the bar into ten
    // parts.
    for (int i = 0; i < 10; ++i) g.FillRect(i * W / 10 - 1, H - 7, 1, 7);
}

void GameScreen::PaintEffectTime(MyGraphics& g) {
    if (!Player::me) return;
    // Counts only icons actually drawn, so skipped effects leave no gap in the grid.
    int n = 0;
    Walk(Player::me->effects, [&](const std::shared_ptr<Effect>& effect) {
        auto* timed = dynamic_cast<EffectTime*>(effect.get());
        if (!timed || !timed->template_ || timed->template_->iconId == -1) return;
        // Seven icons to a row, filled from right to left, with further rows stacked upwards. The
        // ninth icon (n = 8) lands in column 1 of row 1. Each icon uses its own size for the step,
        // so the grid lines up only when the sizes match.
        const int x = cmdAuto->x - 7 - (timed->w + 7) * (n % 7);
        const int y = cmdBean->y + cmdBean->h - (timed->h + 7) * (n / 7);
        timed->PaintTime(g, x, y);
        ++n;
    });
}

void GameScreen::PaintTask(MyGraphics& g) {
    const std::shared_ptr<Player> me = Player::me;
    // Without a main task the whole box is hidden, even if a daily task exists.
    if (!me || !me->task) return;
    g.DrawImage(imgBgrTask, 32, 180, StaticObj::TOP_LEFT);
    g.DrawImage(imgDoubleArrow, 60, 190, StaticObj::TOP_LEFT);
    std::u16string body;
    if (isShowTaskOrther) {
        if (!me->taskDaily) {
            // The daily task is gone: this paint shows the empty box, and the next one returns to
            // the main task.
            isShowTaskOrther = false;
            return;
        }
        Text(g, MyFont::text_yellow, MyFont::text_grey, u"NHIỆM VỤ HÀNG NGÀY:", 115, 185);
        body = me->taskDaily->ToString();
    } else {
        Text(g, MyFont::text_yellow, MyFont::text_grey, u"NHIỆM VỤ CHÍNH:", 115, 185);
        // A step index outside the steps (a finished task) shows the heading alone.
        const TaskSub* step = me->task->CurrentStep();
        if (!step) return;
        body = step->name;
        if (step->param >= 1)
            body += u" [" + Ascii(std::to_string(me->task->param)) + u"/" + Ascii(std::to_string(step->param)) + u"]";
    }
    if (!MyFont::text_mini_white) return;
    // The text starts 83 pixels inside the box, so taking off 90 leaves 7 pixels free on the
    // right.
    const int width = MyGraphics::getImageWidth(imgBgrTask) - 90;
    // The reference is to the member cache and holds until TaskLines next splits a different text.
    const std::vector<std::u16string>& lines = TaskLines(*MyFont::text_mini_white, body, width);
    for (size_t i = 0; i < lines.size(); ++i)
        Text(g, MyFont::text_mini_white, MyFont::text_mini_grey, lines[i], 115, 210 + 18 * static_cast<int>(i));
}

const std::vector<std::u16string>& GameScreen::TaskLines(const MyFont& font, const std::u16string& body, int width) {
    // Splitting text on each paint would be wasteful, so the result is kept until the text, the
    // width or the font face changes. Any new input that affects the wrapping has to join this
    // comparison, or old lines stay on screen.
    if (body != taskText || width != taskWidth || font.myFont != taskFace) {
        taskLines = font.SplitFontArray(body, width);
        for (std::u16string& line : taskLines) line = Trim(line);
        taskText = body;
        taskWidth = width;
        taskFace = font.myFont;
    }
    return taskLines;
}

void GameScreen::PaintCountdowns(MyGraphics& g) {
    int y = 150;
    // The field is both the switch and the result. It is recomputed from the end time on each
    // paint, and once it drops below 1 this block stays off until it is set again. With 999 ms
    // left it is already 0 and the line disappears.
    if (timeSolo >= 1) {
        timeSolo = SecondsUntil(timeEndSolo);
        if (timeSolo >= 1) Text(g, MyFont::text_yellow, MyFont::text_grey, u"Thời gian thi đấu: " + FormatTime(timeSolo), 32, 150);
        // The second countdown moves up to 120 to keep the two lines apart.
        y = 120;
    }
    if (TimeRemaining >= 1) {
        TimeRemaining = SecondsUntil(TimeEndRemaining);
        if (TimeRemaining >= 1)
            Text(g, MyFont::text_yellow, MyFont::text_grey, u"Thời gian còn lại: " + FormatTime(TimeRemaining), 32, y);
    }
}

std::u16string GameScreen::FormatTime(int64_t second) {
    // The limits belong to the smaller unit: 3600 gives 60 minutes and 3601 gives 1 hour, 60 gives
    // 60 seconds and 61 gives 1 minute. The remainder is dropped, so 7199 also reads as 1 hour.
    if (second > 3600) return Ascii(std::to_string(second / 3600)) + u" giờ";
    if (second <= 60) return Ascii(std::to_string(second)) + u" giây";
    return Ascii(std::to_string(second / 60)) + u" phút";
}

void GameScreen::paintHintWay(MyGraphics& g) {
    const std::shared_ptr<Player> me = Player::me;
    if (!me || !me->task) return;
    const TaskSub* step = me->task->CurrentStep();
    // An npcId of -1 marks a step with no character to walk to.
    if (!step || step->npcId == -1) return;
    const std::shared_ptr<Npc> npc = FindNpcInMap(step->npcId);
    // No arrow when the NPC is being painted, or when it shares the character's column and neither
    // side would be right.
    if (!npc || npc->IsPaint() || npc->x == me->x) return;
    // Switches between 5 and 8 pixels from the edge every 15 ticks, which makes the arrow nudge
    // back and forth.
    const int offset = Canvas::gameTick % 30 < 15 ? 5 : 8;
    if (npc->x < me->x)
        GraphicManager::instance().Draw(g, 283, offset, Canvas::h / 2, 2, StaticObj::BOTTOM_LEFT);
    else
        GraphicManager::instance().Draw(g, 283, Canvas::w - offset, Canvas::h / 2, 0, StaticObj::BOTTOM_RIGHT);
}
