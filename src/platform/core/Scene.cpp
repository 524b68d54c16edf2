/*
 * Creates a scene's root from name_, which must be declared before root_.
 */
#include "platform/core/Scene.hpp"

namespace lirabelle {

Scene::Scene(std::string name) : name_(std::move(name)), root_(new GameObject(name_)) {
    root_->isSceneRoot_ = true;
    root_->scene_ = this;
}

Scene::~Scene() = default;

}  // namespace lirabelle
