// A random generator that answers a script, for tests that check the order
// of draws: the n-th draw answers the n-th number, and once the script runs
// out every draw answers the fallback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace quill::sim {

class ScriptedRandom final : public Random {
public:
    explicit ScriptedRandom(std::vector<double> script = {}, double fallback = 0.5)
        : script_(std::move(script)), fallback_(fallback) {}

    void Seed(std::uint64_t seed) override { seeds_.push_back(seed); }
    double Next() override {
        const double r = draws_ < script_.size() ? script_[draws_] : fallback_;
        ++draws_;
        return r;
    }

    // Adds numbers to the end of the script.
    void Append(std::vector<double> more) { script_.insert(script_.end(), more.begin(), more.end()); }
    std::size_t Draws() const { return draws_; }
    const std::vector<std::uint64_t>& Seeds() const { return seeds_; }

private:
    std::vector<double> script_;
    double fallback_;
    std::size_t draws_ = 0;
    std::vector<std::uint64_t> seeds_;
};

}  // namespace quill::sim
