#pragma once

#include "tests/support/testsandbox.h"

#include <QTest>

#ifdef QT_WIDGETS_LIB
#include "tests/support/modalguard.h"
#endif

// Like QTEST_MAIN / QTEST_GUILESS_MAIN, but the sandbox exists before the application object,
// so no test ever reads or writes the real user's settings and folders. `Guard` lives beside the
// application (the widget tests' guard against message windows nobody answers).
#define DORVU_TEST_MAIN_IMPL(AppClass, Guard, TestObject)                                          \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        TestSandbox sandbox;                                                                       \
        AppClass app(argc, argv);                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        Guard guard;                                                                               \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        const int failed = QTest::qExec(&tc, argc, argv);                                          \
        return failed != 0 ? failed : DorvuTest::reportedOutsideTests(guard);                      \
    }

namespace DorvuTest {
struct NoGuard
{
};
inline int reportedOutsideTests(const NoGuard &) { return 0; }
#ifdef QT_WIDGETS_LIB
inline int reportedOutsideTests(const ModalGuard &guard) { return guard.reportedOutsideTests() > 0 ? 1 : 0; }
#endif
} // namespace DorvuTest

#define DORVU_TEST_GUILESS_MAIN(TestObject) DORVU_TEST_MAIN_IMPL(QCoreApplication, DorvuTest::NoGuard, TestObject)
#define DORVU_TEST_WIDGETS_MAIN(TestObject) DORVU_TEST_MAIN_IMPL(QApplication, ModalGuard, TestObject)
