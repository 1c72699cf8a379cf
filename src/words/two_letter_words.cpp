// The two-letter words, written back to back, added to their letter lists
// after the front-coded words. Several of them also occur in the front-coded
// text and then stand twice in their list, which does no harm to a lookup.
#include "words/word_list.h"

namespace quill {

std::string_view TwoLetterWords() {
    return "ABADAGAHAMANARASATAWAXAYBABEBIBYDOEDEFEHELEMENERESETEXFAGOHAHEHIHMHOIDIFINISITKALALOMAMEMIMMMOMUMYNANONUOD"
           "OFOHOMONOPOROWOXOYPAPIRESHSOTATITOUHUMUPUSWEXIYAYEYO";
}

}  // namespace quill
