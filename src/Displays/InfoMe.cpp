/*
 * Queues short notices and runs one at a time through a small state machine. addInfo either merges
 * a text into a notice already held or appends it to infoWait; update, called once a tick, takes
 * the front one into info and moves it from slide-in through rest, scroll-out and pause back to
 * idle. Paint only draws info at the x that update left. All of it works on the same static
 * fields.
 */
#include "Displays/InfoMe.h"

#include "Dialogs/Dialog.h"
#include "Displays/DisplayManager.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Models/InfoItem.h"
#include "GraphicCustoms/Canvas.h"

std::deque<std::shared_ptr<InfoItem>> InfoMe::infoWait;
std::shared_ptr<InfoItem> InfoMe::info;
// The current STATE_ value; p2 counts the ticks spent in rest or pause.
int InfoMe::p1 = InfoMe::STATE_IDLE;
int InfoMe::p2 = 0;
int InfoMe::x = 0;
int InfoMe::strWidth = 0;
// Where a notice comes to rest, and the bound its right end must pass before it counts as gone.
int InfoMe::limLeft = 264;
int InfoMe::hI = 50;

namespace {

// Characters that two merged notices must share at their start.
constexpr size_t kMergePrefix = 8;

bool SharesPrefix(const std::u16string& a, const std::u16string& b) {
    return a.size() >= kMergePrefix && b.size() >= kMergePrefix && a.compare(0, kMergePrefix, b, 0, kMergePrefix) == 0;
}

// older without its periods, then ", ", then s from the first place where the two differ or s
// has a digit (looked for from position 7 on).
std::u16string Merged(const std::u16string& older, const std::u16string& s) {
    // Starts on the last shared character, so that a number beginning there stays whole: "Gained
    // 15 gems" and "Gained 12 gems" share "Gained 1", and stopping at that 1 gives "Gained 15
    // gems, 12 gems" where a start at 8 would give "2 gems".
    size_t k = kMergePrefix - 1;
    while (k < s.size() && k < older.size() && !(s[k] >= u'0' && s[k] <= u'9') && s[k] == older[k]) ++k;
    std::u16string result;
    for (char16_t c : older)
        if (c != u'.') result += c;
    result += u", ";
    result += s.substr(k);
    return result;
}

}  // namespace

void InfoMe::ResetForTests() {
    infoWait.clear();
    info.reset();
    p1 = STATE_IDLE;
    p2 = 0;
    x = 0;
    strWidth = 0;
}

// Goes through here for every change of state, because rest and pause both count in p2 and must
// start from zero.
void InfoMe::SetState(int state) {
    p1 = state;
    p2 = 0;
}

bool InfoMe::Merge(const std::u16string& s, int type) {
    // A repeat of the current or the last waiting notice counts as handled, so addInfo drops it
    // whatever its type.
    if ((info && info->info == s) || (!infoWait.empty() && infoWait.back()->info == s)) return true;
    if (s.size() < kMergePrefix || type != TYPE_RECIVE_ITEM) return false;
    // Relies on the numeric order of the states: slide-in and rest lie at or below STATE_REST,
    // while a notice already leaving is no longer extended.
    if (info && p1 <= STATE_REST && SharesPrefix(info->info, s)) {
        info->info = Merged(info->info, s);
        SetState(STATE_REST);
        return true;
    }
    if (!infoWait.empty() && SharesPrefix(infoWait.back()->info, s)) {
        infoWait.back()->info = Merged(infoWait.back()->info, s);
        return true;
    }
    return false;
}

void InfoMe::addInfo(const std::u16string& s, int type) {
    if (Merge(s, type)) return;
    // Checked before the push, so 11 notices can wait; a twelfth pushes out the oldest.
    if (infoWait.size() > MAX_WAITING) infoWait.pop_front();
    std::shared_ptr<MyFont> font = type == TYPE_ERROR           ? MyFont::text_red
                                   : type == TYPE_RECIVE_ITEM ? MyFont::text_yellow
                                                              : MyFont::text_white;
    infoWait.push_back(std::make_shared<InfoItem>(s, std::move(font), REST_TICKS));
}

bool InfoMe::isEmpty() { return p1 == STATE_IDLE && infoWait.empty(); }

void InfoMe::update() {
    const int W = Canvas::w;
    switch (p1) {
        case STATE_IDLE: {
            if (infoWait.empty()) {
                info.reset();
                return;
            }
            std::shared_ptr<InfoItem> next = infoWait.front();
            infoWait.pop_front();
            // info still holds the notice that has just left, so a repeat of it is taken off the
            // queue unseen and the next tick tries the one after.
            if (info && info->info == next->info) return;
            info = std::move(next);
            strWidth = info->f ? info->f->GetWidth(info->info) : 0;
            x = W;
            SetState(STATE_SLIDE_IN);
            break;
        }
        case STATE_SLIDE_IN:
            // Covers a third of the remaining way each tick. Integer division gives 0 at a
            // distance of 2, so that distance has to count as arrival or the slide would never
            // end.
            x += (limLeft - x) / 3;
            if (x - limLeft <= 2) {
                x = limLeft + 2;
                SetState(STATE_REST);
            }
            break;
        case STATE_REST:
            ++p2;
            if (info && p2 > info->speed) SetState(STATE_SCROLL_OUT);
            break;
        case STATE_SCROLL_OUT:
            // Long text moves 2 pixels a tick until its right end is inside the bound, then 6.
            // With W at 1280 the bound is 1524: a notice 1300 wide resting at 266 ends at 1566 and
            // so starts slowly.
            x -= x + strWidth < limLeft + W - 20 ? 6 : 2;
            if (x + strWidth < limLeft) SetState(STATE_PAUSE);
            break;
        case STATE_PAUSE:
            ++p2;
            if (p2 >= 11) SetState(STATE_IDLE);
            break;
        default:
            break;
    }
}

void InfoMe::Paint(MyGraphics& g) {
    if (!info) return;
    if (DisplayManager::exists()) {
        const Dialog& dialog = *DisplayManager::instance().dialog;
        if (dialog.isShow && dialog.cmdCenter) return;
    }
    const int W = Canvas::w;
    const int H = Canvas::h;
    g.SetClip(0, 0, W, H);
    g.SetColor(0, 0.4f);
    g.FillRect(258, H - 180, W - 518, hI, 8);
    // Cuts the sliding text at the box, whose right edge is also W - 260.
    g.SetClip(260, H - 180, W - 520, hI);
    if (info->f) info->f->DrawString(g, info->info, x, H - 170, 0);
}
