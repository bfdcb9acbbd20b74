/*
 * Collects ratios and single numbers and prints them below the ordinary benchmark output.
 * Registrations fill static lists that main only reads, so they have to be made before main
 * starts. Timings run first, under a reporter that keeps their medians by benchmark name, and
 * PrintFigures divides them pairwise. Values follow, computed in place or by a second run of the
 * same executable, which main diverts before the benchmark library starts and which answers
 * through a pipe.
 */
#include "figures.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kol::bench {
namespace {

struct FigureEntry {
    std::string name;
    std::string reference;
};

struct ValueEntry {
    std::string name;
    std::string reference;
    std::function<double()> value;
    bool ownProcess = false;
};

// A function-local static is built at its first use, so static initialisers in other files can
// register in whatever order they run.
std::vector<FigureEntry>& Figures()
{
    static std::vector<FigureEntry> figures;
    return figures;
}

std::vector<ValueEntry>& Values()
{
    static std::vector<ValueEntry> values;
    return values;
}

constexpr int kRepetitions = 5;

// Keeps the console output of Google Benchmark and collects the medians.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Repetitions also yield aggregates such as the mean; only the median is kept.
        // function_name is the registered name without the suffixes for repetitions and real time,
        // so PrintFigures can look it up as NAME/ours.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    void PrintFigures() const
    {
        // A figure with a side that was filtered out, or with a zero reference median, prints no
        // line.
        for (const FigureEntry& f : Figures()) {
            auto ours = medians_.find(f.name + "/ours");
            auto theirs = medians_.find(f.name + "/" + f.reference);
            if (ours == medians_.end() || theirs == medians_.end() || theirs->second <= 0)
                continue;
            // Both sides are registered in milliseconds, so the unit cancels: medians of 3 and 4
            // print 0.75.
            std::printf("%s: ratio_vs_%s = %.2f\n", f.name.c_str(), f.reference.c_str(),
                        ours->second / theirs->second);
        }
    }

private:
    std::map<std::string, double> medians_;
};

// A figure may be measured against several references; its own side runs once.
std::set<std::string>& Registered()
{
    static std::set<std::string> names;
    return names;
}

void Register(const std::string& name, const Body& body)
{
    if (!Registered().insert(name).second)
        return;
    benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->Repetitions(kRepetitions)
        ->ReportAggregatesOnly(true)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

void AddFigure(const std::string& name, const std::string& reference, Body ours, Body theirs)
{
    Figures().push_back({name, reference});
    Register(name + "/ours", ours);
    Register(name + "/" + reference, theirs);
}

void AddValue(const std::string& name, const std::string& reference, std::function<double()> value)
{
    Values().push_back({name, reference, std::move(value)});
}

void AddProcessValue(const std::string& name, const std::string& reference,
                     std::function<double()> value)
{
    Values().push_back({name, reference, std::move(value), true});
}

namespace {

const char kValueOption[] = "--kol_value=";

// Starts this benchmark again to work out one value, and reads it from its
// output; 0 when that fails.
double ValueOfOwnProcess(const std::string& name)
{
    const std::string argument = kValueOption + name;
    char* const arguments[] = {const_cast<char*>("/proc/self/exe"),
                               const_cast<char*>(argument.c_str()), nullptr};
    int output[2];
    if (pipe(output) != 0)
        return 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end has to go, or read would never report the end of the
    // output.
    close(output[1]);
    std::string text;
    char buffer[256];
    // Reads to the end before waiting, since a child facing a full pipe would block and never
    // exit. After a failed spawn no writer is left, so the loop ends at once.
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(output[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return 0;
    // The last match counts, so text printed while the value was computed does not get in the way;
    // "value 1.250000" gives 1.25.
    const std::size_t line = text.rfind("value ");
    return line == std::string::npos ? 0 : std::strtod(text.c_str() + line + 6, nullptr);
}

// When started to work out one value: prints it and returns true.
bool WorkOutOneValue(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(kValueOption, 0) != 0)
            continue;
        const std::string name = argument.substr(sizeof kValueOption - 1);
        for (const ValueEntry& v : Values())
            if (v.name == name) {
                std::printf("value %.6f\n", v.value());
                std::fflush(stdout);
                return true;
            }
        // An unknown name prints nothing but still ends the run, so the parent finds no value and
        // takes 0.
        return true;
    }
    return false;
}

} // namespace

} // namespace kol::bench

int main(int argc, char** argv)
{
    if (kol::bench::WorkOutOneValue(argc, argv))
        return 0;
    benchmark::Initialize(&argc, argv);
    kol::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintFigures();
    for (const auto& v : kol::bench::Values()) {
        const double value = v.ownProcess ? kol::bench::ValueOfOwnProcess(v.name) : v.value();
        std::printf("%s: ratio_vs_%s = %.2f\n", v.name.c_str(), v.reference.c_str(), value);
    }
    benchmark::Shutdown();
    return 0;
}
