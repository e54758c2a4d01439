#include "CliText.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/UiLanguage.h"

namespace {

constexpr const char* kDomain = "nestrel";
bool translating = false;
std::string chosenLanguage = "en";

std::vector<std::string> CatalogueFolders(const char* argv0) {
    std::vector<std::string> folders;
    if (const char* dir = std::getenv("NESTREL_LOCALE_DIR"); dir != nullptr && *dir != '\0') folders.emplace_back(dir);
    if (argv0 != nullptr && *argv0 != '\0') {
        std::error_code ec;
        const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe", ec);
        const std::filesystem::path bin = ec ? std::filesystem::path(argv0).parent_path() : self.parent_path();
        folders.push_back((bin.parent_path() / "share" / "locale").string());
    }
    folders.emplace_back(NESTREL_LOCALE_INSTALL_DIR);
    return folders;
}

bool HasCatalogue(const std::string& folder, const std::string& language) {
    std::error_code ec;
    return std::filesystem::is_regular_file(
        std::filesystem::path(folder) / language / "LC_MESSAGES" / (std::string(kDomain) + ".mo"), ec);
}

}  // namespace

void SetUpCliTranslations(const char* argv0) {
    const std::vector<std::string> folders = CatalogueFolders(argv0);
    for (const std::string& language : PreferredLanguages([](const char* name) { return std::getenv(name); })) {
        if (language == "en" || language.rfind("en_", 0) == 0) return;  // the texts are English
        for (const std::string& folder : folders) {
            if (!HasCatalogue(folder, language)) continue;
            // The C library translates only under a locale other than "C"; where the
            // user's locale is not installed, its built-in UTF-8 one serves, and the
            // language is named to it directly. Only messages change: numbers and
            // sorting of the output stay as they are.
            if (std::setlocale(LC_MESSAGES, "") == nullptr || std::string(std::setlocale(LC_MESSAGES, nullptr)) == "C")
                std::setlocale(LC_MESSAGES, "C.UTF-8");
            setenv("LANGUAGE", language.c_str(), 1);
            bindtextdomain(kDomain, folder.c_str());
            bind_textdomain_codeset(kDomain, "UTF-8");
            translating = true;
            chosenLanguage = language;
            return;
        }
    }
}

const char* CliText(const char* text) { return translating ? dgettext(kDomain, text) : text; }

std::string CliLanguage() {
    // A page's language is the language alone ("de"), not its country.
    const size_t cut = chosenLanguage.find_first_of("_.@");
    return cut == std::string::npos ? chosenLanguage : chosenLanguage.substr(0, cut);
}
