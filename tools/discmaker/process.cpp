/*
 * Starts a program, waits for it within a time limit and turns the outcome into a result or an
 * exception. runProcess throws for a failed start or a timeout but returns a bad exit code, which
 * runChecked then turns into an exception.
 */
#include "discmaker/process.h"

#include "platform/error.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace discmaker {

namespace {

QStringList toQt(const std::vector<std::string>& args) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(args.size()));
    for (const auto& a : args) list << QString::fromStdString(a);
    return list;
}

std::string tail(const std::string& text, std::size_t n) {
    return text.size() <= n ? text : "..." + text.substr(text.size() - n);
}

}  // namespace

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         std::chrono::milliseconds timeout) {
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setArguments(toQt(args));
    // A program that reads its input meets the end at once instead of waiting for a user.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start();
    if (!process.waitForStarted(30000))
        throw platform::Error(platform::ErrorKind::General, "Cannot start " + program);
    if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
        process.kill();
        // This gives the killed program up to five seconds to go before process is destroyed.
        process.waitForFinished(5000);
        throw platform::Error(platform::ErrorKind::General, program + " did not finish in time");
    }
    ProcessResult result;
    // A crash has no usable exit code; -1 makes runChecked treat it as a failure.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.errorOutput = process.readAllStandardError().toStdString();
    return result;
}

void runChecked(const std::string& program, const std::vector<std::string>& args,
                std::chrono::milliseconds timeout) {
    const ProcessResult r = runProcess(program, args, timeout);
    if (r.exitCode != 0)
        throw platform::Error(platform::ErrorKind::General,
                              program + " failed (exit " + std::to_string(r.exitCode) +
                                  "): " + tail(r.errorOutput, 400));
}

bool programAvailable(const std::string& program) {
    return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
}

}  // namespace discmaker
