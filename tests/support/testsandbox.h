#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A private HOME and XDG folders for one test process, removed afterwards. It must exist before
// anything reads settings or standard paths, which is why DORVU_TEST_MAIN creates it first.
class TestSandbox
{
public:
    TestSandbox();
    ~TestSandbox();

    static TestSandbox *instance();

    QString root() const;
    QString home() const;
    QString configHome() const;
    QString dataHome() const;
    QString runtimeDir() const;
    // A new empty folder below the sandbox, world-readable so servers running as nobody can serve it.
    QString makeDir(const QString &name) const;
    QProcessEnvironment environment() const;

private:
    QTemporaryDir m_dir;
};
