// The state of one run beside its scenes: the colliders its physics sees, the screen its
// canvases follow, the drawn screen captures read, the input and event system fed to it,
// the system services installed into it, and slots where the layers above keep their
// per-run objects. Owned by the Engine (one each, gone with it); reached through
// Engine::current().context() by the static accessors (Input::current(), Canvas::screen()...).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/base/CanvasScaler.hpp"

namespace lirabelle {

class BoxCollider2D;
class EventSystem;
class GameServices;
class Input;
class Texture;

class EngineContext {
public:
    EngineContext() = default;
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    // The enabled colliders of this engine's objects, in the order they were enabled.
    std::vector<BoxCollider2D*>& colliders() { return colliders_; }
    const std::vector<BoxCollider2D*>& colliders() const { return colliders_; }
    // Counts the colliders joining and leaving that list, so that the physics step knows
    // whether the list it started from still holds.
    long& colliderChanges() { return colliderChanges_; }

    // The screen every canvas of this engine follows; set by the Application (tests set
    // their own) before scenes load.
    const CanvasScaler& screen() const { return screen_; }
    void setScreen(const CanvasScaler& scaler) { screen_ = scaler; }

    // The screen as drawn for this frame, or null; an empty source removes it.
    using ScreenSource = std::function<const Texture*()>;
    void setScreenSource(ScreenSource source) { screenSource_ = std::move(source); }
    const Texture* drawnScreen() const { return screenSource_ ? screenSource_() : nullptr; }

    // The input and event system made for this engine (they attach themselves when made
    // while it runs, and leave when they go); null when there is none.
    Input* input() const { return input_; }
    void setInput(Input* input) { input_ = input; }
    // The event system made last for this engine; the earlier ones still alive are kept
    // (eventSystems) so that every one of them hears of a component that goes.
    EventSystem* events() const { return events_.empty() ? nullptr : events_.back(); }
    const std::vector<EventSystem*>& eventSystems() const { return events_; }
    void addEvents(EventSystem& events) { events_.push_back(&events); }

    // The services installed by the program entry or a test; they outlive no engine's
    // reference to them (see forget).
    GameServices* services() const { return services_; }
    void setServices(GameServices* services) { services_ = services; }

    // A per-run object of a layer above the engine, made on first use and destroyed with
    // the engine (after its scenes). T needs a default constructor.
    template <class T>
    T& slot() {
        std::shared_ptr<void>& p = slots_[std::type_index(typeid(T))];
        if (!p) p = std::make_shared<T>();
        return *static_cast<T*>(p.get());
    }
    // The slot when it was made, else null.
    template <class T>
    T* findSlot() const {
        auto it = slots_.find(std::type_index(typeid(T)));
        return it == slots_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // The walks over the whole scene by name or tag this run (GameObject::find and the
    // tag searches): counted so that tests can hold code that runs per object or per
    // part of a figure to the look-ups it may make.
    std::size_t sceneSearches() const { return sceneSearches_; }
    void countSceneSearch() { ++sceneSearches_; }

    // Called by an input, event system or services that goes: no live engine keeps
    // pointing at it.
    static void forget(const Input* input);
    static void forget(const EventSystem* events);
    static void forget(const GameServices* services);

private:
    std::vector<BoxCollider2D*> colliders_;
    long colliderChanges_ = 0;
    CanvasScaler screen_;
    ScreenSource screenSource_;
    Input* input_ = nullptr;
    std::vector<EventSystem*> events_;
    GameServices* services_ = nullptr;
    std::map<std::type_index, std::shared_ptr<void>> slots_;
    std::size_t sceneSearches_ = 0;
};

}  // namespace lirabelle
