#include "tests/support/dorvutest.h"

#include "core/engine/ekthreadstack.h"

#include <cstring>
#include <vector>

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QTest>
#include <QThread>

namespace {

// Resident pages of the calling thread's stack below `top`.
int residentPagesBelow(const void *top)
{
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
        return -1;
    void *low = nullptr;
    size_t size = 0;
    pthread_attr_getstack(&attr, &low, &size);
    pthread_attr_destroy(&attr);
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (uintptr_t(low) + page - 1) & ~(page - 1);
    const uintptr_t end = uintptr_t(top) & ~(page - 1);
    if (end <= begin)
        return 0;
    std::vector<unsigned char> map((end - begin) / page);
    if (mincore(reinterpret_cast<void *>(begin), end - begin, map.data()) != 0)
        return -1;
    int resident = 0;
    for (unsigned char m : map)
        resident += m & 1;
    return resident;
}

// A deep call, as name resolution or a torrent's parsing makes: 256 KiB of stack written.
__attribute__((noinline)) int touchDeepStack()
{
    volatile char deep[256 * 1024];
    std::memset(const_cast<char *>(deep), 1, sizeof deep);
    return deep[sizeof deep - 1] + deep[0];
}

struct Result
{
    int afterDeepCall = -1;
    int afterRelease = -1;
    int deepAgain = 0;
    bool aboveKept = false;
};

class DeepThread : public QThread
{
public:
    Result result;

protected:
    void run() override
    {
        // What lives above the released range stays as it was.
        volatile char kept[4096];
        std::memset(const_cast<char *>(kept), 7, sizeof kept);
        touchDeepStack();
        char here = 0;
        result.afterDeepCall = residentPagesBelow(&here);
        EkThreadStack::releaseUnused();
        result.afterRelease = residentPagesBelow(&here);
        // The stack grows into the given-back pages again as if they were new.
        result.deepAgain = touchDeepStack();
        result.aboveKept = true;
        for (char c : const_cast<char(&)[4096]>(kept))
            result.aboveKept = result.aboveKept && c == 7;
    }
};

} // namespace

class TestThreadStack : public QObject
{
    Q_OBJECT

private slots:
    void givesBackWhatADeepCallTouched()
    {
        DeepThread thread;
        thread.start();
        QVERIFY(thread.wait(60000));
        const Result &r = thread.result;
        QVERIFY2(r.afterDeepCall >= 60, qPrintable(QString::number(r.afterDeepCall)));
        // Only the pages that the release's own frame and the mincore call touch come back.
        QVERIFY2(r.afterRelease >= 0 && r.afterRelease <= 4, qPrintable(QString::number(r.afterRelease)));
        QCOMPARE(r.deepAgain, 2);
        QVERIFY(r.aboveKept);
    }
};

DORVU_TEST_GUILESS_MAIN(TestThreadStack)
#include "tst_threadstack.moc"
