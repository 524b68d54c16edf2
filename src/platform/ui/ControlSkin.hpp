// The game's look for the UI controls: which skin picture each kind of control wears when
// its scene sets none, and the colours and sizes of carets, selections, scrollbars and
// control text, read from the look file (Data/skin.xml) and the skin sheet of the resource
// store. Owned by the SceneRenderer, which asks it what a picture stands for and how to draw it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/base/Color.hpp"
#include "platform/media/Sprite.hpp"

namespace lirabelle {

class GameObject;
class Picture;
class ResourceStore;

class ControlSkin {
public:
    // What a picture without a sprite of its own stands for.
    enum class Role {
        None,
        Button,
        ButtonPressed,
        Panel,
        Dialog,
        Item,
        ItemSelected,
        Field,
        SliderBackground,
        SliderFill,
        SliderHandle,
        SwitchOff,
        SwitchOn,
        CheckOff,
        CheckOn,
        ScrollbarTrack,   // drawn as a thin rounded bar, no picture
        ScrollbarHandle,  // the same
        ToggleMark,       // a toggle's on-graphic: the toggle's own picture shows the state
        Count
    };

    struct Look {
        Color text;
        Color placeholder;
        Color disabled;
        Color caret;
        Color selection;
        Color scrollbarTrack;
        Color scrollbarHandle;
        float caretWidth = 0.0f;
        float scrollbarThickness = 0.0f;
        float switchAspect = 0.0f;
    };

    // A skin with no pictures and a neutral look: controls draw only what their scenes set.
    ControlSkin();

    // Reads the look file and loads the sheet's pictures from the store. On a missing or
    // broken file, key or picture: nullopt, and `error` names the file and what is missing.
    static std::optional<ControlSkin> load(const std::string& lookFile, ResourceStore& store, std::string& error);
    static std::optional<ControlSkin> parse(const std::string& xml, const std::string& fileLabel, ResourceStore& store,
                                            std::string& error);

    SpritePtr sprite(Role role) const { return sprites_[static_cast<std::size_t>(role)]; }
    void setSprite(Role role, SpritePtr s) { sprites_[static_cast<std::size_t>(role)] = std::move(s); }
    const Look& look() const { return look_; }
    Look& look() { return look_; }

    // The role of the picture on `object`, from the controls on it and on its parents
    // (a slider's fill and handle, a scrollbar's handle, a drop-down's list and entries).
    Role roleOf(const GameObject& object) const;
    // Whether the role wears a skin picture (not the scrollbar bars nor a toggle's mark).
    static bool hasPicture(Role role);
    static const char* roleName(Role role);

private:
    std::array<SpritePtr, static_cast<std::size_t>(Role::Count)> sprites_;
    Look look_;
};

}  // namespace lirabelle
