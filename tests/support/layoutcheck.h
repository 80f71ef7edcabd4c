#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QString>
#include <QWidget>

// What a screenshot of a shown window would show wrong: a caption or button narrower than its
// text, or two controls of one parent lying over each other.
namespace LayoutCheck {

// The first such fault among the visible widgets below root, described; empty when there is none.
inline QString firstFault(const QWidget *root)
{
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        const QWidget *widget = widgets.at(i);
        if (!widget->isVisible())
            continue;
        const auto *label = qobject_cast<const QLabel *>(widget);
        const bool showsText = (label && !label->wordWrap() && !label->text().isEmpty())
            || qobject_cast<const QAbstractButton *>(widget);
        if (showsText && widget->width() < widget->sizeHint().width())
            return widget->objectName() + QStringLiteral(" is cut");
        for (qsizetype j = i + 1; j < widgets.size(); ++j) {
            const QWidget *other = widgets.at(j);
            if (other->parentWidget() == widget->parentWidget() && other->isVisible()
                && widget->geometry().intersects(other->geometry()))
                return widget->objectName() + QStringLiteral(" overlaps ") + other->objectName();
        }
    }
    return QString();
}

} // namespace LayoutCheck
