// Draws the live scenes through the Compositor: walks the active scene, then the
// persistent one, in drawing order and makes one draw command per visible picture and
// label (in the game's skin where a control sets no picture of its own), clipped to
// scroll-view viewports, each figure composed as one cached group. The game's entry makes
// one and hands it to the Application, which calls render() once per drawn frame.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/base/Matrix2D.hpp"
#include "platform/core/RectTransform.hpp"
#include "platform/render/Compositor.hpp"
#include "platform/render/FrameRenderer.hpp"
#include "platform/ui/ControlSkin.hpp"

namespace lirabelle {

class Component;
class Dropdown;
class Engine;
class FigureGroup;
class GameObject;
class Label;
class Picture;
class ResourceStore;
class ScrollView;
class Selectable;
class TextField;
class TextRenderer;

class SceneRenderer : public FrameRenderer {
public:
    SceneRenderer();
    ~SceneRenderer() override;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Brings target up to date with the scenes of the current engine; only what changed
    // since the last call is repainted and copied.
    void render(Texture& target, const CanvasScaler& scaler) override;
    const std::vector<ClipRect>* damage() const override { return &damage_; }

    // The draw list of the current engine's scenes for this screen, without drawing.
    DrawList buildList(const CanvasScaler& scaler);
    // The draw list of one object and what it holds, alone, as it would be drawn on
    // screen but at `pixelsPerUnit` device pixels to one of its own units: its origin at
    // the device point (0, 0), y down. Its own turn, mirror and scale are kept, its place
    // among its parents is not; it is drawn whether or not its parents are shown, and
    // nothing else of the scenes is. For a picture of one figure (a character's avatar).
    DrawList buildObjectList(GameObject& object, double pixelsPerUnit);
    // The draw list of one object and what it holds, alone, in this screen's device
    // pixels as buildList would draw it if its parent stood at `parentToScene` in the
    // scene: for a picture of part of the screen with an object put where it is not.
    DrawList buildObjectListAt(GameObject& object, const Matrix2D& parentToScene, const CanvasScaler& scaler);

    // Uses this skin instead of the one the store's Data/skin.xml describes.
    void setSkin(ControlSkin skin);
    const ControlSkin& skin() const { return skin_; }
    // Fonts from these folders instead of the store's Fonts/.
    void setFontFolders(std::vector<std::string> folders);

    // Null before the first render.
    const Compositor* compositor() const { return compositor_.get(); }

    // Work done by the last buildList, for tests and benchmarks.
    struct Stats {
        int figuresBuilt = 0;   // figures whose layer list was made afresh
        int figuresReused = 0;  // figures whose layers had not changed: last frame's list kept
    };
    const Stats& lastStats() const { return stats_; }
    // Off, every figure's layer list is made afresh each frame: the reference that the
    // kept lists are checked and measured against. On by default.
    void setFigureCache(bool on);

    // The id of the command slot of an object (picture, label, caret...).
    enum Slot { kPicture = 0, kLabel = 1, kSelection = 2, kCaret = 3, kFigure = 4 };
    static uint64_t commandId(const GameObject& obj, int slot);

private:
    struct Walk {
        Affine2D sceneToList;  // scene units to the list's space (device pixels, or a figure's)
        std::optional<ClipRect> clip;
        Color fade = Color::white();  // multiplied into everything below a disabled control
        bool controlText = false;     // labels wear the skin's text colour
        const GameObject* placeholder = nullptr;
        bool inFigure = false;
    };
    struct Deferred {
        GameObject* object;
        Matrix2D parentToScene;
        Walk walk;
    };

    // What a figure's layer list is made from.
    struct FigureEntry {
        std::vector<uint32_t> inputs;
        std::shared_ptr<const DrawList> layers;
        uint64_t seen = 0;
    };

    // What a component is, as bits: learnt once per type with casts, then known by the
    // type's address (a cast walks the type's bases and compares their names each time).
    enum Kind : uint8_t {
        kIsPicture = 1, kIsLabel = 2, kIsScrollView = 4, kIsSelectable = 8,
        kIsTextField = 16, kIsDropdown = 32, kIsFigureGroup = 64,
    };
    uint8_t kindOf(const Component& c) const;
    // The first component of each kind on an object, as getComponent would find it.
    struct Parts {
        const ScrollView* view = nullptr;
        const Selectable* selectable = nullptr;
        const TextField* field = nullptr;
        const Dropdown* dropdown = nullptr;
        const FigureGroup* group = nullptr;
        const Picture* picture = nullptr;
        uint8_t kinds = 0;  // every kind present
    };
    Parts partsOf(const GameObject& o) const;
    const ScrollView* scrollViewOf(const GameObject& o) const;

    void prepare();
    // The per-list state for a list at this scale, and the walk it starts from.
    Walk startList(Engine& engine, double scale, double deviceHeight);
    // The deferred drop-down lists, then the kept figure lists not drawn this time go.
    void finishList(DrawList& list);
    bool figureInputs(const GameObject& o, bool top, std::vector<uint32_t>& out) const;
    void visit(GameObject& o, const Matrix2D& parentToScene, Walk w, DrawList& out, bool deferredPass);
    void visitFigure(GameObject& o, const Matrix2D& parentToScene, const Walk& w, DrawList& out);
    void drawPicture(const GameObject& o, const Picture& p, const Matrix2D& toScene, const Walk& w, DrawList& out);
    void drawBar(const GameObject& o, Rect r, Color colour, const Matrix2D& toScene, const Walk& w, DrawList& out);
    void drawLabel(const GameObject& o, const Label& l, const Matrix2D& toScene, const Walk& w, DrawList& out);
    void drawEditing(const TextField& field, bool caret, const Walk& w, DrawList& out);
    double pixelsPerUnit(const Matrix2D& toScene) const;

    std::unique_ptr<Compositor> compositor_;
    std::unique_ptr<TextRenderer> text_;
    std::vector<std::string> fontFolders_;
    bool fontFoldersSet_ = false;
    ControlSkin skin_;
    bool skinSet_ = false;
    const ResourceStore* skinStore_ = nullptr;
    std::string skinRoot_;
    std::vector<ClipRect> damage_;
    const Texture* lastTarget_ = nullptr;

    // Per list being built.
    double scale_ = 1.0;
    double deviceHeight_ = 0.0;
    double time_ = 0.0;
    std::unordered_set<const GameObject*> openLists_;
    std::vector<Deferred> deferred_;

    bool figureCache_ = true;
    std::unordered_map<const GameObject*, FigureEntry> figures_;
    std::vector<uint32_t> inputs_;
    mutable std::vector<std::pair<const std::type_info*, uint8_t>> kinds_;
    uint64_t serial_ = 0;
    Stats stats_;
};

}  // namespace lirabelle
