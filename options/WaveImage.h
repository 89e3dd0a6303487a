#pragma once

#include <QByteArray>
#include <QString>

// The samples of a PCM RIFF/WAVE image with their format: 8-bit samples are
// unsigned, 16-bit ones signed little-endian, channels interleaved.
struct WaveImage {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    QByteArray samples;
    QString fault; // why the image cannot be played; empty when it can

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
};

// Reads 8-bit unsigned or 16-bit signed PCM; chunks other than the format
// and the samples (metadata lists, for one) are passed over.
WaveImage readWaveImage(const QByteArray& image);
