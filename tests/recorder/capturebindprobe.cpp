// Binds the capture library found beside this program the way the recorder does at start-up.
#include "recorder/ekcapturelibrary.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    EkCaptureLibrary::bindOrQuit([](const QString &message) { std::printf("message: %s\n", qPrintable(message)); });
    std::printf("bound\n");
    return 0;
}
