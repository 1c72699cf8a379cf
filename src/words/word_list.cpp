#include "words/word_list.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace quill {
namespace {

constexpr char kGroupMark = '0';
constexpr int kSlots = 27;  // slot 0 and one per letter A to Z

bool IsSharedLength(char c) { return c >= '1' && c <= '6'; }

std::size_t SlotOf(char capital) { return static_cast<std::size_t>(capital - 'A' + 1); }

// Only capitals are ever looked up; anything else would let " A B " style
// texts match across two words of a list.
bool IsPlainWord(std::string_view word) { return !word.empty() && std::all_of(word.begin(), word.end(), IsCapital); }

// Each group mark stores into the next slot, so a 28th mark would address a
// slot that does not exist, and words after the last mark would be lost
// without a trace. Either means the text is broken; refuse it whole.
void CheckFrontCoded(std::string_view text) {
    if (std::count(text.begin(), text.end(), kGroupMark) > kSlots) {
        throw std::invalid_argument("word text has more than 27 group marks");
    }
    const std::size_t lastMark = text.rfind(kGroupMark);
    const std::string_view tail = lastMark == std::string_view::npos ? text : text.substr(lastMark + 1);
    if (std::any_of(tail.begin(), tail.end(), [](char c) { return IsCapital(c) || IsSharedLength(c); })) {
        throw std::invalid_argument("word text does not end with a group mark");
    }
}

std::string_view ProgressText(int group) {
    static constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    return group <= 26 ? kLetters.substr(static_cast<std::size_t>(group - 1), 1) : std::string_view{};
}

}  // namespace

void WordList::ExpandWords(std::string_view frontCoded, std::string_view supplement, const Progress& progress,
                           const Yield& yield) {
    const auto report = [&](std::string_view text) {
        if (progress) progress(text);
    };
    const auto letEventsRun = [&] {
        if (yield) yield();
    };

    CheckFrontCoded(frontCoded);
    report("Expanding words");
    lists_ = {};
    index_.clear();

    std::string word;
    std::string pending = " ";
    int group = 0;
    for (char c : frontCoded) {
        if (c == kGroupMark) {
            letEventsRun();
            std::string& list = lists_.at(static_cast<std::size_t>(group));
            list = std::move(pending);
            list += word;
            list += ' ';
            pending.assign(1, ' ');
            word.clear();
            ++group;
            report(ProgressText(group));
        } else if (IsSharedLength(c)) {
            pending += word;
            pending += ' ';
            word.resize(std::min(word.size(), static_cast<std::size_t>(c - '0')));
        } else if (IsCapital(c)) {
            word += c;
        }
    }

    for (std::size_t i = 0; i + 1 < supplement.size(); i += 2) {
        const std::string_view pair = supplement.substr(i, 2);
        if (!IsCapital(pair[0])) continue;
        std::string& list = lists_.at(SlotOf(pair[0]));
        list += pair;
        list += ' ';
    }

    letEventsRun();
    BuildIndex();
}

// The one reading of the lists into words, shared by the index and by every
// user of Words(): a run of capitals with a space on both sides, in the list
// of its own first letter. That is exactly what the substring search finds.
std::vector<std::string_view> WordList::Words() const {
    std::vector<std::string_view> words;
    for (int slot = 1; slot < kSlots; ++slot) {
        const std::string_view list = lists_.at(static_cast<std::size_t>(slot));
        std::size_t space = list.find(' ');
        while (space != std::string_view::npos) {
            const std::size_t next = list.find(' ', space + 1);
            if (next == std::string_view::npos) break;
            const std::string_view word = list.substr(space + 1, next - space - 1);
            if (IsPlainWord(word) && SlotOf(word.front()) == static_cast<std::size_t>(slot)) words.push_back(word);
            space = next;
        }
    }
    return words;
}

void WordList::BuildIndex() {
    const std::vector<std::string_view> words = Words();
    index_.reserve(words.size());
    for (std::string_view word : words) index_.emplace(word);
}

bool WordList::IsWord(std::string_view word) const { return IsPlainWord(word) && index_.contains(word); }

bool WordList::IsWordBySearch(std::string_view word) const {
    if (!IsPlainWord(word)) return false;
    std::string needle;
    needle.reserve(word.size() + 2);
    needle += ' ';
    needle += word;
    needle += ' ';
    return lists_.at(SlotOf(word.front())).find(needle) != std::string::npos;
}

}  // namespace quill
