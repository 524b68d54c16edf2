/*
 * Builds scenes apart from the live one and swaps them in whole. A load leaves its result in
 * pending_, a single slot where a later load replaces an earlier one, and applyPendingChange hands
 * it to activate. Background loads advance in stepLoads and end in the same slot. The persistent
 * scene is filled from both sides: by dontDestroyOnLoad and by objects a loaded scene lists in
 * keepOnLoad_.
 */
#include "platform/core/SceneManager.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/media/ResourceStore.hpp"

namespace lirabelle {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine), active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    active_->live_ = true;
    persistent_->live_ = true;
}

SceneManager::~SceneManager() {
    // Every object is torn down with its onDestroy while the engine is still whole.
    engine_.holdDestroys();
    for (Scene* s : {active_.get(), persistent_.get()}) {
        for (GameObject* o : s->topLevel()) engine_.destroy(*o);
    }
    engine_.releaseDestroys();
    engine_.flushDestroyed();
}

std::string SceneManager::filePath(const std::string& name) const {
    if (!folder_.empty()) return folder_ + "/" + name + ".xml";
    return engine_.resources().filePath("Data/scenes/" + name, ".xml");
}

// The old objects are destroyed and flushed while active_ still holds their scene; only then does
// the new one take its place.
void SceneManager::activate(std::unique_ptr<Scene> scene) {
    engine_.holdDestroys();
    for (GameObject* o : active_->topLevel()) engine_.destroy(*o);
    engine_.releaseDestroys();
    engine_.flushDestroyed();
    active_ = std::move(scene);
    std::vector<GameObject*> keep;
    keep.swap(active_->keepOnLoad_);
    // Kept objects leave the new scene before anything wakes, so they wake under the persistent
    // root and the awakeTree of the active root no longer reaches them.
    for (GameObject* o : keep) o->setParent(&persistent_->root());
    active_->live_ = true;
    for (GameObject* o : keep) engine_.awakeTree(*o);
    engine_.awakeTree(active_->root());
}

bool SceneManager::load(const std::string& name) {
    std::string error;
    std::unique_ptr<Scene> scene = SceneLoader::loadFile(name, filePath(name), engine_, error);
    if (!scene) {
        Log::error("scene \"" + name + "\" not loaded: " + error);
        return false;
    }
    pending_ = std::move(scene);
    // Within a frame the caller may belong to the scene about to be destroyed, so the swap waits.
    // True therefore means built, not yet active.
    if (!engine_.inFrame()) applyPendingChange();
    return true;
}

bool SceneManager::loadFromText(const std::string& name, const std::string& xml, const std::string& fileLabel) {
    std::string error;
    std::unique_ptr<Scene> scene = SceneLoader::loadText(name, xml, fileLabel, engine_, error);
    if (!scene) {
        Log::error("scene \"" + name + "\" not loaded: " + error);
        return false;
    }
    pending_ = std::move(scene);
    if (!engine_.inFrame()) applyPendingChange();
    return true;
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(const std::string& name) {
    auto load = std::shared_ptr<SceneLoad>(new SceneLoad());
    load->name_ = name;
    // begin has no error argument, so a failed load first shows when stepLoads runs.
    load->work_ = SceneLoader::begin(name, filePath(name), engine_);
    loads_.push_back(load);
    return load;
}

Scene& SceneManager::replaceWithEmpty(const std::string& name) {
    // Swaps at once, even within a frame, and leaves pending_ alone.
    activate(std::make_unique<Scene>(name));
    return *active_;
}

void SceneManager::dontDestroyOnLoad(GameObject& obj) {
    GameObject* top = &obj;
    while (top->parent()) top = top->parent();
    if (top->scene() == persistent_.get()) return;
    top->setParent(&persistent_->root());
}

void SceneManager::stepLoads() {
    for (auto it = loads_.begin(); it != loads_.end();) {
        SceneLoad& l = **it;
        if (!l.failed_ && l.progress_ < 0.9f) {
            std::string error;
            float p = SceneLoader::step(l.work_, objectsPerFrame_, error);
            if (p < 0.0f) {
                Log::error("scene \"" + l.name_ + "\" not loaded: " + error);
                l.failed_ = true;
                l.done_ = true;
            } else {
                // Building fills only the first 0.9: half the objects give 0.45, all of them 0.9,
                // where the load stays until allowActivation_ is set.
                l.progress_ = 0.9f * p;
            }
        }
        if (!l.failed_ && l.progress_ >= 0.9f && l.allowActivation_) {
            pending_ = SceneLoader::finish(l.work_);
            l.progress_ = 1.0f;
            l.done_ = true;
        }
        if (l.done_) {
            l.work_.reset();
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneManager::applyPendingChange() {
    // The move empties pending_ before activate runs, so a scene requested by a waking object is
    // stored afresh.
    if (pending_) activate(std::move(pending_));
}

}  // namespace lirabelle
