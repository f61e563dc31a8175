#pragma once
// The main of a benchmark program that needs only Qt Core.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#define TRELMONT_BENCH_MAIN()                 \
  int main(int argc, char** argv) {           \
    QCoreApplication app(argc, argv);         \
    benchmark::Initialize(&argc, argv);       \
    benchmark::RunSpecifiedBenchmarks();      \
    benchmark::Shutdown();                    \
    return 0;                                 \
  }
