#pragma once

class MainWindow;

// The hooks by which tests that start the program drive and watch it, each one switched on by its
// environment variable; without them nothing is installed.
//   DORVU_TEST_PRINT_LINKS=1        prints every link that reaches the window ("link-url: ...")
//   DORVU_TEST_PRINT_COMPLETIONS=1  prints every completion notice ("completed: <save path>")
//   DORVU_TEST_PRINT_ROWS=1         prints every row of the task table twice a second
//   DORVU_TEST_WINDOW_ACTION        "close", "quit" or "report" once the event loop runs;
//                                   "quit:<ms>" and "start-all:<ms>" after a while; "stdin" runs
//                                   each line read from standard input as one action, so that a
//                                   test acts when what it waits for has happened
class EkTestHooks
{
public:
    // Once the window is set up, before the event loop runs.
    static void install(MainWindow &window);
};
