/*
 * Prints the usual console table while filing each run's time and counters under its benchmark
 * name, for a caller to read once the run is over.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Keeps every result so that the ratios can be printed after the run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Times arrive in the benchmark's own display unit, so 12.5 in microseconds is stored
            // as 12500. A repeated name overwrites the earlier value.
            nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime() * NanosecondsPer(run.time_unit);
            for (const auto& [name, counter] : run.counters)
                counters[run.benchmark_name() + ":" + name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> nanoseconds;
    // Keyed by benchmark name, a colon and the counter's name.
    std::map<std::string, double> counters;

private:
    static double NanosecondsPer(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1;
        case benchmark::kMicrosecond:
            return 1e3;
        case benchmark::kMillisecond:
            return 1e6;
        default:
            return 1e9;
        }
    }
};
