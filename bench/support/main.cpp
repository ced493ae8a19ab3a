// Benchmarks that paint or play need a Qt application; offscreen by default.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The artwork kept between runs goes with the process, and so does the
    // program's when a case starts it. Kept art is filed by disc, and most
    // cases make their disc in a temporary folder, so each run would leave a
    // new set of files in the developer's state directory for good.
    QTemporaryDir state;
    if (state.isValid()) setenv("XDG_STATE_HOME", state.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
