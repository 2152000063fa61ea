#include "Tasks/Task.h"

const TaskSub* Task::CurrentStep() const {
    if (index < 0 || static_cast<size_t>(index) >= subTasks.size()) return nullptr;
    return &subTasks[static_cast<size_t>(index)];
}

void Task::StepDone() {
    param = 0;
    if (static_cast<size_t>(index) + 1 < subTasks.size() || index < 0) ++index;
}
