#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// The few phrases that the framework hands to the device, for notifications and the rating prompt, and the language
/// they are given in. The game's own screens do not use it.
class MorvaneGameFrameworkAddonsLocalisation {
public:
    static constexpr std::string_view ENG = "ENG", ESP = "ESP", ITA = "ITA", RUS = "RUS", DEU = "DEU", UKR = "UKR",
                                      POL = "POL", PRT = "PRT", FRA = "FRA";
    static constexpr std::string_view EN = "EN", ES = "ES", IT = "IT", RU = "RU", DE = "DE", UK = "UK", PO = "PO",
                                      PR = "PR", FR = "FR";

    /// Extra phrases: by three-letter language, then by phrase name.
    using UserTexts = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

    /// Chooses the system's language, or English when that is not among `languages()`.
    static void ini();

    static const std::string& language();
    /// Takes a code of two or three letters in any case.
    static void setLanguage(std::string_view code);
    static const std::vector<std::string>& languages();
    static void setLanguages(std::vector<std::string> codes);
    static std::optional<std::string_view> getLanguage3Char(std::string_view code);

    static std::string getTranslationById(int id);
    static std::string getTranslationByWordId(std::string_view name);
    /// Gives the name itself for a phrase that has no text.
    static std::string getTranslationByWordIdAndLanguage(std::string_view name, std::string_view language);

    static UserTexts& user_texts();
    static void iniExternalTranslation(UserTexts table);
};

} // namespace framework
