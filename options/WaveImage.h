#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

// The samples of a PCM RIFF/WAVE image with their format.
struct WaveImage {
    QAudioFormat format;
    QByteArray samples;
    QString fault; // why the image cannot be played; empty when it can
};

// Reads 8-bit unsigned or 16-bit signed PCM; chunks other than the format
// and the samples (metadata lists, for one) are passed over.
WaveImage readWaveImage(const QByteArray& image);
