// The game screen's short-lived overlays over the world: the item spin (a strip of rewards that
// scrolls to the prize), the wish-dragon call (seven balls circling and merging, then the veil)
// and the chat banner (server announcements scrolling along the bottom). Each is started by a
// message handler and driven by the screen's tick and paint.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "Commons/Utils.h"
#include "Displays/InfoMe.h"
#include "Effects/EffectLoop.h"
#include "GraphicCustoms/GraphicManager.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Commons/Utf8.h"
#include "Items/Item.h"
#include "Models/Map.h"
#include "Screens/GameScreen.h"
#include "Screens/Panel.h"
#include "Screens/ScreenManager.h"
#include "GraphicCustoms/Canvas.h"

namespace {

// Item spin: the strip's box, the distance between items, and the delay before the prize is
// announced once the strip has stopped.
constexpr int kSpinW = 375;
constexpr int kSpinH = 75;
constexpr int kSpinStep = 75;
// Zero-based, so a list of seven or more stops on its seventh item.
constexpr int kSpinPrize = 6;
constexpr int64_t kSpinAnnounceDelay = 1000;

// Wish-dragon call.
constexpr int kBalls = 7;
// Seven steps of 51 degrees cover 357, so the last ball stands 54 degrees from the first instead
// of 51.
constexpr int kBallDegrees = 51;
constexpr int kCallRadius = 120;
constexpr int kCallEffect = 12;
constexpr int kCallCentreIcon = 1201;
// Ball i is drawn with icon 86 - i, so the seven balls use 86 down to 80.
constexpr int kFirstBallIcon = 86;

// Chat banner: its strip at the bottom of the screen and its step per paint.
constexpr int kBannerH = 26;
constexpr int kBannerStep = 5;

int BannerWidth(const std::u16string& text) { return MyFont::text_yellow ? MyFont::text_yellow->GetWidth(text) : 0; }

}  // namespace

// ---- item spin ----

int GameScreen::SpinPrizeIndex(int count) {
    // Counts 10 and 7 both give 6, a count of 4 gives 3 (its last item), and an empty list gives
    // -1, which StartItemSpin takes as nothing to show.
    if (count <= 0) return -1;
    return count > kSpinPrize ? kSpinPrize : count - 1;
}

void GameScreen::AnnounceSpinPrize(const Item& prize) {
    if (!prize.template_) return;
    const std::u16string quantity = Utf8::Decode(std::to_string(prize.quantity));
    std::u16string text = u"Bạn nhận được ";
    if (prize.template_->type == Item::TYPE_YEN)
        text += quantity + u" xu";
    else if (prize.template_->type == Item::TYPE_DIAMOND)
        text += quantity + u" kim cương";
    else
        text += (prize.quantity >= 2 ? quantity + u" " : u"") + prize.template_->name;
    InfoMe::addInfo(text, InfoMe::TYPE_RECIVE_ITEM);
}

void GameScreen::StartItemSpin() {
    // Read before the list grows: the copying below and the stop position both count in rounds of
    // n.
    const int n = static_cast<int>(itemSpins.size());
    const int prize = SpinPrizeIndex(n);
    if (prize < 0) return;
    if (!isShowSpin) {
        // Without the strip only a whole reward list, whose prize is its seventh item, is announced.
        if (prize == kSpinPrize && itemSpins[static_cast<size_t>(prize)])
            AnnounceSpinPrize(*itemSpins[static_cast<size_t>(prize)]);
        return;
    }
    if (screenManager && screenManager->panel) screenManager->panel->Close();
    wPaintItemSpin = kSpinW;
    hPaintItemSpin = kSpinH;
    xPaintItemSpin = (Canvas::w - kSpinW) / 2;
    yPaintItemSpin = Canvas::h / 2 - 150;
    // Two copies behind the originals: the strip runs through two rounds before it stops.
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < n; ++i) {
            // The reference points into the vector being extended. It is used up before push_back
            // can reallocate, because the conditional has already built a temporary. Empty slots
            // are copied as empty, so every round keeps the same length and spacing.
            const std::shared_ptr<Item>& item = itemSpins[static_cast<size_t>(i)];
            itemSpins.push_back(item ? item->Clone() : nullptr);
        }
    // It stops with the prize of the third round under the centre line.
    indexPrizeSpin = 2 * n + prize;
    cmxPaintItemSpin = xPaintItemSpin + kSpinStep / 2;
    // Item i is drawn at cmxPaintItemSpin + 75 * i, so at this value the prize's x equals the
    // centre line's. For 8 rewards the strip travels from x + 37 to x + 187 - 1650, which is 1500
    // pixels to the left. A single reward has start and target equal and does not move.
    cmxToPaintItemSpin = xPaintItemSpin + kSpinW / 2 - kSpinStep * indexPrizeSpin;
    lastTimeDelaySpin = Utils::CurrentTimeMillis();
    isPaintItemSpin = true;
}

// Does not test isPaintItemSpin. Ticking it after the strip has been closed would announce the
// prize again after each delay, so it belongs between StartItemSpin and the announcement.
void GameScreen::UpdateItemSpin() {
    const int64_t now = Utils::CurrentTimeMillis();
    if (cmxPaintItemSpin != cmxToPaintItemSpin) {
        // Refreshed on each moving tick, so the announcement delay counts from the moment the
        // strip stops.
        lastTimeDelaySpin = now;
        const int gap = cmxToPaintItemSpin - cmxPaintItemSpin;
        // Covers a sixteenth of the gap per tick, so the strip slows as it nears the prize: a gap
        // of -1500 moves it by -94. The last 15 pixels go one at a time; a small positive gap
        // would otherwise shift to 0 and never close.
        cmxPaintItemSpin += std::abs(gap) > 15 ? gap >> 4 : (gap > 0 ? 1 : -1);
        return;
    }
    if (now - lastTimeDelaySpin <= kSpinAnnounceDelay) return;
    lastTimeDelaySpin = now;
    isPaintItemSpin = false;
    // The index was computed at the start, so it is checked against the list as it is now.
    if (indexPrizeSpin >= 0 && indexPrizeSpin < static_cast<int>(itemSpins.size()) &&
        itemSpins[static_cast<size_t>(indexPrizeSpin)])
        AnnounceSpinPrize(*itemSpins[static_cast<size_t>(indexPrizeSpin)]);
}

void GameScreen::PaintItemSpin(MyGraphics& g) {
    if (!isPaintItemSpin) return;
    g.Reset();
    g.SetColor(0x000000, 0.5f);
    g.FillRect(xPaintItemSpin, yPaintItemSpin, wPaintItemSpin, hPaintItemSpin, 10);
    g.SetClip(xPaintItemSpin, yPaintItemSpin, wPaintItemSpin, hPaintItemSpin);
    for (size_t i = 0; i < itemSpins.size(); ++i) {
        const std::shared_ptr<Item>& item = itemSpins[i];
        // Positions come from the index, so a skipped entry leaves a hole and does not pull the
        // later items forward.
        if (!item || !item->template_) continue;
        GraphicManager::instance().Draw(g, item->template_->iconId, cmxPaintItemSpin + kSpinStep * static_cast<int>(i),
                                        yPaintItemSpin + kSpinH / 2);
    }
    // Painted after the items, so the marker lies over the prize.
    g.SetColor(0xFFFFFF);
    g.FillRect(xPaintItemSpin + wPaintItemSpin / 2, yPaintItemSpin, 1, hPaintItemSpin);
    g.Reset();
}

// ---- wish-dragon call ----

void GameScreen::StartCallDragon(int x, int y) {
    isSpeedCombine = true;
    isCompleteEffCombine = false;
    combineSuccess = 0;
    xS = x;
    yS = y - 200;
    time = 1;
    iDotS = kBalls;
    speed = 1;
    rS = kCallRadius;
    angleS = angleO = 90;
    iAngleS = kBallDegrees;
    isDoneCombine = false;
    xArgS.assign(kBalls, 0);
    yArgS.assign(kBalls, 0);
    xDotS.assign(kBalls, 0);
    yDotS.assign(kBalls, 0);
    // Needs the centre, radius, angle and sized arrays set above. It runs before isPaintCombine
    // goes up, so the first paint already finds the balls in place.
    SetDotStar();
    isPaintCombine = true;
    // UpdateCallDragon only counts down for the first nine ticks, and the balls start turning on
    // the tenth.
    countUpdate = 10;
    countR = 30;
    countWait = 10;
}

void GameScreen::SetDotStar() {
    const size_t balls = std::min({xArgS.size(), yArgS.size(), xDotS.size(), yDotS.size()});
    for (size_t i = 0; i < balls; ++i) {
        // The angles run 90, 39, -12 and so on. Without the wrap, -12 would pass the
        // first-quadrant test below and put the ball above the centre instead of under it.
        angleS = Utils::fixangle(angleS);
        // The table sine is scaled by 1024. Only the distance is kept here; the quadrant branches
        // supply the sign, with y growing downwards. At 90 degrees the first ball stands straight
        // above the centre.
        yArgS[i] = std::abs(rS * Utils::sin(angleS) / 1024);
        xArgS[i] = std::abs(rS * Utils::cos(angleS) / 1024);
        if (angleS < 90) {
            xDotS[i] = xS + xArgS[i];
            yDotS[i] = yS - yArgS[i];
        } else if (angleS < 180) {
            xDotS[i] = xS - xArgS[i];
            yDotS[i] = yS - yArgS[i];
        } else if (angleS < 270) {
            xDotS[i] = xS - xArgS[i];
            yDotS[i] = yS + yArgS[i];
        } else {
            xDotS[i] = xS + xArgS[i];
            yDotS[i] = yS + yArgS[i];
        }
        angleS -= iAngleS;
    }
}

void GameScreen::UpdateCallDragon() {
    const int resting = countUpdate;
    if (countUpdate > 0) --countUpdate;
    if (countR > 0) --countR;
    if (resting >= 2) return;
    if (!isCompleteEffCombine) {
        // The balls have merged. The veil waits for the next tick divisible by 20.
        if (time < 1) {
            if (Canvas::gameTick % 20 == 0) isCompleteEffCombine = true;
            return;
        }
        if (combineSuccess == -1) return;
        // Speed climbs 1, 3, 5 and ends at 41, the step from 39 being the last allowed.
        if (Canvas::gameTick % 2 == 0 && speed < 40) speed += 2;
        if (countR == 0) {
            if (isSpeedCombine && rS >= 1) {
                // True on the first shrinking tick alone, so the effect is added once; the test
                // has to stay ahead of the shrink. From 120 the radius reaches 0 in 24 ticks.
                if (rS == kCallRadius) {
                    if (auto call = EffectLoop::At(kCallEffect, 1, cmx + xS, cmy + yS, 3, 0))
                        effects.push_back(std::move(call));
                }
                rS -= 5;
            } else if (isSpeedCombine && Canvas::gameTick % 10 == 0) {
                isSpeedCombine = false;
                countR = 5;
                countWait = 10;
                time -= 1;
            }
        }
        // SetDotStar leaves angleS at the last ball's position, so the first ball's angle is
        // carried from tick to tick in angleO.
        angleS = Utils::fixangle(angleO - speed);
        angleO = angleS;
        SetDotStar();
        return;
    }
    if (combineSuccess != 0) return;
    // Runs once, as countWait drops below 10 right after. Hiding the balls also lets later ticks
    // pass the branch below, and isUseFreez hands the white veil to Paint, which counts it in dem.
    if (countWait == 10) {
        dem = 0;
        isPaintCombine = false;
        isUseFreez = true;
    } else if (isPaintCombine) {
        return;
    }
    countWait -= 1;
    if (!isShowDragon) {
        // The dragon appears on the tenth tick after the veil starts.
        if (countWait > 0) return;
        isShowDragon = true;
    }
    // Reached 61 ticks after the veil starts; -1 then stops this method until the next
    // StartCallDragon.
    if (countWait <= -51) {
        isDoneCombine = true;
        combineSuccess = -1;
    }
}

void GameScreen::PaintCallDragon(MyGraphics& g) {
    if (mapDragon != Map::mapId || areaDragon != Map::areaId || !isPaintCombine) return;
    GraphicManager& icons = GraphicManager::instance();
    if (rS <= 0) icons.Draw(g, kCallCentreIcon, xS, yS);
    const size_t balls = std::min(xDotS.size(), yDotS.size());
    for (size_t i = 0; i < balls; ++i)
        icons.Draw(g, kFirstBallIcon - static_cast<int>(i), xDotS[i] - cmx, yDotS[i] - cmy);
}

void GameScreen::CloseDragon() {
    isPaintCombine = false;
    isShowDragon = false;
    mapDragon = -1;
    areaDragon = -1;
}

// ---- chat banner ----

void GameScreen::ChatVip(const std::u16string& chatVip) {
    // Only the first message starts the banner. Later ones queue behind it and are measured when
    // their turn comes.
    if (!startChat) {
        currChatWidth = BannerWidth(chatVip);
        startChat = true;
        xChatVip = Canvas::w;
    }
    chatvips.push_back(chatVip);
}

void GameScreen::updateChatVip() {
    // A text 300 pixels wide is dropped once x is below -300, when its right end has left the
    // screen.
    if (!startChat || xChatVip >= -currChatWidth) return;
    xChatVip = Canvas::w;
    if (!chatvips.empty()) chatvips.erase(chatvips.begin());
    if (chatvips.empty()) {
        // Clearing startChat here also lets PaintExpBar draw again.
        ResetChatVip();
        return;
    }
    currChatWidth = BannerWidth(chatvips.front());
}

void GameScreen::PaintChatVip(MyGraphics& g) {
    if (chatvips.empty()) return;
    // The text moves per paint, not per tick; updateChatVip only checks how far it has come.
    xChatVip -= kBannerStep;
    const int W = Canvas::w;
    const int H = Canvas::h;
    g.SetClip(0, H - kBannerH, W, kBannerH);
    g.SetColor(0x000000, 0.4f);
    g.FillRect(0, H - kBannerH, W, kBannerH);
    if (MyFont::text_yellow) MyFont::text_yellow->DrawString(g, chatvips.front(), xChatVip, H - kBannerH, 0, MyFont::text_grey);
    g.Reset();
}

void GameScreen::ResetChatVip() {
    chatvips.clear();
    xChatVip = Canvas::w;
    currChatWidth = 0;
    startChat = false;
}
