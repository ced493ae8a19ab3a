/*
 * Builds, once per process, a temporary tree of generated media files for the tests to play. The
 * first call of instance() creates the directory and runs build(), which makes the tones and the
 * video with external programs and writes the bad files byte by byte. The first step to fail
 * leaves its message in error_ and ends the build, so tests look at the error before they call
 * use() to make the tree the disc root.
 */
#include "media_fixture.h"

#include "platform/files.h"
#include "support/ui.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cstdint>

namespace mediatest {

MediaDisc& MediaDisc::instance() {
    static MediaDisc disc;
    return disc;
}

MediaDisc::MediaDisc() : dir_(std::make_unique<QTemporaryDir>()) {
    if (!dir_->isValid())
        error_ = "cannot create a temporary directory";
    else
        build();
}

// The root is the disc folder, not the temporary directory itself, so that "outside" lies next to
// the disc and not on it.
void MediaDisc::use() const { platform::setDiscRoot((dir_->path() + "/disc").toStdString()); }

bool MediaDisc::run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error_ = (program + " " + args.join(' ') + " failed: " + QString::fromLocal8Bit(p.readAll()))
                     .toStdString();
        return false;
    }
    return true;
}

void MediaDisc::build() {
    const QString top = dir_->path();
    const QString root = top + "/disc";
    for (const char* sub : {"disc/data1", "disc/data3", "disc/wave", "outside"}) QDir(top).mkpath(sub);
    const QString wav = root + "/wave/wave1.wav";
    const QString quiet = "-loglevel";
    if (!run("ffmpeg", {quiet, "error", "-y", "-f", "lavfi", "-i", "sine=frequency=440:duration=3",
                        "-ac", "1", "-ar", "22050", wav}))
        return;
    // Encodes the tone just made, so the wave file must come first. The result is MP3 data under a
    // .dat name, which a player can recognise only by content.
    if (!run("lame", {"--quiet", wav, root + "/data3/dat640.dat"})) return;
    if (!run("ffmpeg", {quiet, "error", "-y", "-f", "lavfi", "-i",
                        "testsrc=duration=1:size=160x120:rate=25", "-c:v", "mpeg1video", "-f",
                        "mpeg", root + "/data1/data008.dat"}))
        return;

    // Bytes from a fixed sequence: the same garbage on every run.
    QByteArray garbage;
    std::uint32_t x = 12345;
    for (int i = 0; i < 64 * 1024; ++i) {
        // Unsigned arithmetic wraps at 32 bits: the first step gives 3554416254, whose top byte is
        // 211.
        x = x * 1103515245u + 12345u;
        garbage.append(char(x >> 24));
    }
    // A playlist on the disc naming a playable file beside the disc, not on it.
    const QString secret = top + "/outside/secret.mp3";
    QFile::copy(root + "/data3/dat640.dat", secret);
    const QByteArray playlist = "#EXTM3U\n" + QFile::encodeName(secret) + "\n";
    if (!write(root + "/data3/dat999.dat", garbage)) return;
    write(root + "/data3/dat998.dat", playlist);
}

bool MediaDisc::write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // A short write counts as a failure too.
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size()) return true;
    error_ = ("cannot write " + path).toStdString();
    return false;
}

// The condition is never true, so the wait handles events for the full time.
void runEventsFor(int ms) { ui::waitFor([] { return false; }, ms); }

}  // namespace mediatest
