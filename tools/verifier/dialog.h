#pragma once

#include "tools/frame/ekprograminfo.h"

#include <QDialog>
#include <QTranslator>

#include <memory>

class QLabel;
class QMimeData;
class QProgressBar;

// Each companion keeps its classes in a namespace of its own: several of them have a `Dialog` or
// a `MainWindow`.
namespace Jovit {

class EkFileHashThread;
class EkFileVerifyThread;

namespace Ui {
class Dialog;
}

// jovit's window: one tab checks a file against a known hash, the other computes one. Each tab
// has its own worker, so both can run at once; closing the window stops and waits for them.
class Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dialog(QWidget *parent = nullptr);
    ~Dialog() override;

    // Fills the file field of both tabs; nothing starts.
    void setFilePath(const QString &path);

    const EkProgramInfo &programInfo() const { return m_programInfo; }

signals:
    void changed(const QMimeData *mimeData = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void on_fv_verify_pushButton_clicked();
    void on_hg_generate_pushButton_clicked();
    void on_fv_filepath_toolButton_clicked();
    void on_hg_filepath_toolButton_clicked();
    void on_help_toolButton_clicked();
    void verifyProgressCallback(int currentProgress, int maxProgress);
    void hashProgressCallback(int currentProgress, int maxProgress);
    void verifyStateCallback(int state);
    void hashStateCallback(int state, const QString &hash);

private:
    void loadLanguage();
    void fillProgramInfo();
    // The file chooser, with the window out of the way meanwhile; empty when nothing was chosen.
    QString chooseFile(const QString &caption, const QString &current);
    static void showMessage(QLabel *label, const QString &text, const QColor &colour);
    static void showStateIcon(QLabel *icon, const QString &picture);
    static void startProgress(QLabel *icon, QLabel *message, QProgressBar *bar);
    static int algorithm(bool md4, bool md5);

    std::unique_ptr<Ui::Dialog> ui;
    EkProgramInfo m_programInfo;
    EkFileVerifyThread *m_verifyThread = nullptr;
    EkFileHashThread *m_hashThread = nullptr;
    QTranslator m_translator;
};

} // namespace Jovit
