/*
 * Carries out one command line against a preference store and turns the outcome into an exit
 * status. run reads options, then the command and its arguments, and checks names, counts and
 * numbers before it touches the disk, so a usage error leaves the store unopened. Only then does
 * it settle the folder, answer early when a reading or deleting command finds no store file, and
 * open the store for the one command. Results go to out and complaints to err, with stored keys
 * and listed values escaped so that each stays on one line.
 */
#include "platform/services/PreferenceTool.hpp"

#include "platform/services/PreferenceStore.hpp"

#include <charconv>
#include <cmath>
#include <ostream>

namespace lirabelle {
namespace {

// Without a precision, to_chars writes the shortest digits that read back as the same double, so
// 0.1 prints as 0.1, whatever the locale. It adds no terminating zero, hence the string is built
// from the two pointers.
std::string formatDouble(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string formatValue(const PreferenceStore::Value& value) {
    if (auto i = std::get_if<std::int64_t>(&value)) return std::to_string(*i);
    if (auto d = std::get_if<double>(&value)) return formatDouble(*d);
    return std::get<std::string>(value);
}

// True only when the entire text is one number that fits T: "12x" stops at the x, empty text has
// no digits, and an integer past the 64-bit range reports an error code. from_chars rejects a
// leading plus sign, so it is stepped over first.
template <class T>
bool parseWhole(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    auto r = std::from_chars(first, last, out);
    return r.ec == std::errc() && r.ptr == last && first != last;
}

// Returns the status as well as printing, so that run can report and leave in one statement.
int badUsage(std::ostream& err, const std::string& why) {
    err << "lirabelle-prefs: " << why << "; usage: " << PreferenceTool::usage() << "\n";
    return PreferenceTool::BadUsage;
}

}  // namespace

const char* PreferenceTool::usage() {
    return "lirabelle-prefs [--data-dir DIR] list | get KEY | set-int KEY N | set-float KEY X | "
           "set-text KEY TEXT | delete KEY";
}

// The backslash is doubled too, which keeps the result unambiguous: a real line break becomes \n,
// while a stored backslash followed by n becomes \\n.
std::string PreferenceTool::escapeLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    return out;
}

int PreferenceTool::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::filesystem::path dataDir;
    bool dirGiven = false;
    std::size_t i = 0;
    // Options come before the command; after it every argument is taken as it stands,
    // so keys and texts may begin with "--".
    while (i < args.size() && args[i].rfind("--", 0) == 0) {
        const std::string& a = args[i];
        if (a == "--help") {
            out << usage() << "\n";
            return Ok;
        }
        // The two-argument form moves i by 2, the form with an equals sign by 1. With "--data-dir
        // saves get volume", i ends at 2, the command is get and rest holds only volume. A
        // repeated option replaces the earlier folder.
        if (a == "--data-dir") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return badUsage(err, "--data-dir needs a folder");
            dataDir = args[i + 1];
            i += 2;
        } else if (a.rfind("--data-dir=", 0) == 0 && a.size() > 11) {
            // The prefix is 11 characters long; with nothing after it the argument falls through
            // to the unknown option message.
            dataDir = a.substr(11);
            i += 1;
        } else {
            return badUsage(err, "unknown option " + a);
        }
        dirGiven = true;
    }
    if (i >= args.size()) return badUsage(err, "no command");
    const std::string command = args[i];
    std::vector<std::string> rest(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());

    struct Shape {
        const char* name;
        std::size_t arity;
    };
    // arity counts the arguments after the command. The check below is what makes rest[0] and
    // rest[1] valid to read later on.
    static constexpr Shape shapes[] = {{"list", 0},      {"get", 1},      {"set-int", 2},
                                       {"set-float", 2}, {"set-text", 2}, {"delete", 1}};
    const Shape* shape = nullptr;
    for (const Shape& s : shapes) {
        if (command == s.name) shape = &s;
    }
    if (shape == nullptr) return badUsage(err, "unknown command " + command);
    if (rest.size() != shape->arity) return badUsage(err, "wrong number of arguments for " + command);

    std::int64_t intValue = 0;
    double floatValue = 0;
    if (command == "set-int" && !parseWhole(rest[1], intValue)) {
        return badUsage(err, "not an integer: " + rest[1]);
    }
    if (command == "set-float" && !parseWhole(rest[1], floatValue)) {
        return badUsage(err, "not a number: " + rest[1]);
    }

    if (!dirGiven) {
        dataDir = PreferenceStore::defaultDataDir();
        if (dataDir.empty()) return badUsage(err, "no --data-dir and neither XDG_DATA_HOME nor HOME is set");
    }

    // The set commands are left out here, so they go on to open the store even when its file does
    // not exist.
    const bool soloLee = command == "list" || command == "get" || command == "delete";
    if (soloLee && !std::filesystem::exists(dataDir / PreferenceStore::kFileName)) {
        // Nothing stored yet: answer without creating a store (or a mistyped folder).
        if (command == "list") return Ok;
        err << "lirabelle-prefs: no key \"" << escapeLine(rest[0]) << "\" (there is no store in " << dataDir.string()
            << ")\n";
        return KeyMissing;
    }

    try {
        // The inspector never moves a damaged file: it reports it and leaves it for repair.
        PreferenceStore store(dataDir, PreferenceStore::OnCorrupt::Fail);
        if (command == "list") {
            for (const auto& e : store.Entries()) {
                out << escapeLine(e.key) << '\t' << PreferenceStore::kindName(e.kind) << '\t'
                    << escapeLine(formatValue(e.value)) << '\n';
            }
            return Ok;
        }
        const std::string& key = rest[0];
        if (command == "get" || command == "delete") {
            if (!store.HasKey(key)) {
                err << "lirabelle-prefs: no key \"" << escapeLine(key) << "\"\n";
                return KeyMissing;
            }
            if (command == "get") {
                // A single value is printed raw, unlike in the list, so a text with line breaks
                // comes out as it was stored.
                out << formatValue(store.GetValue(key)) << '\n';
            } else {
                store.DeleteKey(key);
            }
            return Ok;
        }
        // The command names are distinct, so exactly one of these three runs, using the number
        // parsed before the store was opened.
        if (command == "set-int") store.SetInt(key, intValue);
        if (command == "set-float") store.SetFloat(key, floatValue);
        if (command == "set-text") store.SetText(key, rest[1]);
        return Ok;
    } catch (const PreferenceError& e) {
        err << "lirabelle-prefs: " << escapeLine(e.what()) << "\n";
        return StoreFailed;
    }
}

}  // namespace lirabelle
