// The built-in texts of the rating prompts and the video-reward offers, one row per system language. Note the
// names: `languageDic` holds the newer, longer rows and `languageDicNewVersion` the older four-text ones.
#pragma once

#include <utility>
#include <vector>

#include "frame/language/LanguageInfo.h"
#include "frame/language/LanguageInfoNewVersion.h"
#include "frame/language/SystemLanguage.h"

class MultipleLanguagesInfo {
  public:
    // Rows in the order they were added; built once, on first use, and never changed.
    template <class Row>
    using Rows = std::vector<std::pair<SystemLanguage, Row>>;

    static const Rows<LanguageInfoNewVersion>& languageDic();
    static const Rows<LanguageInfo>& languageDicNewVersion();

    // The row of `language`; null for a language without one (Hungarian, for example).
    template <class Row>
    static const Row* Find(const Rows<Row>& rows, SystemLanguage language) {
        for (const auto& [key, row] : rows)
            if (key == language) return &row;
        return nullptr;
    }
    // The row of the current system language.
    template <class Row>
    static const Row* Find(const Rows<Row>& rows) {
        return Find(rows, SystemLanguages::Current());
    }
};
