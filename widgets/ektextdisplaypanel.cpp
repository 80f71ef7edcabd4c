#include "widgets/ektextdisplaypanel.h"

#include <QFont>
#include <QPalette>

EkTextDisplayPanel::EkTextDisplayPanel(QWidget *parent, Qt::CursorShape cursor)
    : QPlainTextEdit(nullptr) // the owner's layout reparents the panel
{
    Q_UNUSED(parent)
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Base, QBrush()); // the owner's background shows through
    pal.setColor(QPalette::All, QPalette::Text, QColor(33, 71, 86));
    setPalette(pal);

    QFont f;
    f.setPointSize(10);
    setFont(f);

    setFrameShape(QFrame::NoFrame);
    setReadOnly(true);
    viewport()->setCursor(cursor);
    setContextMenuPolicy(Qt::NoContextMenu);
}

EkTextDisplayPanel::~EkTextDisplayPanel() = default;

void EkTextDisplayPanel::mousePressEvent(QMouseEvent *event)
{
    // Not handed on: a click neither places a caret nor starts a selection.
    Q_UNUSED(event)
    emit mousePressed();
}
