// A random generator that answers a script, for tests that check the order
// of draws: each draw answers the next number of the script, and once the
// script runs out every draw answers the fallback, or, made `ThenSeeded`, a
// seeded generator's draws (for tests that script only the first few).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace quill::sim {

class ScriptedRandom final : public Random {
public:
    struct ThenSeeded {};

    explicit ScriptedRandom(std::vector<double> script = {}, double fallback = 0.5)
        : script_(script.begin(), script.end()), fallback_(fallback) {}
    explicit ScriptedRandom(ThenSeeded) : seeded_(true) {}

    void Seed(std::uint64_t seed) override {
        seeds_.push_back(seed);
        rest_.Seed(seed);
    }
    double Next() override {
        ++draws_;
        if (script_.empty()) return seeded_ ? rest_.Next() : fallback_;
        const double r = script_.front();
        script_.pop_front();
        return r;
    }

    // Adds numbers to the end of the script.
    void Append(const std::vector<double>& more) { script_.insert(script_.end(), more.begin(), more.end()); }
    // The script's numbers not drawn yet replaced by these.
    void Script(const std::vector<double>& numbers) { script_.assign(numbers.begin(), numbers.end()); }
    // The script's numbers not drawn yet.
    std::size_t Left() const { return script_.size(); }
    std::size_t Draws() const { return draws_; }
    const std::vector<std::uint64_t>& Seeds() const { return seeds_; }

private:
    std::deque<double> script_;
    double fallback_ = 0.5;
    bool seeded_ = false;
    Mt19937Random rest_;
    std::size_t draws_ = 0;
    std::vector<std::uint64_t> seeds_;
};

}  // namespace quill::sim
