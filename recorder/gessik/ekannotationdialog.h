#pragma once

#include <QDialog>
#include <QPalette>

class QListWidgetItem;
class QMimeData;
struct EkProgramInfo;

namespace Gessik {

namespace Ui {
class EkAnnotationDialog;
}

// Keeps the user's list of annotation images (call-outs, logos) and floats any of them on the
// desktop as a draggable screen annotation, so that it shows in a desktop recording. The list lives
// in the recorder's settings store; the recorder window loads it on first opening and saves it when
// the recorder quits.
class EkAnnotationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EkAnnotationDialog(QWidget *parent = nullptr);
    ~EkAnnotationDialog() override;

    void loadAnnotationImages();
    void saveAnnotationImages();
    void addAnnotationImage(const QString &path);

    Ui::EkAnnotationDialog *form() const { return ui; }

    // Names the settings store; the recorder's own when unset.
    const EkProgramInfo *programInfo = nullptr;

signals:
    void changed(const QMimeData *mimeData = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_actionRemove_Images_triggered();
    void on_close_pushButton_clicked();
    void on_defaulttransparencycolor_checkBox_stateChanged(int state);
    void on_selecttransparencycolor_pushButton_clicked();
    void on_listWidget_itemSelectionChanged();
    void on_remove_pushButton_clicked();
    void on_listWidget_itemDoubleClicked(QListWidgetItem *item);
    void on_add_pushButton_clicked();

private:
    void removeSelectedImages();
    void showAutoMode();
    void setColorLabelText(const QString &text);

    Ui::EkAnnotationDialog *ui;
    bool m_colorChosen = false;
    QPalette m_defaultPalette;
};

} // namespace Gessik
