#pragma once

#include "web/videodefinition.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QJSEngine;
class QJSValue;
class VideoInformationPlugin;

// The plug-ins a run may call through isPluginInstalled and executePlugin, in the order they
// joined; the first match wins.
struct VideoPluginRegistry
{
    QList<VideoInformationPlugin *> plugins;
};

// One video-site plug-in script: loaded and checked by the constructor, asked for a page's media
// by getVideoInformation. Each call runs in a fresh engine made and deleted in the calling thread,
// so nothing of one request survives into the next. When the calling thread runs under an
// EkScriptInterrupt, every engine of the plug-in obeys it.
class VideoInformationPlugin : public QObject
{
public:
    // Decides whether code may run at all, before anything of it is evaluated.
    using CodeCheck = std::function<bool(const QString &scriptFile, const QByteArray &code)>;

    // The interface version that plug-ins are shown and checked against.
    static QString interfaceVersion() { return QStringLiteral("1.0.1"); }
    static int interfaceVersionNumber() { return 101; }

    // The process's registry for the script functions; none in the program itself.
    static VideoPluginRegistry *registry();
    static void setRegistry(VideoPluginRegistry *registry);

    VideoInformationPlugin(VideoPluginRegistry *owner, const QString &scriptFile, const CodeCheck &codeCheck = {});
    ~VideoInformationPlugin() override;

    VideoDefinition getVideoInformation(const QString &url);
    QString fileName(bool onlyFileName) const;

    bool isValid() const { return m_valid; }
    bool hasSearch() const { return m_hasSearch; }
    QString scriptFile() const { return m_scriptFile; }
    QString version() const { return m_version; }
    QString minVersion() const { return m_minVersion; }
    QString author() const { return m_author; }
    QString website() const { return m_website; }
    QString ID() const { return m_ID; }
    QString caption() const { return m_caption; }
    bool adultContent() const { return m_adultContent; }
    bool musicSite() const { return m_musicSite; }
    // The icon file as the plug-in gave it (or as cached for an icon address): the window side
    // makes a picture of it.
    QByteArray icon() const { return m_icon; }
    QString iconUrl() const { return m_iconUrl; }

private:
    void load(const CodeCheck &codeCheck);
    void loadCachedIcon();

    VideoPluginRegistry *m_owner;
    QString m_scriptFile;
    QString m_scriptCode;
    QString m_version;
    QString m_minVersion;
    QString m_author;
    QString m_website;
    QString m_ID;
    QString m_caption;
    bool m_adultContent = false;
    bool m_musicSite = false;
    QByteArray m_icon;
    QString m_iconUrl;
    bool m_valid = false;
    bool m_hasSearch = false;
};
