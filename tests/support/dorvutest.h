#pragma once

#include "tests/support/testsandbox.h"

#include <QTest>

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, but the sandbox exists before the application object,
// so no test ever reads or writes the real user's settings and folders.
#define DORVU_TEST_MAIN_IMPL(AppClass, TestObject)                                                 \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestSandbox sandbox;                                                                       \
        AppClass app(argc, argv);                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }

#define DORVU_TEST_GUILESS_MAIN(TestObject) DORVU_TEST_MAIN_IMPL(QCoreApplication, TestObject)
#define DORVU_TEST_WIDGETS_MAIN(TestObject) DORVU_TEST_MAIN_IMPL(QApplication, TestObject)
