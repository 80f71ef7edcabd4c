#pragma once

// Parameter block of one desktop-video recording, read by the capture library through a pointer.
// Its layout is an interface with that library and is fixed byte for byte (little-endian); it is
// plain C++ so that the library can include it without Qt.

#include <cstddef>
#include <cstdint>

// The multimedia wave format header as 18 packed bytes. Its members are only ever copied by
// value, never addressed, so the packing costs nothing.
#pragma pack(push, 1)
struct EkWaveFormatEx
{
    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bitsPerSample = 0;
    std::uint16_t extraSize = 0;
};
#pragma pack(pop)

// Every member starts zeroed: the record is handed to the library whole, so no byte is left to
// whatever the allocator returned.
struct EkCaptureSettingsDoc
{
    static constexpr std::size_t PathUnits = 1024;

    char16_t tempVideoPath[PathUnits] = {};
    std::int32_t frameRate = 0;
    std::uint32_t frameInterval = 0;
    std::int32_t reserved200 = 0;
    std::int32_t quality = 0;
    std::int32_t regionLeft = 0;
    std::int32_t regionTop = 0;
    std::int32_t regionRight = 0;
    std::int32_t regionBottom = 0;
    std::int32_t captureWidth = 0;
    std::int32_t captureHeight = 0;
    std::uint8_t captureLayer = 0;
    std::uint8_t captureCursor = 0;
    std::uint8_t recordAudio = 0;
    std::uint8_t alignmentGap1 = 0;
    std::int32_t audioDelay = 0;
    char16_t tempAudioPath[PathUnits] = {};
    std::uint32_t notifyWindow = 0;
    std::int32_t reservedMinus1 = 0;
    EkWaveFormatEx audioFormat;
    char16_t outputPath[PathUnits] = {};
    std::uint8_t alignmentGap2[2] = {};
    std::int32_t syncInterval = 0;
};

static_assert(sizeof(char16_t) == 2);
static_assert(sizeof(EkWaveFormatEx) == 18);
static_assert(offsetof(EkWaveFormatEx, formatTag) == 0);
static_assert(offsetof(EkWaveFormatEx, channels) == 2);
static_assert(offsetof(EkWaveFormatEx, samplesPerSec) == 4);
static_assert(offsetof(EkWaveFormatEx, avgBytesPerSec) == 8);
static_assert(offsetof(EkWaveFormatEx, blockAlign) == 12);
static_assert(offsetof(EkWaveFormatEx, bitsPerSample) == 14);
static_assert(offsetof(EkWaveFormatEx, extraSize) == 16);

static_assert(offsetof(EkCaptureSettingsDoc, tempVideoPath) == 0x0000);
static_assert(offsetof(EkCaptureSettingsDoc, frameRate) == 0x0800);
static_assert(offsetof(EkCaptureSettingsDoc, frameInterval) == 0x0804);
static_assert(offsetof(EkCaptureSettingsDoc, reserved200) == 0x0808);
static_assert(offsetof(EkCaptureSettingsDoc, quality) == 0x080C);
static_assert(offsetof(EkCaptureSettingsDoc, regionLeft) == 0x0810);
static_assert(offsetof(EkCaptureSettingsDoc, regionTop) == 0x0814);
static_assert(offsetof(EkCaptureSettingsDoc, regionRight) == 0x0818);
static_assert(offsetof(EkCaptureSettingsDoc, regionBottom) == 0x081C);
static_assert(offsetof(EkCaptureSettingsDoc, captureWidth) == 0x0820);
static_assert(offsetof(EkCaptureSettingsDoc, captureHeight) == 0x0824);
static_assert(offsetof(EkCaptureSettingsDoc, captureLayer) == 0x0828);
static_assert(offsetof(EkCaptureSettingsDoc, captureCursor) == 0x0829);
static_assert(offsetof(EkCaptureSettingsDoc, recordAudio) == 0x082A);
static_assert(offsetof(EkCaptureSettingsDoc, alignmentGap1) == 0x082B);
static_assert(offsetof(EkCaptureSettingsDoc, audioDelay) == 0x082C);
static_assert(offsetof(EkCaptureSettingsDoc, tempAudioPath) == 0x0830);
static_assert(offsetof(EkCaptureSettingsDoc, notifyWindow) == 0x1030);
static_assert(offsetof(EkCaptureSettingsDoc, reservedMinus1) == 0x1034);
static_assert(offsetof(EkCaptureSettingsDoc, audioFormat) == 0x1038);
static_assert(offsetof(EkCaptureSettingsDoc, audioFormat) + offsetof(EkWaveFormatEx, samplesPerSec) == 0x103C);
static_assert(offsetof(EkCaptureSettingsDoc, audioFormat) + offsetof(EkWaveFormatEx, avgBytesPerSec) == 0x1040);
static_assert(offsetof(EkCaptureSettingsDoc, audioFormat) + offsetof(EkWaveFormatEx, blockAlign) == 0x1044);
static_assert(offsetof(EkCaptureSettingsDoc, audioFormat) + offsetof(EkWaveFormatEx, bitsPerSample) == 0x1046);
static_assert(offsetof(EkCaptureSettingsDoc, audioFormat) + offsetof(EkWaveFormatEx, extraSize) == 0x1048);
static_assert(offsetof(EkCaptureSettingsDoc, outputPath) == 0x104A);
static_assert(offsetof(EkCaptureSettingsDoc, alignmentGap2) == 0x184A);
static_assert(offsetof(EkCaptureSettingsDoc, syncInterval) == 0x184C);
static_assert(sizeof(EkCaptureSettingsDoc) == 6224);
