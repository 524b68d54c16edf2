// Reads a scene file (Data/scenes/NAME.xml, see docs/scene-format.md) into a Scene that
// is not live yet: objects, transforms, components with their fields, then the press
// connections. Every name and reference is checked; the first fault fails the load with
// an error naming the file, the object path and the field. Used by SceneManager.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Scene.hpp"

namespace lirabelle {

class Engine;

class SceneLoader {
public:
    static std::unique_ptr<Scene> loadFile(const std::string& name, const std::string& path, Engine& engine, std::string& error);
    static std::unique_ptr<Scene> loadText(const std::string& name, const std::string& xml, const std::string& fileLabel,
                                           Engine& engine, std::string& error);

    // Loading over frames: begin() opens the file; each step() builds up to `objects`
    // objects and returns the fraction done (1 when complete) or -1 on failure (error set);
    // finish() hands over the built scene.
    static std::shared_ptr<void> begin(const std::string& name, const std::string& path, Engine& engine);
    static float step(std::shared_ptr<void>& work, int objects, std::string& error);
    static std::unique_ptr<Scene> finish(std::shared_ptr<void>& work);

private:
    static std::unique_ptr<Scene> completar(std::shared_ptr<void> work, std::string& error);
};

}  // namespace lirabelle
