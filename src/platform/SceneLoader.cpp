/*
 * Answers every load request with a failure. The two whole-scene calls return null and name the
 * path or label in error; on the stepwise route begin and finish return null, while step reports
 * -1 with a message.
 */
#include "platform/SceneLoader.hpp"

namespace lirabelle {

std::unique_ptr<Scene> SceneLoader::loadFile(const std::string& name, const std::string& path, Engine&, std::string& error) {
    error = "scene files are not read yet: " + path;
    return nullptr;
}
std::unique_ptr<Scene> SceneLoader::loadText(const std::string&, const std::string&, const std::string& label, Engine&, std::string& error) {
    error = "scene files are not read yet: " + label;
    return nullptr;
}
std::shared_ptr<void> SceneLoader::begin(const std::string&, const std::string&, Engine&) { return nullptr; }
float SceneLoader::step(std::shared_ptr<void>&, int, std::string& error) { error = "not yet"; return -1.0f; }
std::unique_ptr<Scene> SceneLoader::finish(std::shared_ptr<void>&) { return nullptr; }

}  // namespace lirabelle
