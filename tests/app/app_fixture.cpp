#include "app_fixture.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <cstdint>

namespace apptest {

namespace {

std::string readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

}  // namespace

GeneratedMedia& GeneratedMedia::instance() {
    static GeneratedMedia media;
    return media;
}

GeneratedMedia::GeneratedMedia() {
    if (!dir_.isValid()) {
        error_ = "cannot create a temporary directory";
        return;
    }
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i",
                            "testsrc=duration=1:size=160x120:rate=25", "-c:v", "mpeg1video", "-f", "mpeg",
                            dir_.path() + "/video.mpg"});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0)
        error_ = "ffmpeg could not make the video: " + ffmpeg.readAll().toStdString();
}

std::string GeneratedMedia::oneSecondVideo() const { return readAll(dir_.path() + "/video.mpg"); }

std::string GeneratedMedia::garbage() const {
    // The same bytes on every run, nothing any demuxer takes for media.
    std::string bytes;
    std::uint32_t x = 2463534242u;
    for (int i = 0; i < 32 * 1024; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        bytes.push_back(char(x & 0xff));
    }
    return bytes;
}

}  // namespace apptest
