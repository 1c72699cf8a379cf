// The program's one random generator. Every draw is a uniform number in
// [0, 1); tests replace the generator with a scripted sequence to check the
// order of draws.
#pragma once

#include <cstdint>
#include <random>

namespace quill {

class Random {
public:
    virtual ~Random() = default;
    virtual void Seed(std::uint64_t seed) = 0;
    virtual double Next() = 0;
};

class Mt19937Random final : public Random {
public:
    void Seed(std::uint64_t seed) override { engine_.seed(seed); }
    double Next() override { return std::generate_canonical<double, 53>(engine_); }

private:
    std::mt19937_64 engine_{1};
};

// Whole part of (r * d) plus d / 2: how every random delay is drawn.
inline std::int32_t RandomDelay(Random& random, std::int32_t d) {
    return static_cast<std::int32_t>(random.Next() * d) + d / 2;
}

}  // namespace quill
