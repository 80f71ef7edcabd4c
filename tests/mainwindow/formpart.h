#pragma once

#include <QObject>
#include <QString>

// An object of the window's form, found by the name the form gives it, as a user's tools and the
// window's own slot connections find it. A missing object stops the test with its name rather
// than with a null pointer somewhere later.
template <typename T>
T *formPart(const QObject *window, const char *name)
{
    T *part = window->findChild<T *>(QString::fromLatin1(name));
    if (!part)
        qFatal("The window has no %s named \"%s\".", T::staticMetaObject.className(), name);
    return part;
}
