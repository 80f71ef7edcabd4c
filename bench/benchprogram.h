#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include <QStringList>

class QProcess;
class QSettings;

// What the benchmarks that start programs share.
namespace BenchProgram {

// Before the application object: offscreen without a display, and the web engine's sandbox off
// as root (it refuses to run there, as the program's run script knows).
void prepareEnvironment();
// Empties the program's settings store and turns off what would reach beyond the machine or
// stand in the measurement: updates, the clipboard watch, autostart and the network lookups.
void quietStore(QSettings &store);
// Sets `process` up to run the program as the benchmarks run it: its messages go to the file
// DORVU_BENCH_LOG names (else nowhere) and it takes window actions on its input; returns the
// command line, under DORVU_BENCH_WRAP (a profiler: "perf record -g --") when that is set. The
// caller starts it with process.start(command.takeFirst(), command).
QStringList programCommand(QProcess &process, const QString &program);
// Starts `args` (the first found on PATH) with its output dropped; -1 when it could not start.
pid_t spawnSilenced(const std::vector<std::string> &args);

} // namespace BenchProgram
