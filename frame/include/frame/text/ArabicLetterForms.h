// The presentation forms of the Arabic letters, taken from the compatibility decompositions of the Unicode
// Arabic Presentation Forms-A and -B blocks: the isolated, final, initial and medial glyph of each letter,
// the lam-alef ligatures, and the spacing forms of the diacritics.
#pragma once

namespace morlen::ArabicLetterForms {

enum class Form { Isolated, Final, Initial, Medial };

// The form's code point for `letter`; 0 when the letter has no such presentation form.
char32_t Of(char32_t letter, Form form);
// The lam-alef ligature for lam followed by `alef` (alef, or alef with madda, hamza above or hamza below) in
// its isolated or final form; 0 when `alef` does not ligate with lam.
char32_t LamAlef(char32_t alef, bool final);
// The diacritic as a glyph of its own: on a tatweel (`medial`, keeps the letters around it joined) or on a
// space. 0 when the diacritic has no such form.
char32_t SpacingMark(char32_t mark, bool medial);

}  // namespace morlen::ArabicLetterForms
