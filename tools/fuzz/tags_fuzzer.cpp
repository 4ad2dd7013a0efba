// Tags, placeholders and Arabic shaping, which a player's name and a server's message also pass through.

#include <algorithm>

#include "engine/text/arabic_shaper.h"
#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "fuzz/fuzzer.h"
#include "tables/text_format.h"

namespace tavern {

void Fuzz(std::string_view input) {
    Insist(StripTags(RichText::Parse(input).Write()) == StripTags(input));
    ArabicShaper::Shape(Format(input, "12", "<size=80%>x</size>"));

    // Text from outside opens no tag, and comes back as it was unless it had to be shaped.
    const std::string literal = LiteralText(input);
    Insist(RichText::Parse(literal).styles.size() == 1);
    const std::u32string characters = DecodeUtf8(input);
    if (std::ranges::none_of(characters, ArabicShaper::IsArabic))
        Insist(StripTags(literal) == EncodeUtf8(characters));
}

}  // namespace tavern
