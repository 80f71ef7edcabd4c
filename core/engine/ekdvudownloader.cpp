/*
 * Defines the construction and destruction shared by the concrete downloaders.
 */
#include "core/engine/ekdvudownloader.h"

EkDvuDownloader::EkDvuDownloader(QObject *parent)
    : QObject(parent)
{
}

EkDvuDownloader::~EkDvuDownloader() = default;
