#pragma once
// The own character's main task: ordered steps and the progress of the current one.
#include <string>
#include <vector>

#include "Tasks/TaskSub.h"

class Task {
public:
    int id = 0;
    std::u16string name;
    int index = 0;  // the current step; the steps before it are done
    int param = 0;  // progress count of the current step
    std::vector<TaskSub> subTasks;

    // The current step, or null when the index lies outside the steps (a finished task has none).
    const TaskSub* CurrentStep() const;
    // A step is done: the next one becomes current with no progress; after the last step the
    // index passes the end and the task has no current step.
    void StepDone();
};
