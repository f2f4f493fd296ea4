// What every benchmark program prints at its end: each figure beside its goal.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// Keeps each result's CPU time per iteration (the machine may be shared), by
// "function/args".
class Relator : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> ns;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "median")
                ns[r.run_name.function_name + "/" + r.run_name.args] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

// One line: what, the figure, the goal and whether it is met.
inline void MOSTRA(const char* nome, double valor, const char* meta, bool atingida, const char* formato = "%.2f") {
    char v[32];
    std::snprintf(v, sizeof v, formato, valor);
    std::printf("  %-46s %12s   %-10s %s\n", nome, v, meta, atingida ? "met" : "MISSED");
}
