#pragma once

#include <fmt/format.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "support/Journey.h"

namespace Soak {

/// What every run is given: its seed, how much to do, and a time after which it stops early.
struct Budget {
    unsigned seed = 1;
    long count = 0;
    double minutes = 0;
    /// For `kills`: the moments to kill at, by name; every one when empty.
    std::vector<std::string> moments;

    bool IsOver(std::chrono::steady_clock::time_point start) const {
        return minutes > 0 && std::chrono::steady_clock::now() - start > std::chrono::duration<double>(minutes * 60);
    }
};

class Chance {
public:
    explicit Chance(unsigned seed) : engine(seed) {}

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(engine); }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(engine); }
    bool OneIn(int times) { return Between(1, times) == 1; }
    std::mt19937& Engine() { return engine; }
    template <class List>
    const auto& Pick(const List& list) {
        return list[std::size_t(Between(0, int(std::size(list)) - 1))];
    }

private:
    std::mt19937 engine;
};

/// The resident memory of a process in KiB; 0 once it has gone.
long ResidentKiB(std::optional<pid_t> process);

/// The seconds since `start`.
double Since(std::chrono::steady_clock::time_point start);

int RunMonkey(const Budget& budget);
int RunLevels(const Budget& budget);
int RunKills(const Budget& budget);

}  // namespace Soak
