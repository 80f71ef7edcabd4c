#pragma once

#include <QDialog>
#include <QTranslator>
#include <QUrl>

class EkWebProfile;

// Each companion keeps its classes in a namespace of its own: several of them have a `Dialog` or
// a `MainWindow`.
namespace Kelpa {

class EkLocationPage;
class EkWebFrameTalker;

namespace Ui {
class Dialog;
}

// kelpa's window: the maker's page that shows where an address lies, a loading page while it
// comes, and a page of its own when the server cannot be reached. It stays above other windows.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(QWidget *parent = nullptr);
    ~Dialog() override;

    // value: the IP address, "&" and a domain ("no" when there is none).
    void loadLocation(const QString &value);

    // The location page for value at the site; empty when the value holds no IP address and domain.
    static QUrl locationUrl(const QString &siteAddress, const QString &value);
    // The maker's web server: the main program's HomeUrl setting.
    static QString siteAddress();

    EkWebFrameTalker *talker() const { return m_talker; }
    EkWebProfile *profile() const { return m_profile; }

signals:
    // The offline page was put in place of a page that did not load.
    void offlinePageShown();

private slots:
    void on_webView_loadFinished(bool ok);
    void on_webView_loadProgress(int progress);
    void on_webView_loadStarted();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void reject() override;

private:
    Ui::Dialog *m_ui;
    EkWebProfile *m_profile;
    EkLocationPage *m_page;
    EkWebFrameTalker *m_talker;
    QTranslator m_translator;
    bool m_settingOfflinePage = false;
};

} // namespace Kelpa
