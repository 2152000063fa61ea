#include "Tasks/Task.h"

#include <limits>

const TaskSub* Task::CurrentStep() const {
    if (index < 0 || static_cast<size_t>(index) >= subTasks.size()) return nullptr;
    return &subTasks[static_cast<size_t>(index)];
}

void Task::StepDone() {
    param = 0;
    // Endless step-done messages stop at the largest index instead of overflowing.
    if (index < std::numeric_limits<int>::max()) ++index;
}
