#include "app/Resources.h"
#include "options/CueSound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>
#include <algorithm>

namespace {

quint16 U16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 U32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The parts of a RIFF/WAVE image the player depends on.
struct Wave {
    QByteArray fmt;
    QByteArray samples;
    QString fault; // empty when the image is well formed
};

Wave ReadWave(const QByteArray& image) {
    Wave wave;
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE") {
        wave.fault = QStringLiteral("not a RIFF/WAVE image");
        return wave;
    }
    if (U32(image, 4) != quint32(image.size() - 8)) {
        wave.fault =
            QStringLiteral("RIFF size %1 for %2 bytes").arg(U32(image, 4)).arg(image.size());
        return wave;
    }
    // Chunks follow one another, each padded to an even length.
    for (qsizetype at = 12; at < image.size();) {
        if (image.size() - at < 8) {
            wave.fault = QStringLiteral("chunk header cut short at %1").arg(at);
            return wave;
        }
        const QByteArray id = image.mid(at, 4);
        const quint32 size = U32(image, at + 4);
        if (size > quint32(image.size() - at - 8)) {
            wave.fault = QStringLiteral("chunk %1 runs past the end").arg(QString::fromLatin1(id));
            return wave;
        }
        if (id == "fmt ")
            wave.fmt = image.mid(at + 8, size);
        else if (id == "data")
            wave.samples = image.mid(at + 8, size);
        at += 8 + size + (size & 1);
    }
    if (wave.fmt.isEmpty() || wave.samples.isEmpty())
        wave.fault = QStringLiteral("no format or no data chunk");
    return wave;
}

// The largest deviation from silence, as a share of full scale.
double Peak(const QByteArray& samples, int bits) {
    double peak = 0;
    if (bits == 8) {
        for (char sample : samples)
            peak = std::max(peak, std::abs(int(quint8(sample)) - 128) / 128.0);
    } else {
        for (qsizetype at = 0; at + 1 < samples.size(); at += 2)
            peak = std::max(peak, std::abs(int(qint16(U16(samples, at)))) / 32768.0);
    }
    return peak;
}

} // namespace

class TestCueSound : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void resources_data();
    void resources();
    void playReturnsAtOnceWithoutDevice_data();
    void playReturnsAtOnceWithoutDevice();
};

void TestCueSound::initTestCase() {
    LoadResources();
}

void TestCueSound::resources_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("LEFT") << "LEFT" << 8 << 168;
    QTest::newRow("RIGHT") << "RIGHT" << 8 << 145;
    QTest::newRow("ZEITNOT") << "ZEITNOT" << 8 << 163;
    QTest::newRow("WINS") << "WINS" << 16 << 522;
}

// Each cue the player loads is a PCM mono 11,025 Hz image of its length that
// is not silent.
void TestCueSound::resources() {
    QFETCH(QString, name);
    QFETCH(int, bits);
    QFETCH(int, milliseconds);

    QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const Wave wave = ReadWave(file.readAll());
    QVERIFY2(wave.fault.isEmpty(), qPrintable(wave.fault));

    QCOMPARE(wave.fmt.size(), 16);
    QCOMPARE(U16(wave.fmt, 0), quint16(1)); // PCM
    QCOMPARE(U16(wave.fmt, 2), quint16(1)); // mono
    QCOMPARE(U32(wave.fmt, 4), quint32(11025));
    QCOMPARE(U32(wave.fmt, 8), quint32(11025 * bits / 8)); // bytes per second
    QCOMPARE(U16(wave.fmt, 12), quint16(bits / 8));        // bytes per sample
    QCOMPARE(U16(wave.fmt, 14), quint16(bits));

    QCOMPARE(wave.samples.size() % (bits / 8), 0);
    const qsizetype samples = wave.samples.size() / (bits / 8);
    QVERIFY2(std::abs(samples * 1000.0 / 11025 - milliseconds) < 1,
             qPrintable(QStringLiteral("%1 samples").arg(samples)));
    const double peak = Peak(wave.samples, bits);
    QVERIFY2(peak > 0.25 && peak < 1, qPrintable(QStringLiteral("peak %1").arg(peak)));
}

void TestCueSound::playReturnsAtOnceWithoutDevice_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("LEFT") << "LEFT";
    QTest::newRow("RIGHT") << "RIGHT";
    QTest::newRow("ZEITNOT") << "ZEITNOT";
    QTest::newRow("WINS") << "WINS";
    QTest::newRow("unknown") << "DRAW";
    QTest::newRow("wrong case") << "left";
    QTest::newRow("empty") << "";
}

// No sound server here (the test points the client at none): a cue asked for
// before and after the player has found that out returns at once and shows
// nothing.
void TestCueSound::playReturnsAtOnceWithoutDevice() {
    QFETCH(QString, name);
    CueSound sound;
    for (int attempt = 0; attempt < 2; ++attempt) {
        QElapsedTimer timer;
        timer.start();
        sound.play(name);
        QVERIFY2(timer.elapsed() < 50, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        QTest::qWait(200); // the images load and the device is looked for
    }
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

int main(int argc, char* argv[]) {
    // Never the user's sound server, and no server spawned for the test.
    QTemporaryFile clientConfig;
    if (!clientConfig.open() || clientConfig.write("autospawn = no\n") < 0 || !clientConfig.flush())
        return 1;
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(clientConfig.fileName()));
    qputenv("PULSE_SERVER", "unix:/nonexistent/tempovar-test");
    QApplication app(argc, argv);
    TestCueSound test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cuesound.moc"
