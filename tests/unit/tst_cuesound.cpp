/*
 * Checks the cue player and the reader of its wave images. The helpers at the top build RIFF
 * images in memory, so the reader meets both good and damaged ones, while the built-in cues come
 * from the resources. The player is tried against no sound server and against one that accepts and
 * stays silent; both are chosen through PULSE_SERVER, which the player's sound library reads. For
 * that reason main sets the environment before the application object exists, and a test that
 * needs another address sets it before it creates its player.
 */
#include "options/CueSound.h"
#include "options/WaveImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray le16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// Builds one chunk: a four-letter name, the length of the body, the body. A body of odd length
// gets a zero byte after it, which the length leaves out: "abc" gives a length of 3 in a chunk of
// 12 bytes.
QByteArray riffChunk(const char* id, const QByteArray& body) {
    QByteArray chunk = id + le32(body.size()) + body;
    if (body.size() % 2)
        chunk += '\0';
    return chunk;
}

// The block size is the bytes of one frame and the byte rate follows from it: 2 channels of 16
// bits give 4, and at 44,100 Hz 176,400 bytes a second. With no channels or no rate these come out
// as 0, which the refused rows use.
QByteArray formatChunk(quint16 tag, quint16 channels, quint32 rate, quint16 bits) {
    const quint16 block = channels * bits / 8;
    return riffChunk("fmt ", le16(tag) + le16(channels) + le32(rate) + le32(rate * block) +
                                 le16(block) + le16(bits));
}

// The outer length covers "WAVE" and the chunks but not itself or "RIFF", hence the 4.
QByteArray riffImage(const QByteArray& chunks) {
    return "RIFF" + le32(4 + chunks.size()) + "WAVE" + chunks;
}

// The largest deviation from silence, as a share of full scale.
double peakOf(const WaveImage& wave) {
    double peak = 0;
    const QByteArray& s = wave.samples;
    // Samples of 8 bits are unsigned with silence at 128, so 0x90 deviates by 16 / 128 = 0.125.
    // Those of 16 bits are signed with silence at 0.
    if (wave.bitsPerSample == 8) {
        for (char sample : s)
            peak = std::max(peak, std::abs(int(quint8(sample)) - 128) / 128.0);
    } else {
        for (qsizetype at = 0; at + 1 < s.size(); at += 2)
            peak =
                std::max(peak, std::abs(qFromLittleEndian<qint16>(s.constData() + at)) / 32768.0);
    }
    return peak;
}

// Where the sound library looks for its server, for one test.
class SoundServerAddress {
public:
    // Keeps the address that was set and puts it back at the end of the scope. A player under test
    // has to be created after this object, as it would otherwise look at the old address.
    explicit SoundServerAddress(const QByteArray& address) : old_(qgetenv("PULSE_SERVER")) {
        qputenv("PULSE_SERVER", address);
    }
    ~SoundServerAddress() { qputenv("PULSE_SERVER", old_); }

private:
    QByteArray old_;
};

// A server that takes connections and never answers, as a stopped one does.
class HungServer {
public:
    // The socket does not block, so that called() can ask for connections without waiting for one.
    explicit HungServer(const QString& path)
        : fd_(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
        // Zeroed first, so the path copied in below ends in a null byte.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy(name.begin(), name.end(), address.sun_path);
        listening_ = fd_ >= 0 &&
                     bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     listen(fd_, 8) == 0;
    }
    ~HungServer() {
        for (int caller : callers_)
            close(caller);
        if (fd_ >= 0)
            close(fd_);
    }
    bool listening() const { return listening_; }
    // Whether someone has connected; he is kept waiting for an answer.
    bool called() {
        // Takes every connection waiting now and stops at the first failure, which is what a
        // non-blocking socket gives when none is left. The descriptors stay open until the
        // destructor: a closed one would tell the client that the server has gone.
        for (int caller; (caller = accept(fd_, nullptr, nullptr)) >= 0;)
            callers_ << caller;
        return !callers_.isEmpty();
    }

private:
    int fd_;
    bool listening_ = false;
    QList<int> callers_;
};

// A Qt message handler can be called from any thread, so the list grows under this lock. The test
// itself touches the list just before the handler is installed and after it is removed.
QMutex soundLinesLock;
QStringList soundLines;

void keepSoundLines(QtMsgType, const QMessageLogContext&, const QString& message) {
    const QMutexLocker lock(&soundLinesLock);
    if (message.startsWith(QLatin1String("Sound: ")))
        soundLines << message;
}

} // namespace

class tst_CueSound : public QObject {
    Q_OBJECT
private slots:
    void resources_data();
    void resources();
    void images_data();
    void images();
    void playReturnsAtOnceWithoutDevice_data();
    void playReturnsAtOnceWithoutDevice();
    void hungServerHoldsUpNothing();
    void oneLineWhileNoServerAnswers();
};

void tst_CueSound::resources_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("LEFT") << "LEFT" << 8 << 168;
    QTest::newRow("RIGHT") << "RIGHT" << 8 << 145;
    QTest::newRow("ZEITNOT") << "ZEITNOT" << 8 << 163;
    QTest::newRow("WINS") << "WINS" << 16 << 522;
}

// Each cue the player loads is a whole RIFF/WAVE image with a 16-byte format
// chunk: PCM mono 11,025 Hz of its length, and not silent.
void tst_CueSound::resources() {
    QFETCH(QString, name);
    QFETCH(int, bits);
    QFETCH(int, milliseconds);

    QFile file(QStringLiteral(":/sounds/%1.wav").arg(name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray image = file.readAll();
    // The length at offset 4 leaves out the 8 bytes of "RIFF" and of the length itself.
    QCOMPARE(qFromLittleEndian<quint32>(image.constData() + 4), quint32(image.size() - 8));
    QCOMPARE(image.mid(12, 4), QByteArray("fmt "));
    QCOMPARE(qFromLittleEndian<quint32>(image.constData() + 16), quint32(16));

    const WaveImage wave = readWaveImage(image);
    QVERIFY2(wave.fault.isEmpty(), qPrintable(wave.fault));
    QCOMPARE(wave.sampleRate, 11025);
    QCOMPARE(wave.channels, 1);
    QCOMPARE(wave.bitsPerSample, bits);
    // Bytes per second are 11,025 at 8 bits and 22,050 at 16. This holds for one channel, which
    // was checked above.
    const double length = 1000.0 * wave.samples.size() / (11025 * bits / 8);
    QVERIFY2(std::abs(length - milliseconds) < 1, qPrintable(QString::number(length)));
    const double peak = peakOf(wave);
    QVERIFY2(peak > 0.25 && peak < 1, qPrintable(QString::number(peak)));
}

void tst_CueSound::images_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<QByteArray>("samples");
    QTest::addColumn<int>("channels");

    const QByteArray pcm8 = formatChunk(1, 1, 11025, 8);
    // Three samples, an odd number, so a pad byte follows; the expected samples show that it must
    // not be taken for a fourth.
    const QByteArray data = riffChunk("data", "\x80\x90\x70");
    QTest::newRow("8-bit") << riffImage(pcm8 + data) << true << QByteArray("\x80\x90\x70") << 1;
    QTest::newRow("metadata after the samples")
        << riffImage(pcm8 + data + riffChunk("LIST", "INFOISFTsox")) << true
        << QByteArray("\x80\x90\x70") << 1;
    QTest::newRow("odd chunk before the samples is padded")
        << riffImage(riffChunk("junk", "abc") + pcm8 + data) << true << QByteArray("\x80\x90\x70")
        << 1;
    // A frame has 4 bytes here, so 7 bytes hold one whole frame, "abcd", and the other three are
    // dropped.
    QTest::newRow("16-bit stereo, a last frame cut short")
        << riffImage(formatChunk(1, 2, 44100, 16) + riffChunk("data", "abcdefg")) << true
        << QByteArray("abcd") << 2;

    QTest::newRow("empty") << QByteArray() << false << QByteArray() << 0;
    QTest::newRow("not RIFF") << "RIFX" + riffImage(pcm8 + data).mid(4) << false << QByteArray()
                              << 0;
    QTest::newRow("not WAVE") << riffImage(pcm8 + data).replace("WAVE", "AVI ") << false
                              << QByteArray() << 0;
    // Takes off the pad byte and the last sample, while both lengths in the image still count
    // them.
    QTest::newRow("cut short") << riffImage(pcm8 + data).chopped(2) << false << QByteArray() << 0;
    // The outer length is right here; it is the data chunk that claims 1000 bytes and has 2.
    QTest::newRow("chunk past the end")
        << riffImage(pcm8 + "data" + le32(1000) + "\x80\x80") << false << QByteArray() << 0;
    QTest::newRow("no samples") << riffImage(pcm8) << false << QByteArray() << 0;
    QTest::newRow("no format") << riffImage(data) << false << QByteArray() << 0;
    // Skips the 8 bytes of chunk name and length and keeps 14 of the 16 bytes of the body, so the
    // bits per sample are missing.
    QTest::newRow("format cut short")
        << riffImage(riffChunk("fmt ", pcm8.mid(8, 14)) + data) << false << QByteArray() << 0;
    QTest::newRow("float") << riffImage(formatChunk(3, 1, 11025, 32) + data) << false
                           << QByteArray() << 0;
    QTest::newRow("24-bit") << riffImage(formatChunk(1, 1, 11025, 24) + data) << false
                            << QByteArray() << 0;
    QTest::newRow("no channels") << riffImage(formatChunk(1, 0, 11025, 8) + data) << false
                                 << QByteArray() << 0;
    QTest::newRow("no rate") << riffImage(formatChunk(1, 1, 0, 8) + data) << false << QByteArray()
                             << 0;
}

// A bad image is refused with a reason, never read past its end.
void tst_CueSound::images() {
    QFETCH(QByteArray, image);
    QFETCH(bool, playable);
    QFETCH(QByteArray, samples);
    QFETCH(int, channels);

    const WaveImage wave = readWaveImage(image);
    QCOMPARE(wave.fault.isEmpty(), playable);
    // For a refused image the fault alone is checked, not the other members.
    if (!playable)
        return;
    QCOMPARE(wave.samples, samples);
    QCOMPARE(wave.channels, channels);
}

void tst_CueSound::playReturnsAtOnceWithoutDevice_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("LEFT") << "LEFT";
    QTest::newRow("WINS") << "WINS";
    QTest::newRow("unknown") << "DRAW";
    QTest::newRow("wrong case") << "left";
    QTest::newRow("empty") << "";
}

// No sound server here (the test points the client at none): every cue, and
// a name that is none, returns at once and shows nothing.
void tst_CueSound::playReturnsAtOnceWithoutDevice() {
    QFETCH(QString, name);
    CueSound sound;
    QElapsedTimer timer;
    timer.start();
    sound.play(name);
    // The second call comes straight after the first, so a cue already asked for must not hold up
    // the next.
    sound.play(name);
    QVERIFY2(timer.elapsed() < 50, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
    // Runs the event loop for a while, so that a window opened late would be seen too.
    QTest::qWait(100);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

// The player meets a server that never answers, yet neither its start, nor
// a cue, nor its end waits for it.
void tst_CueSound::hungServerHoldsUpNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("native"));
    HungServer server(path);
    QVERIFY(server.listening());
    const SoundServerAddress address("unix:" + QFile::encodeName(path));

    QElapsedTimer timer;
    timer.start();
    auto sound = std::make_unique<CueSound>();
    QVERIFY2(timer.elapsed() < 500,
             qPrintable(QStringLiteral("start: %1 ms").arg(timer.elapsed())));
    // The connection may come after the constructor has returned. Waiting for it makes sure that
    // the cues below are timed against a server that has been reached and is silent.
    QTRY_VERIFY(server.called());

    timer.restart();
    for (const char* name : {"LEFT", "RIGHT", "ZEITNOT", "WINS"})
        sound->play(QLatin1String(name));
    QVERIFY2(timer.elapsed() < 50, qPrintable(QStringLiteral("cues: %1 ms").arg(timer.elapsed())));

    timer.restart();
    // Destroyed here by hand, so that its end can be timed while the server still holds the
    // connection.
    sound.reset();
    QVERIFY2(timer.elapsed() < 500, qPrintable(QStringLiteral("end: %1 ms").arg(timer.elapsed())));
}

// No server, and the player keeps looking for one: one line says so, not
// one per look or per cue.
void tst_CueSound::oneLineWhileNoServerAnswers() {
    soundLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepSoundLines);
    {
        // The player ends with this block, before the old handler returns, so a line written at
        // its end is counted as well.
        CueSound sound;
        // Looks at 0.25, 0.75 and 1.75 s, cues in between.
        for (int i = 0; i < 8; ++i) {
            sound.play(QStringLiteral("LEFT"));
            // Eight waits of 250 ms make 2 s, which takes in the look at 1.75 s.
            QTest::qWait(250);
        }
    }
    qInstallMessageHandler(previous);
    QCOMPARE(soundLines.size(), 1);
    QVERIFY2(soundLines.first().contains(QLatin1String("no sound server")),
             qPrintable(soundLines.first()));
}

int main(int argc, char* argv[]) {
    // Never the user's sound server, and no server spawned for the test.
    QTemporaryFile clientConfig;
    // Flushed, because the sound library opens the file by its name and would not see what is
    // still buffered here. The file lives until main returns.
    if (!clientConfig.open() || clientConfig.write("autospawn = no\n") < 0 || !clientConfig.flush())
        return 1;
    qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(clientConfig.fileName()));
    qputenv("PULSE_SERVER", "unix:/nonexistent/tempovar-test");
    QApplication app(argc, argv);
    tst_CueSound test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cuesound.moc"
