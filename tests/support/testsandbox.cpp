#include "tests/support/testsandbox.h"

#include <QDir>
#include <QFile>

namespace {
TestSandbox *g_sandbox = nullptr;
}

TestSandbox::TestSandbox()
    : m_dir(QDir::tempPath() + QStringLiteral("/dorvu-test-XXXXXX"))
{
    Q_ASSERT(m_dir.isValid());
    // Served files must be reachable by server workers that drop to nobody.
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                           | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                           | QFile::ExeOther);
    QDir root(m_dir.path());
    for (const char *sub : {"home", "config", "data", "runtime", "cache"})
        root.mkpath(QString::fromLatin1(sub));
    QFile::setPermissions(runtimeDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", runtimeDir().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (m_dir.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_DOCUMENTS_DIR", (home() + QStringLiteral("/Documents")).toLocal8Bit());
    // Secrets go to the sandbox's key file, never into the desktop keyring of whoever runs the tests.
    qputenv("DORVU_SECRET_BACKEND", "file");
    g_sandbox = this;
}

TestSandbox::~TestSandbox()
{
    if (g_sandbox == this)
        g_sandbox = nullptr;
}

TestSandbox *TestSandbox::instance()
{
    return g_sandbox;
}

QString TestSandbox::root() const { return m_dir.path(); }
QString TestSandbox::home() const { return m_dir.path() + QStringLiteral("/home"); }
QString TestSandbox::configHome() const { return m_dir.path() + QStringLiteral("/config"); }
QString TestSandbox::dataHome() const { return m_dir.path() + QStringLiteral("/data"); }
QString TestSandbox::runtimeDir() const { return m_dir.path() + QStringLiteral("/runtime"); }

QString TestSandbox::makeDir(const QString &name) const
{
    const QString path = m_dir.path() + QLatin1Char('/') + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    return path;
}

QProcessEnvironment TestSandbox::environment() const
{
    return QProcessEnvironment::systemEnvironment();
}
