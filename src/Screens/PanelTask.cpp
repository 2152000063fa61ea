// The task tabs: the own character's main task with its done steps and the current one, and the
// daily task. Both read the own character at every paint and only show; the own character's
// updates keep the tasks.
#include <algorithm>
#include <cstdint>

#include "Commons/Utils.h"
#include "Entites/Player.h"
#include "GraphicCustoms/MyFont.h"
#include "GraphicCustoms/MyGraphics.h"
#include "Screens/Panel.h"
#include "Tasks/Task.h"
#include "Tasks/TaskDaily.h"
#include "GraphicCustoms/Canvas.h"

namespace {
// The current step sways sideways for half of every 30 ticks.
int Nudge() { return Canvas::gameTick % 30 < 16 ? 3 : 0; }
}  // namespace

void Panel::SetTabTask() { SetListRect(); }

void Panel::SetTabTaskOrther() { SetListRect(); }

void Panel::PaintTask(MyGraphics& g) {
    BeginList(g);
    const std::shared_ptr<MyFont>& font = MyFont::text_white;
    const std::shared_ptr<Task> task = Player::me ? Player::me->task : nullptr;
    if (!font) return EndList(g);
    if (!task) {
        font->DrawString(g, u"Hiện tại không có nhiệm vụ nào", xScroll + 20, yScroll + 10, 0);
        return EndList(g);
    }
    const int lineH = font->GetHeight();
    font->DrawString(g, task->name, xScroll + wScroll / 2, yScroll + 10, 2);
    int a = 15;
    // The done steps and the current one. An index past the last step shows every step as done;
    // a negative one shows none.
    const int64_t index = task->index;
    for (size_t i = 0; i < task->subTasks.size() && static_cast<int64_t>(i) <= index; ++i) {
        const TaskSub& step = task->subTasks[i];
        const bool done = static_cast<int64_t>(i) < index;
        std::u16string suffix;
        if (step.param >= 2)
            suffix = u" [" + Utils::NumberToString(done ? step.param : task->param) + u"/" +
                     Utils::NumberToString(step.param) + u"]";
        a += lineH;
        font->DrawString(g, u"- " + step.name + suffix, xScroll + 20 + (done ? 0 : Nudge()), yScroll + a, 0);
    }
    a += 5;
    if (const TaskSub* current = task->CurrentStep(); current && !current->description.empty()) {
        for (const auto& line : font->splitFontVector(u"Ghi chú: " + current->description, wScroll - 40)) {
            a += lineH;
            font->DrawString(g, line, xScroll + 20, yScroll + a, 0);
        }
    }
    cmyLim = std::max(0, a + lineH - hScroll + 8);
    EndList(g);
    PaintListScrollWide(g);
}

void Panel::PaintTaskOrther(MyGraphics& g) {
    BeginList(g);
    const std::shared_ptr<MyFont>& font = MyFont::text_white;
    const std::shared_ptr<TaskDaily> daily = Player::me ? Player::me->taskDaily : nullptr;
    if (!font) return EndList(g);
    if (!daily) {
        font->DrawString(g, u"Hiện tại chưa có nhiệm vụ nào", xScroll + 20, yScroll + 10, 0);
        return EndList(g);
    }
    const int lineH = font->GetHeight();
    font->DrawString(g, u"Nhiệm vụ hàng ngày", xScroll + wScroll / 2, yScroll + 10, 2);
    font->DrawString(g, u"- " + daily->ToString(), xScroll + 20 + Nudge(), yScroll + lineH + 15, 0);
    int a = 2 * lineH + 28;
    for (const auto& line : font->splitFontVector(u"Ghi chú: " + daily->description, wScroll - 40)) {
        font->DrawString(g, line, xScroll + 20, yScroll + a - 8, 0);
        a += lineH;
    }
    cmyLim = std::max(0, a - hScroll);
    EndList(g);
    PaintListScrollWide(g);
}
