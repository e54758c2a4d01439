#pragma once
#include <functional>

class NestrelFrame;

/// Runs the benchmarks registered in a window benchmark as on a first start on a
/// new machine: a temporary HOME and install folder (the shipped pictures and career
/// file), the toolkit started, the main window shown and set into `frame` while they
/// run. `beforeClose` runs before the window goes (to close windows of its own).
/// Nothing of the real user's is read or written, and nothing is saved on the way
/// out. Returns the program's exit code.
int RunWindowBenchmarks(int argc, char** argv, NestrelFrame*& frame, const std::function<void()>& beforeClose = {});
