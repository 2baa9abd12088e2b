/*
 * Keeps the current language and looks phrases up in it, first in a built-in table and then in
 * texts that the game supplies. The shared state sits in one LocalisationState, which starts in
 * English, so a lookup made before ini() still works. ini() and setLanguage() reduce a code to its
 * three-letter form and fall back to English when languages() does not hold it. Lookups by name go
 * through translate(), while the lookup by id reads the built-in table alone.
 */
#include "framework/MorvaneGameFrameworkAddonsLocalisation.h"

#include "engine/Runtime.h"
#include "framework/Text.h"
#include "platform/Host.h"

#include <algorithm>
#include <array>

namespace framework {
namespace {

using Localisation = MorvaneGameFrameworkAddonsLocalisation;

struct LanguageCodes {
    std::string_view threeLetters;
    std::string_view twoLetters;
};

// Searched by the two-letter code with an exact comparison, which is why ini() and setLanguage()
// convert their input to upper case first.
constexpr LanguageCodes LANGUAGE_CODES[] = {
    {Localisation::ENG, Localisation::EN}, {Localisation::ESP, Localisation::ES}, {Localisation::ITA, Localisation::IT},
    {Localisation::RUS, Localisation::RU}, {Localisation::DEU, Localisation::DE}, {Localisation::UKR, Localisation::UK},
    {Localisation::POL, Localisation::PO}, {Localisation::PRT, Localisation::PR}, {Localisation::FRA, Localisation::FR},
};

// The order here gives each position in Phrase::texts its language, so a column that is added or
// moved needs the same change in the phrases below. POL has no column, so translate() can find
// Polish only in the user texts.
constexpr std::array DICTIONARY_COLUMNS = {Localisation::ENG, Localisation::UKR, Localisation::RUS, Localisation::ESP,
                                           Localisation::DEU, Localisation::FRA, Localisation::ITA, Localisation::PRT};

// One row of the dictionary. Texts left out at the end of a row are empty, and translate() takes
// an empty text as missing.
struct Phrase {
    int id;
    std::string_view name;
    std::array<std::string_view, DICTIONARY_COLUMNS.size()> texts;

    // Finds the column by its three-letter code: "RUS" stands at index 2 and so gives texts[2]. A
    // language without a column gives an empty view instead of reading past the array.
    std::string_view in(std::string_view language) const {
        const auto column = std::find(DICTIONARY_COLUMNS.begin(), DICTIONARY_COLUMNS.end(), language);
        return column == DICTIONARY_COLUMNS.end() ? "" : texts[column - DICTIONARY_COLUMNS.begin()];
    }
};

// Ids must stay unique, because getTranslationById() stops at the first match. Phrase 10 has no
// texts at all, so a lookup by its name depends wholly on the user texts.
constexpr Phrase DICTIONARY[] = {
    {1,
     "new-game-title",
     {"New Games", "Нові Ігри", "Новые Игры", "Nuevos Juegos", "Neue Spiele", "Nouveaux Jeux", "Новые Игры",
      "Новые Игры"}},
    {2,
     "new-game-body",
     {"Hey guys! We've got new games.", "Агов, гравці ! У нас з'явилися нові ігри",
      "Хей Ребята! У нас появились новые игры", "¡He, chicos! Tenemos nuevos juegos",
      "Hallo, Spieler! Wir haben neue Spiele!", "Hé, les gars! Nous avons les nouveaux jeux",
      "Хей Ребята! У нас появились новые игры", "Хей Ребята! У нас появились новые игры"}},
    {3,
     "new-version-title",
     {"Game is Updated.", "Гра Поновилась", "Игра Обновилась", "El juego fue renovado", "Das Spiel ist aktualisiert",
      "Le jeu s’est renouvelé", "Игра Обновилась", "Гра Обновилась"}},
    {4,
     "new-version-body",
     {"You have an old version of the game. We recommend you to update the game.",
      "У вас попередня версія гри. Рекомендуємо поновити гру.",
      "У вас предыдущая версия игры. Рекомендуем обновить игру.",
      "Tenéis la versión anterior del juego. Recomendamos renovarlo.",
      "Sie haben eine alte Version des Spieles. Wir empfehlen ihnen das Spiel zu aktualisieren.",
      "Vous aves la version précédente de jeu. Nous recommandons de le renouveler.",
      "У вас предыдущая версия игры. Рекомендуем обновить игру.",
      "У вас предыдущая версия игры. Рекомендуем обновить игру."}},
    {5,
     "ratebox-title",
     {"Game Rating", "Оцінка гри", "Оценка Игры", "Valoración del juego", "Rating des Spiels", "Appréciation du jeu",
      "Game Rating", "Game Rating"}},
    {6,
     "ratebox-message",
     {"Like this game? Please rate it with 5 stars :)",
      "Якщо тобі сподобалась гра, оціни її на 5 зірочок, будь ласка :)",
      "Если тебе понравилась игра, пожалуйста оцени игру на 5 звезд :)",
      "Si el juego te ha gustado, valóralo con 5 estrellas- por favor :)",
      "Wenn du dieses Spiel gern hattest, bitte bewerte es mit 5 Sternen :)",
      "Si tu as aimé le jeu, évalue le avec 5 étoiles, s’il te plait :)",
      "Like this game? Please rate it with 5 stars :)", "Like this game? Please rate it with 5 stars :)"}},
    {7,
     "ratebox-rate-now",
     {"Rate Now", "Оцінити зараз", "Оценить сейчас", "Valorar ahora", "Jetzt bewerten", "Evaluer maintenant",
      "Rate Now", "Rate Now"}},
    {8, "ratebox-not-now", {"Not now", "Не зараз", "Позже", "Luego", "Später", "Plus tard", "Not now", "Not now"}},
    {9,
     "ratebox-dont-ask-again",
     {"Don't Ask Again", "Більше не запитувати", "Не спрашивать больше", "No preguntar mas", "Nicht mehr fragen",
      "Ne demander plus", "Don't Ask Again", "Don't Ask Again"}},
    {10, "default", {}},
};

struct LocalisationState : engine::Singleton<LocalisationState> {
    // Codes in this list are compared with upper-case three-letter ones, so they must have that
    // form. ITA and PRT have columns but are not listed at first: setLanguage("it") becomes "ITA",
    // is not found here and ends as "ENG" until setLanguages() admits it.
    std::string language{Localisation::ENG};
    std::vector<std::string> languages{"ENG", "ESP", "UKR", "RUS", "DEU", "FRA"};
    Localisation::UserTexts userTexts;
};

// The built-in text wins over a user text of the same name and language. User texts therefore add
// phrases and languages or fill empty entries, but cannot override. A phrase found in neither
// place gives an empty string.
std::string translate(std::string_view name, std::string_view language) {
    for (const Phrase& phrase : DICTIONARY) {
        if (phrase.name == name && !phrase.in(language).empty()) return std::string(phrase.in(language));
    }
    const auto& userTexts = LocalisationState::getInstance().userTexts;
    const auto texts = userTexts.find(language);
    if (texts == userTexts.end()) return {};
    const auto text = texts->second.find(name);
    return text == texts->second.end() ? std::string() : text->second;
}

} // namespace

void Localisation::ini() {
    // Only the part before the first hyphen counts: "en-us" becomes "EN-US", then "EN", then
    // "ENG". A system language without an entry in LANGUAGE_CODES gives English.
    const std::string system = toUpper(engine::Runtime::current().host().capabilities().language);
    setLanguage(getLanguage3Char(split(system, '-').front()).value_or(ENG));
}

const std::string& Localisation::language() {
    return LocalisationState::getInstance().language;
}

void Localisation::setLanguage(std::string_view code) {
    auto& state = LocalisationState::getInstance();
    const std::string upper = toUpper(code);
    // A code that is not a known two-letter one is kept as it is, so "rus" passes through as
    // "RUS". The view may point into `upper`, which has to outlive the assignment below.
    const std::string_view wanted = getLanguage3Char(upper).value_or(upper);
    const bool choosable = std::find(state.languages.begin(), state.languages.end(), wanted) != state.languages.end();
    // English is set without a look at the list, so it stays the fallback even when setLanguages()
    // left it out.
    state.language = choosable ? wanted : ENG;
}

const std::vector<std::string>& Localisation::languages() {
    return LocalisationState::getInstance().languages;
}

// Leaves the current language alone, even if the new list lacks it; the list takes effect at the
// next setLanguage() or ini().
void Localisation::setLanguages(std::vector<std::string> codes) {
    LocalisationState::getInstance().languages = std::move(codes);
}

std::optional<std::string_view> Localisation::getLanguage3Char(std::string_view code) {
    for (const LanguageCodes& codes : LANGUAGE_CODES) {
        if (codes.twoLetters == code) return codes.threeLetters;
    }
    return std::nullopt;
}

// Does not consult the user texts: an unknown id, or a phrase with no text in the current
// language, gives an empty string.
std::string Localisation::getTranslationById(int id) {
    for (const Phrase& phrase : DICTIONARY) {
        if (phrase.id == id) return std::string(phrase.in(language()));
    }
    return {};
}

std::string Localisation::getTranslationByWordId(std::string_view name) {
    return translate(name, language());
}

// The language is used as given, without the conversion that setLanguage() does, so it must be a
// three-letter code in upper case.
std::string Localisation::getTranslationByWordIdAndLanguage(std::string_view name, std::string_view language) {
    const std::string text = translate(name, language);
    return text.empty() ? std::string(name) : text;
}

Localisation::UserTexts& Localisation::user_texts() {
    return LocalisationState::getInstance().userTexts;
}

// Replaces the whole table, so phrases added earlier through user_texts() are lost unless the new
// table repeats them.
void Localisation::iniExternalTranslation(UserTexts table) {
    user_texts() = std::move(table);
}

} // namespace framework
