// How much the word index saves the word search: IsWord (index) against the
// plain substring search of a letter list, on words and non-words of the
// longest list (S). Prints the speed-up after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "words/word_list.h"

namespace {

using quill::WordList;

const WordList& Words() {
    static const WordList words = [] {
        WordList expanded;
        expanded.ExpandWords(quill::BuiltInWordText(), quill::TwoLetterWords());
        return expanded;
    }();
    return words;
}

int LongestListSlot() {
    int longest = 1;
    for (int slot = 2; slot <= 26; ++slot) {
        if (Words().List(slot).size() > Words().List(longest).size()) longest = slot;
    }
    return longest;
}

// Every word of the longest list: hits.
const std::vector<std::string>& Hits() {
    static const std::vector<std::string> hits = [] {
        std::istringstream in(Words().List(LongestListSlot()));
        std::vector<std::string> words;
        for (std::string word; in >> word;) words.push_back(word);
        return words;
    }();
    return hits;
}

// The same words with their last letter changed to one that makes no word:
// misses that share long prefixes with real words, as the search's are.
const std::vector<std::string>& Misses() {
    static const std::vector<std::string> misses = [] {
        std::vector<std::string> words;
        for (std::string word : Hits()) {
            for (char letter = 'Z'; letter >= 'A'; --letter) {
                word.back() = letter;
                if (!Words().IsWordBySearch(word)) break;
            }
            if (!Words().IsWordBySearch(word)) words.push_back(word);
        }
        return words;
    }();
    return misses;
}

template <bool (WordList::*Lookup)(std::string_view) const>
void Lookups(benchmark::State& state, const std::vector<std::string>& queries) {
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize((Words().*Lookup)(queries[next]));
        next = next + 1 == queries.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_IndexHits(benchmark::State& state) { Lookups<&WordList::IsWord>(state, Hits()); }
void BM_SearchHits(benchmark::State& state) { Lookups<&WordList::IsWordBySearch>(state, Hits()); }
void BM_IndexMisses(benchmark::State& state) { Lookups<&WordList::IsWord>(state, Misses()); }
void BM_SearchMisses(benchmark::State& state) { Lookups<&WordList::IsWordBySearch>(state, Misses()); }

// The start-up cost: the whole expansion, index included.
void BM_ExpandWords(benchmark::State& state) {
    for (auto _ : state) {
        WordList words;
        words.ExpandWords(quill::BuiltInWordText(), quill::TwoLetterWords());
        benchmark::DoNotOptimize(words.List(1).data());
    }
}

BENCHMARK(BM_IndexHits);
BENCHMARK(BM_SearchHits);
BENCHMARK(BM_IndexMisses);
BENCHMARK(BM_SearchMisses);
BENCHMARK(BM_ExpandWords)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per lookup so the speed-ups can be printed.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const char* what, const std::string& index, const std::string& search) const {
        const auto i = nanoseconds_.find(index);
        const auto s = nanoseconds_.find(search);
        if (i == nanoseconds_.end() || s == nanoseconds_.end() || i->second <= 0) return;
        std::printf("%s: index %.1f ns, search %.1f ns, index %.0fx faster\n", what, i->second, s->second,
                    s->second / i->second);
    }

private:
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    std::printf("longest list: %c, %zu characters, %zu words, %zu misses\n", 'A' + LongestListSlot() - 1,
                Words().List(LongestListSlot()).size(), Hits().size(), Misses().size());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("hits in the longest list", "BM_IndexHits", "BM_SearchHits");
    reporter.PrintRatio("misses in the longest list", "BM_IndexMisses", "BM_SearchMisses");
    benchmark::Shutdown();
    return 0;
}
