// The device's system language, as the platform reports it. The engine setting that carries it is wired in
// through SystemLanguages::Install; until then every device speaks English.
#pragma once

#include <functional>
#include <string_view>

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

namespace SystemLanguages {

using Reader = std::function<SystemLanguage()>;

// Replaces where the current language comes from; an empty reader restores English.
void Install(Reader reader);
// Read afresh on every call: the player may change the device language while the game runs.
SystemLanguage Current();

}  // namespace SystemLanguages
