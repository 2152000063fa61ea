/*
 * Checks the progress text of a daily task and how a task moves through its steps, including an
 * empty list, the end of the list and indexes out of range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Commons/Utf8.h"
#include "Tasks/Task.h"
#include "Tasks/TaskDaily.h"

namespace {

TEST(TaskDailyTest, TextShowsProgressInBrackets) {
    TaskDaily daily;
    daily.name = u"Hạ 10 quái";
    daily.param = 3;
    daily.maxParam = 10;
    EXPECT_EQ(Utf8::Encode(daily.ToString()), "Hạ 10 quái [3/10]");
    // The numbers are shown as they are, even when negative or far beyond the usual range.
    daily.param = -1;
    daily.maxParam = 1234567;
    EXPECT_EQ(Utf8::Encode(daily.ToString()), "Hạ 10 quái [-1/1234567]");
}

TEST(TaskTest, EachStepDoneAdvancesAndAFinishedTaskHasNoCurrentStep) {
    Task task;
    EXPECT_EQ(task.CurrentStep(), nullptr);
    // Without any steps the index still goes up, and there is simply no current step.
    task.StepDone();
    EXPECT_EQ(task.index, 1);
    EXPECT_EQ(task.CurrentStep(), nullptr);
    task.index = 0;
    for (int i = 0; i < 3; ++i) {
        TaskSub step;
        step.npcId = i;
        task.subTasks.push_back(step);
    }
    task.index = 0;
    // The count belongs to the current step, so finishing it must set the 4 back to 0.
    task.param = 4;
    task.StepDone();
    EXPECT_EQ(task.index, 1);
    EXPECT_EQ(task.param, 0);
    ASSERT_NE(task.CurrentStep(), nullptr);
    EXPECT_EQ(task.CurrentStep()->npcId, 1);
    task.StepDone();
    EXPECT_EQ(task.index, 2);
    EXPECT_EQ(task.CurrentStep()->npcId, 2);
    // The last step done: the task is finished, and further messages keep counting.
    task.param = 1;
    task.StepDone();
    EXPECT_EQ(task.index, 3);
    EXPECT_EQ(task.param, 0);
    EXPECT_EQ(task.CurrentStep(), nullptr);
    task.StepDone();
    EXPECT_EQ(task.index, 4);
    EXPECT_EQ(task.CurrentStep(), nullptr);
    task.index = -1;  // as a server might send it
    EXPECT_EQ(task.CurrentStep(), nullptr);
    task.index = std::numeric_limits<int>::max();
    // At the largest int the index stays put, as adding one would overflow.
    task.StepDone();
    EXPECT_EQ(task.index, std::numeric_limits<int>::max());
}

}  // namespace
