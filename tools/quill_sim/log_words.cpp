#include "tools/quill_sim/log_words.h"

#include <algorithm>
#include <cstddef>
#include <limits>

namespace quill::quill_sim {

std::vector<std::string> LoggedWords(std::string_view log) {
    // A line is a time stamp, two spaces and the event.
    constexpr std::string_view kWord = "  Word ";
    std::vector<std::string> words;
    while (!log.empty()) {
        std::size_t end = log.find('\n');
        if (end == std::string_view::npos) end = log.size();
        const std::string_view line = log.substr(0, end);
        log.remove_prefix(std::min(end + 1, log.size()));
        const std::size_t at = line.find(kWord);
        if (at == std::string_view::npos) continue;
        const std::string_view rest = line.substr(at + kWord.size());
        words.emplace_back(rest.substr(0, rest.find(',')));
    }
    return words;
}

namespace {

// The edit distance counting only cells within `band` of the diagonal: exact
// whenever the true distance is at most `band`, larger than `band` otherwise.
int DistanceWithin(const std::vector<std::string>& a, const std::vector<std::string>& b, int band) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    const int far = std::numeric_limits<int>::max() / 2;
    std::vector<int> previous(static_cast<std::size_t>(m) + 1, far);
    std::vector<int> current(previous.size(), far);
    for (int j = 0; j <= std::min(m, band); ++j) previous[static_cast<std::size_t>(j)] = j;
    for (int i = 1; i <= n; ++i) {
        std::fill(current.begin(), current.end(), far);
        if (i <= band) current[0] = i;
        for (int j = std::max(1, i - band); j <= std::min(m, i + band); ++j) {
            const auto J = static_cast<std::size_t>(j);
            const int replace = previous[J - 1] + (a[static_cast<std::size_t>(i - 1)] == b[J - 1] ? 0 : 1);
            current[J] = std::min({replace, previous[J] + 1, current[J - 1] + 1});
        }
        std::swap(previous, current);
    }
    return previous[static_cast<std::size_t>(m)];
}

}  // namespace

int WordsApart(const std::vector<std::string>& logged, const std::vector<std::string>& received) {
    // Long runs differ in a few places at most: a narrow band around the
    // diagonal is enough, widened until the answer fits inside it.
    const int longest = static_cast<int>(std::max(logged.size(), received.size()));
    for (int band = 16;; band *= 2) {
        const int distance = DistanceWithin(logged, received, std::min(band, longest));
        if (distance <= band || band >= longest) return distance;
    }
}

}  // namespace quill::quill_sim
