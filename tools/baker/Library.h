#pragma once

#include "baker/Fragment.h"
#include "baker/Lettering.h"
#include "baker/Script.h"

#include <pugixml.hpp>

#include <set>

namespace baker {

/// The art folder. It turns drawings and frames into definitions in plain SVG, each once, as they are asked for.
///
/// The functions that take a `user` note the definition among that fragment's needs and give its id.
class Library {
public:
    explicit Library(std::filesystem::path folder);

    const Script& script() const { return _script; }
    const Palette& palette() const { return _script.palette; }
    /// No name: the first font.
    const Lettering& font(const std::string& name);

    /// A picture by any of its spellings, as seen from the drawing file `home`. A playing clip shows frame `time`.
    std::string picture(const std::string& name, const std::string& home, Fragment& user, double time = 0);
    std::string blend(const std::string& from, const std::string& to, double share, const std::string& home,
                      Fragment& user);
    /// Defines `id` by calling `write`, unless that has been done.
    std::string define(const std::string& id, Fragment& user, const std::function<void(Fragment&)>& write);

    Fragment frame(const Clip& clip, int index);

private:
    struct File {
        pugi::xml_document document;
        std::map<std::string, pugi::xml_node> drawings;
    };
    struct Drawing {
        std::string file, id;
        pugi::xml_node node;

        std::string key() const;
    };

    const File* file(const std::string& name);
    Drawing find(const std::string& name, const std::string& home);
    std::string clipFrame(const std::string& name, Fragment& user, double time);

    std::filesystem::path _folder;
    Script _script;
    std::map<std::string, File> _files;
    std::map<std::string, Lettering> _fonts;
    std::map<std::string, Fragment> _definitions;
    std::set<std::string> _unfinished;
};

} // namespace baker
