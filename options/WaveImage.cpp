/*
 * Parses a WAVE image held in memory in two passes: a walk over the chunks copies out the format
 * and sample bytes, then the format fields are checked and stored. Each failed check returns early
 * with only the fault text set.
 */
#include "options/WaveImage.h"

#include <QtEndian>

namespace {

// Does no bounds check; callers make sure the bytes exist first.
quint16 u16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

WaveImage faultyImage(const QString& why) {
    WaveImage wave;
    wave.fault = why;
    return wave;
}

} // namespace

WaveImage readWaveImage(const QByteArray& image) {
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return faultyImage(QStringLiteral("not a RIFF/WAVE image"));
    // The size field leaves out the first 8 bytes; bytes beyond this end are ignored.
    const qsizetype end = 8 + qsizetype(u32(image, 4));
    if (end > image.size())
        return faultyImage(QStringLiteral("the image is cut short"));

    QByteArray fmt;
    QByteArray samples;
    bool hasSamples = false;
    // Chunks follow one another, each padded to an even length.
    for (qsizetype at = 12; at + 8 <= end;) {
        const QByteArray id = image.mid(at, 4);
        const qsizetype size = u32(image, at + 4);
        // Cannot go negative, as the loop condition guarantees at + 8 <= end.
        if (size > end - at - 8)
            return faultyImage(
                QStringLiteral("chunk \"%1\" runs past the end").arg(QLatin1String(id)));
        if (id == "fmt ") {
            fmt = image.mid(at + 8, size);
        } else if (id == "data") {
            samples = image.mid(at + 8, size);
            hasSamples = true;
        }
        // A 5-byte chunk at 12 puts the next at 26.
        at += 8 + size + (size & 1);
    }
    // An empty data chunk still passes.
    if (fmt.size() < 16 || !hasSamples)
        return faultyImage(QStringLiteral("no format or no data chunk"));

    const quint16 tag = u16(fmt, 0);
    const quint16 channels = u16(fmt, 2);
    const quint32 rate = u32(fmt, 4);
    const quint16 bits = u16(fmt, 14);
    if (tag != 1 || (bits != 8 && bits != 16))
        return faultyImage(QStringLiteral("not 8- or 16-bit PCM"));
    if (channels == 0 || rate == 0 || rate > 384000)
        return faultyImage(QStringLiteral("%1 channels at %2 Hz").arg(channels).arg(rate));

    // Channels and bits must be set before bytesPerFrame() divides; the checks above keep it
    // nonzero. For 16-bit stereo, 10 bytes become 8.
    WaveImage wave;
    wave.sampleRate = int(rate);
    wave.channels = channels;
    wave.bitsPerSample = bits;
    // A last frame cut short is not played.
    wave.samples = samples.left(samples.size() - samples.size() % wave.bytesPerFrame());
    return wave;
}
