#pragma once

#include <QWidget>

class QLineEdit;
class QStyleOptionFrame;

// A frameless line edit and a widget at its left, framed together as one line edit. Keyboard,
// focus and input-method traffic is forwarded to the inner line edit; while the box is empty and
// unfocused it shows a grey hint.
class EkExLineEdit : public QWidget
{
    Q_OBJECT
public:
    explicit EkExLineEdit(QWidget *parent = nullptr);
    ~EkExLineEdit() override;

    QLineEdit *lineEdit() const { return m_lineEdit; }
    QWidget *leftWidget() const { return m_leftWidget; }
    // Must be set before the widget is first resized.
    void setLeftWidget(QWidget *widget);

    QSize sizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery property) const override;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

    void initStyleOption(QStyleOptionFrame *option) const;
    void updateGeometries();

private:
    void setTextColour(const QColor &colour);

    QWidget *m_leftWidget;
    QLineEdit *m_lineEdit;
};
