#pragma once

#include <QApplication>
#include <QObject>
#include <QString>
#include <QWidget>

// An object of the window, found by the name its form (or, for a widget made in code, its member)
// gives it, as a user's tools and the window's own slot connections find it. A missing object stops the test with its name rather
// than with a null pointer somewhere later.
template <typename T>
T *formPart(const QObject *window, const char *name)
{
    T *part = window->findChild<T *>(QString::fromLatin1(name));
    if (!part)
        qFatal("The window has no %s named \"%s\".", T::staticMetaObject.className(), name);
    return part;
}

// A window of the program's own that stands alone on the desktop (it has no parent: the floating
// speed window, the completion pop-up), found as a user sees it; null while there is none.
template <typename T>
T *desktopWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (T *window = qobject_cast<T *>(widget))
            return window;
    }
    return nullptr;
}
