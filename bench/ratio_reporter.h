// The console table of Google Benchmark, keeping each benchmark's time so
// that a program can print ratios against a baseline of the same run after it.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quill {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) timeNs_[run.benchmark_name()] = run.GetAdjustedRealTime() * Scale(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    // The time of one iteration of the benchmark named, in nanoseconds, once it has run.
    std::optional<double> TimeNs(const std::string& name) const {
        const auto found = timeNs_.find(name);
        return found == timeNs_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    static double Scale(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond:
                return 1;
            case benchmark::kMicrosecond:
                return 1e3;
            case benchmark::kMillisecond:
                return 1e6;
            case benchmark::kSecond:
                return 1e9;
        }
        return 1;
    }
    std::map<std::string, double> timeNs_;
};

}  // namespace quill
