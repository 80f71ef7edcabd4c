#pragma once

#include <QtGlobal>

// Session-wide figures from the library's counters, taken at one of its statistics samples.
// libtorrent 2.0 keeps no read cache and no count of the DHT's global nodes: those have no field.
struct EkBtSessionStats
{
    bool valid = false;            // at least one sample has arrived
    qint64 downloadRate = 0;       // bytes per second between the last two samples
    qint64 uploadRate = 0;
    qint64 totalDownload = 0;      // every byte received, protocol included
    qint64 totalUpload = 0;
    qint64 totalFailed = 0;        // bytes of pieces that failed their hash check
    qint64 totalRedundant = 0;     // bytes received twice
    qint64 connections = 0;
    qint64 dhtNodes = 0;
    qint64 diskBlocksInUse = 0;    // 16 KiB blocks of the disk buffer pool
    qint64 blocksWritten = 0;
    qint64 writeOperations = 0;    // writes to disk; fewer than blocks when blocks were joined
    qint64 sampleMicroseconds = 0; // the sample's time in the library's clock
};
