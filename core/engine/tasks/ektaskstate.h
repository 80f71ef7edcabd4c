#pragma once

// Task states, as stored ("State") and as shown in the task table.
namespace EkTaskState {

enum State : int {
    Loading = 0,
    Downloading = 1,
    Paused = 3,
    Stopped = 4,
    Completed = 6,
    Seeding = 7,
    Checking = 8,
    Failed = 9,
    Removing = 10,          // being removed, its files kept
    RemovingWithFiles = 11, // being removed together with its files
    Converting = 13,        // table only: the encoder converts the task's file
    NotExist = 14,          // table only: a completed task whose file is gone
};

} // namespace EkTaskState
