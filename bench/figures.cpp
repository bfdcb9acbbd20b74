#include "figures.h"

#include <cstdio>
#include <map>
#include <set>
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
};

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
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }

    void PrintFigures() const
    {
        for (const FigureEntry& f : Figures()) {
            auto ours = medians_.find(f.name + "/ours");
            auto theirs = medians_.find(f.name + "/" + f.reference);
            if (ours == medians_.end() || theirs == medians_.end() || theirs->second <= 0)
                continue;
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

} // namespace kol::bench

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    kol::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n");
    reporter.PrintFigures();
    for (const auto& v : kol::bench::Values())
        std::printf("%s: ratio_vs_%s = %.2f\n", v.name.c_str(), v.reference.c_str(), v.value());
    benchmark::Shutdown();
    return 0;
}
