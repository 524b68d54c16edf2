/*
 * Turns the rules text into a MonkeyRules and matches logged lines against its allowed patterns.
 * Loading reads the whole file and passes the text on with the file's folder; parsing then fills a
 * local object line by line. The caller gets that object only when every rule was accepted and at
 * least one home group was named. The first bad line ends the parsing with its number and reason
 * in error.
 */
#include "platform/autopilot/MonkeyRules.hpp"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lirabelle {

std::optional<MonkeyRules> MonkeyRules::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the monkey's rules " + path;
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // The folder lets relative pictures resolve beside the rules file; for a path without a folder
    // it is empty and they are kept as written.
    return parse(ss.str(), std::filesystem::path(path).parent_path().string(), error);
}

std::optional<MonkeyRules> MonkeyRules::parse(const std::string& text, const std::string& folder, std::string& error) {
    MonkeyRules rules;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // The file is opened as binary, so a CRLF ending leaves a '\r' that would otherwise become
        // part of the value.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const auto b = raw.find_first_not_of(" \t");
        if (b == std::string::npos || raw[b] == '#') continue;
        const std::string s = raw.substr(b);
        // Only the first space separates, so "text  hi" keeps the value " hi" with its blank,
        // while a tab after the word leaves no value and is refused.
        const auto space = s.find(' ');
        const std::string word = s.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : s.substr(space + 1);
        auto bad = [&](const std::string& why) {
            error = "rules line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        if (rest.empty()) return bad("'" + word + "' needs a value");
        if (word == "home") {
            std::vector<NameRef> group;
            std::istringstream names(rest);
            for (std::string n; names >> n;) {
                auto name = AutopilotScript::parseName(n);
                if (!name || name->hidden) return bad("bad object name '" + n + "'");
                group.push_back(*name);
            }
            if (group.empty()) return bad("'home' needs a name");
            rules.home.push_back(std::move(group));
        } else if (word == "back" || word == "away") {
            auto name = AutopilotScript::parseName(rest);
            if (!name || name->hidden) return bad("bad object name '" + rest + "'");
            (word == "back" ? rules.back : rules.away).push_back(*name);
        } else if (word == "drag-tag") {
            rules.dragTags.push_back(rest);
        } else if (word == "allow") {
            try {
                rules.allowed.push_back({rest, std::regex(rest, std::regex::ECMAScript)});
            } catch (const std::regex_error& e) {
                return bad("'" + rest + "' is no regular expression: " + e.what());
            }
        } else if (word == "pick") {
            if (rest == "cancel") {
                rules.picks.push_back(rest);
            } else {
                std::filesystem::path p(rest);
                // With the rules in "runs/m.txt", "pick a.png" becomes "runs/a.png".
                if (p.is_relative() && !folder.empty()) p = std::filesystem::path(folder) / p;
                rules.picks.push_back(p.string());
            }
        } else if (word == "text") {
            rules.texts.push_back(rest);
        } else if (word == "burst") {
            int n = 0;
            auto r = std::from_chars(rest.data(), rest.data() + rest.size(), n);
            // The number must fill the whole value: "25x" stops early at the 'x', and an
            // overflowing count sets ec.
            if (r.ec != std::errc{} || r.ptr != rest.data() + rest.size() || n < 1) return bad("'burst' needs a count of at least 1");
            rules.burst = n;
        } else {
            return bad("unknown rule '" + word + "'");
        }
    }
    if (rules.home.empty()) {
        error = "the monkey's rules name no home object";
        return std::nullopt;
    }
    return rules;
}

const MonkeyRules::Allowed* MonkeyRules::allows(const std::string& line) const {
    for (const Allowed& a : allowed) {
        // A match anywhere in the line is enough, and the earliest rule in the file wins. The
        // pointer leads into allowed, so it holds only while that vector is unchanged.
        if (std::regex_search(line, a.regex)) return &a;
    }
    return nullptr;
}

}  // namespace lirabelle
