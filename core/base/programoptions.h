#pragma once

#include <QObject>
#include <QString>

// The option folder "dv" in the user's application-data folder, seeded once from the files the
// program ships beside itself.
class ProgramOptions : public QObject
{
    Q_OBJECT
public:
    static ProgramOptions *instance();

    QString optionsDir() const;
    QString filePath() const { return m_filePath; }

    // Seeds `optionsDir` from `applicationDir` when the former has no config.conf yet.
    static void seedOptionsDir(const QString &applicationDir, const QString &optionsDir);
    static QString defaultOptionsDir();

private:
    explicit ProgramOptions(const QString &dir);
    QString m_filePath;
};
