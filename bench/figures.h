#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <string>

// A figure is our code measured against a reference in the same run; the
// benchmark prints it as "NAME: ratio_vs_REFERENCE = X.XX" (lower is better).
namespace kol::bench {

using Body = std::function<void(benchmark::State&)>;

// Registers the pair "NAME/ours" and "NAME/REFERENCE". Both run with the
// same number of repetitions; the ratio is taken between their medians. A
// name may be given several references: "NAME/ours" is then registered by the
// first call only, and later calls add their reference to it.
void AddFigure(const std::string& name, const std::string& reference, Body ours, Body theirs);

// A figure that is a plain number rather than a timing (memory, for example).
void AddValue(const std::string& name, const std::string& reference, std::function<double()> value);

// The same, worked out in a process of its own (the benchmark started again
// to work out that one value), for figures of a whole process, such as the
// most memory a session of the program holds at once.
void AddProcessValue(const std::string& name, const std::string& reference,
                     std::function<double()> value);

} // namespace kol::bench
