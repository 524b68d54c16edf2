/*
 * Turns the scene's object tree into a draw list, has the compositor paint it and copies the
 * changed rectangles into the target. Each list is built by prepare(), startList(), visit() and
 * finishList() in that order: startList() resets the state the walk shares, and finishList() draws
 * postponed drop-down lists and drops unused figure lists. visit() goes down the tree with a Walk
 * passed by value, so a clip or fade set for one object reaches its subtree and not its siblings.
 * A figure becomes a single group command, and its layer list is reused while its recorded inputs
 * stay the same.
 */
#include "platform/render/SceneRenderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <typeinfo>

#include "platform/base/CanvasScaler.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/render/TextRenderer.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/FigureGroup.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/TextField.hpp"

namespace lirabelle {
namespace {

using Role = ControlSkin::Role;

Affine2D affineOf(const Matrix2D& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }

Color times(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }

// Comparing bits instead of values makes the figure cache exact: 0.0 and -0.0 count as different,
// and a NaN with unchanged bits counts as the same.
uint32_t bitsOf(float v) {
    uint32_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}
// Inputs are kept as 32-bit words; an address takes two.
void pushWords(std::vector<uint32_t>& out, const void* p) {
    const auto v = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
    out.push_back(static_cast<uint32_t>(v));
    out.push_back(static_cast<uint32_t>(v >> 32));
}
void pushWords(std::vector<uint32_t>& out, double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    out.push_back(static_cast<uint32_t>(b));
    out.push_back(static_cast<uint32_t>(b >> 32));
}

// The device box of a rectangle of scene units, its edges on the nearest pixel lines.
ClipRect deviceBox(const Affine2D& sceneToDevice, Rect r) {
    // All four corners are mapped because a turned or mirrored transform can put any of them at an
    // extreme; for a turned rectangle the result is the upright box around it. Edges are rounded,
    // not sizes: 10.4 to 20.6 becomes x = 10, w = 11, and two rectangles that share an edge still
    // share it afterwards.
    double xs[4], ys[4];
    sceneToDevice.apply(r.x, r.y, xs[0], ys[0]);
    sceneToDevice.apply(r.x + r.w, r.y, xs[1], ys[1]);
    sceneToDevice.apply(r.x, r.y + r.h, xs[2], ys[2]);
    sceneToDevice.apply(r.x + r.w, r.y + r.h, xs[3], ys[3]);
    const int x0 = static_cast<int>(std::lround(*std::min_element(xs, xs + 4)));
    const int x1 = static_cast<int>(std::lround(*std::max_element(xs, xs + 4)));
    const int y0 = static_cast<int>(std::lround(*std::min_element(ys, ys + 4)));
    const int y1 = static_cast<int>(std::lround(*std::max_element(ys, ys + 4)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Boxes that don't meet give a width or height of 0, not a negative one. Such an empty clip still
// hides everything, unlike an absent clip, which hides nothing.
ClipRect intersect(const ClipRect& a, const ClipRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Quad (0, 0)-(w, h), y down, onto the rectangle r of local units.
Affine2D quadOnto(Rect r, double quadW, double quadH) {
    // The scale acts first and turns y over, then the shift puts quad corner (0, 0) at the
    // rectangle's top left, (r.x, r.y + r.h); (w, h) lands at its bottom right. Both quad sizes
    // must be non-zero because they are divisors.
    return Affine2D::translate(r.x, r.y + r.h) * Affine2D::scale(r.w / quadW, -r.h / quadH);
}

HAlign hAlignOf(Label::HAlign a) {
    switch (a) {
        case Label::HAlign::Center: return HAlign::Center;
        case Label::HAlign::Right: return HAlign::Right;
        default: return HAlign::Left;
    }
}

VAlign vAlignOf(Label::VAlign a) {
    switch (a) {
        case Label::VAlign::Middle: return VAlign::Middle;
        case Label::VAlign::Lower: return VAlign::Bottom;
        default: return VAlign::Top;
    }
}

// The label's text style at `m` device pixels per unit of its own rectangle.
TextStyle styleOf(const Label& l, const std::string& text, Rect r, double m) {
    // Sizes are turned into whole device pixels, never below 1, and maxSize is kept at or above
    // minSize so the best-fit range is not inverted. The box is rounded up, so 100.2 pixels become
    // 101 and a line that just fits is not wrapped for want of a fraction.
    TextStyle st;
    st.text = text;
    st.size = std::max(1, static_cast<int>(std::lround(l.fontSize * m)));
    st.bestFit = l.bestFit;
    st.minSize = std::max(1, static_cast<int>(std::lround(l.minFontSize * m)));
    st.maxSize = std::max(st.minSize, static_cast<int>(std::lround(l.maxFontSize * m)));
    st.boxWidth = std::max(1, static_cast<int>(std::ceil(r.w * m)));
    st.boxHeight = std::max(1, static_cast<int>(std::ceil(r.h * m)));
    st.hAlign = hAlignOf(l.horizontalAlignment());
    st.vAlign = vAlignOf(l.verticalAlignment());
    st.wrap = true;
    st.lineSpacing = l.lineSpacing;
    return st;
}

}  // namespace

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

// The id follows from the object's address, so it stays the same from frame to frame while the
// object lives, and the slot tells its picture, label, caret and other items apart. An object at
// 0x1000 with slot 2 gets 0x8002. Slots must stay below 8: the mask would turn 8 into 0 and make
// two items share an id.
uint64_t SceneRenderer::commandId(const GameObject& obj, int slot) {
    // Objects are far more than 8 bytes apart, so the low bits are free for the slot.
    return (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&obj)) << 3) | static_cast<uint64_t>(slot & 7);
}

void SceneRenderer::setSkin(ControlSkin skin) {
    skin_ = std::move(skin);
    // While this is set, prepare() leaves the skin alone, whatever the engine's resource folder
    // is.
    skinSet_ = true;
}

void SceneRenderer::setFigureCache(bool on) {
    figureCache_ = on;
    // The kept lists go at once, along with their hold on the textures, so switching the cache on
    // again starts with nothing kept.
    if (!on) figures_.clear();
}

void SceneRenderer::setFontFolders(std::vector<std::string> folders) {
    fontFolders_ = std::move(folders);
    fontFoldersSet_ = true;
    // The folders are handed over only when a TextRenderer is made, so the old one is dropped and
    // the next prepare() makes another.
    text_.reset();
}

// Runs before every list and does real work only when something changed: it makes the text
// renderer if there is none, or if the resource root moved and no font folders were set by hand,
// and it loads the skin again for a new store or root. Without an engine the root is empty and the
// skin stays as it is.
void SceneRenderer::prepare() {
    Engine* engine = Engine::currentOrNull();
    const std::string root = engine ? engine->resources().root() : std::string();
    if (!text_ || (!fontFoldersSet_ && root != skinRoot_)) {
        std::vector<std::filesystem::path> folders;
        if (fontFoldersSet_) {
            folders.assign(fontFolders_.begin(), fontFolders_.end());
        } else if (!root.empty()) {
            folders.push_back(std::filesystem::path(root) / "Fonts");
        }
        text_ = std::make_unique<TextRenderer>(std::move(folders));
    }
    if (!skinSet_ && engine && (&engine->resources() != skinStore_ || root != skinRoot_)) {
        std::string error;
        auto loaded = ControlSkin::load(root + "/Data/skin.xml", engine->resources(), error);
        if (loaded) {
            skin_ = std::move(*loaded);
        } else {
            Log::error("SceneRenderer: " + error + "; controls are drawn without the skin");
            skin_ = ControlSkin();
        }
        // Recorded after a failed load too, so a missing skin file is logged once for each store
        // and root and not on every frame.
        skinStore_ = &engine->resources();
    }
    // Must stay last, since both tests above compare the new root with the one from the previous
    // call.
    skinRoot_ = root;
}

// The root of the determinant is the average scale of both axes: 2 by 8 gives 4, and with scale_
// at 1.5 the result is 6. The absolute value copes with mirrored matrices. The lower limit keeps
// the result above zero for an object scaled to nothing, because drawLabel() and drawEditing()
// divide by it.
double SceneRenderer::pixelsPerUnit(const Matrix2D& toScene) const {
    const double det = std::abs(static_cast<double>(toScene.determinant()));
    return std::clamp(scale_ * std::sqrt(det), 0.05, 64.0);
}

DrawList SceneRenderer::buildList(const CanvasScaler& scaler) {
    prepare();
    DrawList list;
    Engine* engine = Engine::currentOrNull();
    if (!engine) return list;
    const Walk w = startList(*engine, scaler.scaleFactor(), scaler.screenHeight());
    // Later commands lie in front, so objects of the persistent scene cover those of the active
    // one.
    for (Scene* scene : {&engine->scenes().active(), &engine->scenes().persistent()}) {
        for (GameObject* top : scene->topLevel()) visit(*top, Matrix2D::identity(), w, list, false);
    }
    finishList(list);
    return list;
}

// Clears what the last walk left, including raw object pointers in openLists_ and deferred_ that
// may no longer be valid. The new serial makes every kept figure look unused until visitFigure()
// stamps it, and finishList() erases those still unstamped. A list built for one object therefore
// also drops the kept lists of figures outside that object.
SceneRenderer::Walk SceneRenderer::startList(Engine& engine, double scale, double deviceHeight) {
    scale_ = scale;
    deviceHeight_ = deviceHeight;
    time_ = engine.clock().time();
    openLists_.clear();
    deferred_.clear();
    stats_ = {};
    ++serial_;
    Walk w;
    w.sceneToList = Affine2D::yUpToDevice(scale_, deviceHeight_);
    return w;
}

void SceneRenderer::finishList(DrawList& list) {
    // Open drop-down lists lie over everything else.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        const Deferred d = deferred_[i];
        // The final true makes visit() draw the object now. It is still in openLists_, so with
        // false it would be postponed again and this loop would not end.
        visit(*d.object, d.parentToScene, d.walk, list, true);
    }
    // The kept lists of figures that were not drawn this time go.
    for (auto it = figures_.begin(); it != figures_.end();) {
        it = it->second.seen == serial_ ? std::next(it) : figures_.erase(it);
    }
}

DrawList SceneRenderer::buildObjectList(GameObject& object, double pixelsPerUnit) {
    prepare();
    DrawList list;
    Engine* engine = Engine::currentOrNull();
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values.
    if (!engine || !(pixelsPerUnit > 0.0)) return list;
    const Walk w = startList(*engine, pixelsPerUnit, 0.0);
    const Matrix2D local = object.localMatrix();
    // The parent matrix cancels the object's own shift but not its turn or scale, so the object's
    // origin falls on the scene's origin wherever it stands.
    visit(object, Matrix2D::translation(-local.tx, -local.ty), w, list, false);
    finishList(list);
    return list;
}

DrawList SceneRenderer::buildObjectListAt(GameObject& object, const Matrix2D& parentToScene, const CanvasScaler& scaler) {
    prepare();
    DrawList list;
    Engine* engine = Engine::currentOrNull();
    if (!engine) return list;
    const Walk w = startList(*engine, scaler.scaleFactor(), scaler.screenHeight());
    // The given matrix stands in for the ancestors, whose active flags are not looked at; only the
    // object's own flag decides whether it is drawn.
    visit(object, parentToScene, w, list, false);
    finishList(list);
    return list;
}

// Finds the kind bits by the address of the component's type description, so the dynamic casts run
// once per type. Types with no bits are remembered too, which spares plain components the casts on
// later visits. One component may carry several bits.
uint8_t SceneRenderer::kindOf(const Component& c) const {
    const std::type_info* type = &typeid(c);
    for (const auto& [known, kind] : kinds_) {
        if (known == type) return kind;
    }
    // The kinds depend on the type alone. A type seen through a second copy of its
    // description (from another library) is learnt again under that address.
    uint8_t kind = 0;
    if (dynamic_cast<const Picture*>(&c)) kind |= kIsPicture;
    if (dynamic_cast<const Label*>(&c)) kind |= kIsLabel;
    if (dynamic_cast<const ScrollView*>(&c)) kind |= kIsScrollView;
    if (dynamic_cast<const Selectable*>(&c)) kind |= kIsSelectable;
    if (dynamic_cast<const TextField*>(&c)) kind |= kIsTextField;
    if (dynamic_cast<const Dropdown*>(&c)) kind |= kIsDropdown;
    if (dynamic_cast<const FigureGroup*>(&c)) kind |= kIsFigureGroup;
    kinds_.emplace_back(type, kind);
    return kind;
}

// Keeps the first component of each kind, while kinds gathers the bits of all of them. Labels get
// a bit but no pointer, and visit() uses that bit to decide whether a second pass over the
// components is needed. The static casts are valid because kindOf() sets a bit only after the
// matching dynamic cast succeeded.
SceneRenderer::Parts SceneRenderer::partsOf(const GameObject& o) const {
    Parts parts;
    for (const auto& k : o.components()) {
        const Component& c = *k;
        const uint8_t kind = kindOf(c);
        if (!kind) continue;
        parts.kinds |= kind;
        if ((kind & kIsPicture) && !parts.picture) parts.picture = static_cast<const Picture*>(&c);
        if ((kind & kIsScrollView) && !parts.view) parts.view = dynamic_cast<const ScrollView*>(&c);
        if ((kind & kIsSelectable) && !parts.selectable) parts.selectable = static_cast<const Selectable*>(&c);
        if ((kind & kIsTextField) && !parts.field) parts.field = static_cast<const TextField*>(&c);
        if ((kind & kIsDropdown) && !parts.dropdown) parts.dropdown = static_cast<const Dropdown*>(&c);
        if ((kind & kIsFigureGroup) && !parts.group) parts.group = static_cast<const FigureGroup*>(&c);
    }
    return parts;
}

const ScrollView* SceneRenderer::scrollViewOf(const GameObject& o) const {
    for (const auto& k : o.components()) {
        if (kindOf(*k) & kIsScrollView) return dynamic_cast<const ScrollView*>(k.get());
    }
    return nullptr;
}

// Appends a fingerprint of the subtree to out; after false it is incomplete and must not be
// compared. Whatever visit() or drawPicture() newly reads for a figure must be added here as well,
// or a change to it would leave the old layers on screen.
bool SceneRenderer::figureInputs(const GameObject& o, bool top, std::vector<uint32_t>& out) const {
    // Everything visit() reads to draw this subtree, in its order. A subtree whose look
    // also depends on objects outside it or on the time (a control, a label, a scroll
    // view, a picture wearing the skin) is not kept: false.
    const bool shown = o.activeSelf() && !o.destroyPending();
    pushWords(out, &o);
    out.push_back(shown);
    // A hidden object adds just its address and a zero, so changes beneath it don't cause a
    // rebuild.
    if (!shown) return true;
    if (top) {
        // The figure's own place and size also follow from its parent's rectangle.
        if (o.parent() && scrollViewOf(*o.parent())) return false;
        const Matrix2D m = o.localMatrix();
        for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) out.push_back(bitsOf(v));
        if (o.hasRect()) {
            const Rect r = o.localRect();
            const Vector2 size = o.rectSize();
            for (float v : {r.x, r.y, r.w, r.h, size.x, size.y}) out.push_back(bitsOf(v));
        }
    } else {
        // Below it, the stored fields that place and size an object, read as they are.
        const Vector3& p = o.storedLocalPosition();
        const Quaternion& q = o.localRotation();
        const Vector3& k = o.localScale();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w, k.x, k.y, k.z}) out.push_back(bitsOf(v));
        if (const RectTransform* r = o.rect()) {
            for (float v : {r->anchorMin.x, r->anchorMin.y, r->anchorMax.x, r->anchorMax.y, r->pivot.x, r->pivot.y,
                            r->sizeDelta.x, r->sizeDelta.y, r->anchoredPosition.x, r->anchoredPosition.y}) {
                out.push_back(bitsOf(v));
            }
        } else {
            out.push_back(0u);
        }
    }
    for (const auto& c : o.components()) {
        const Component& component = *c;
        const uint8_t kind = kindOf(component);
        if (kind & (kIsLabel | kIsSelectable | kIsScrollView)) return false;
        if (kind & kIsPicture) {
            const auto* p = static_cast<const Picture*>(&component);
            // A picture without a sprite may be given one by the skin according to its role, which
            // these words don't record, so the figure is not kept.
            const Sprite* sp = p->overrideSprite ? p->overrideSprite.get() : p->sprite.get();
            if (!sp) return false;
            const Color k = p->effectiveColor();
            // Six yes-or-no values share one word: enabled and sliced alone give 1 + 8 = 9. The
            // fill method is reduced to one bit because drawPicture() only tells "Vertical" from
            // the rest.
            const uint32_t flags = uint32_t(p->enabled()) | uint32_t(p->drawBehindParent) << 1 |
                                   uint32_t(p->nativeSize) << 2 | uint32_t(p->sliced) << 3 |
                                   uint32_t(p->preserveAspect) << 4 | uint32_t(p->fillMethod == "Vertical") << 5;
            pushWords(out, p);
            pushWords(out, sp);
            pushWords(out, sp->texture.get());
            // The addresses alone would not do: a sprite can be altered in place, or a new one can
            // take a freed one's address, so the fields used for drawing are recorded as well.
            out.insert(out.end(), {flags, bitsOf(p->fillAmount), static_cast<uint32_t>(p->fillOrigin), bitsOf(k.r),
                                   bitsOf(k.g), bitsOf(k.b), bitsOf(k.a), static_cast<uint32_t>(sp->rect.x),
                                   static_cast<uint32_t>(sp->rect.y), static_cast<uint32_t>(sp->rect.w),
                                   static_cast<uint32_t>(sp->rect.h), bitsOf(sp->pivotX), bitsOf(sp->pivotY),
                                   bitsOf(sp->pixelsPerUnit), static_cast<uint32_t>(sp->border.left),
                                   static_cast<uint32_t>(sp->border.bottom), static_cast<uint32_t>(sp->border.right),
                                   static_cast<uint32_t>(sp->border.top)});
        }
    }
    // The count keeps differently nested trees apart: a chain of three objects gives 1, 1, 0,
    // while a parent with two children gives 2, 0, 0.
    out.push_back(static_cast<uint32_t>(o.childCount()));
    for (int i = 0; i < o.childCount(); ++i) {
        if (!figureInputs(*o.childAt(i), false, out)) return false;
    }
    return true;
}

// Adds an object and its subtree from back to front: children's pictures marked to lie behind, the
// object's own pictures, its labels, a text selection, the children in order, then the caret. The
// order of these steps is the stacking order on screen.
void SceneRenderer::visit(GameObject& o, const Matrix2D& parentToScene, Walk w, DrawList& out, bool deferredPass) {
    if (!o.activeSelf() || o.destroyPending()) return;
    // An open drop-down list met in the normal pass is set aside with its matrix and walk. Its
    // clip is removed so that a scroll view around the control doesn't cut it off.
    if (!deferredPass && !openLists_.empty() && openLists_.count(&o)) {
        Walk front = w;
        front.clip.reset();
        deferred_.push_back({&o, parentToScene, front});
        return;
    }
    const Parts parts = partsOf(o);
    // visitFigure() calls visit() on the same object with inFigure set; without this test the two
    // would call each other for ever. A figure inside another figure is drawn as ordinary layers
    // of the outer one.
    if (!w.inFigure && (o.tag() == FigureGroup::kTag || (parts.group && parts.group->enabled()))) {
        visitFigure(o, parentToScene, w, out);
        return;
    }
    const Matrix2D toScene = parentToScene * o.localMatrix();

    // A masking scroll view clips its viewport and everything in it.
    const ScrollView* view = parts.view;
    if (!view || &view->viewObject() != &o) view = o.parent() ? scrollViewOf(*o.parent()) : nullptr;
    // The view may sit on the viewport object itself or on its parent, and a disabled view doesn't
    // clip. Intersecting with the clip already in force means a nested view can only narrow it.
    if (view && &view->viewObject() == &o && view->isActiveAndEnabled()) {
        if (auto mask = view->maskSceneRect()) {
            const ClipRect box = deviceBox(w.sceneToList, *mask);
            w.clip = w.clip ? intersect(*w.clip, box) : box;
        }
    }

    // Children whose picture lies under this object's own graphic (a part's colourable
    // base under its line art) are drawn first; their own children keep their place.
    for (int i = 0; i < o.childCount(); ++i) {
        GameObject& c = *o.childAt(i);
        if (!c.activeSelf() || c.destroyPending()) continue;
        for (const auto& k : c.components()) {
            if (!(kindOf(*k) & kIsPicture)) continue;
            const auto* p = static_cast<const Picture*>(k.get());
            // When the child is visited later, its own picture pass skips pictures marked this
            // way, so they are not drawn twice.
            if (p->enabled() && p->drawBehindParent) drawPicture(c, *p, toScene * c.localMatrix(), w, out);
        }
    }
    if (parts.kinds & kIsPicture) {
        for (const auto& k : o.components()) {
            if (!(kindOf(*k) & kIsPicture)) continue;
            const auto* p = static_cast<const Picture*>(k.get());
            if (p->enabled() && !p->drawBehindParent) drawPicture(o, *p, toScene, w, out);
        }
    }
    if (parts.kinds & kIsLabel) {
        for (const auto& k : o.components()) {
            if (!(kindOf(*k) & kIsLabel)) continue;
            const auto* l = static_cast<const Label*>(k.get());
            if (l->enabled()) drawLabel(o, *l, toScene, w, out);
        }
    }

    const TextField* field = parts.field;
    // The selection comes before the children and the caret after them, so a label among the
    // children lies over the first and under the second.
    if (field && field->enabled()) drawEditing(*field, false, w, out);
    if (const Dropdown* d = parts.dropdown; d && d->isOpen() && d->listTemplate) {
        // Has to happen before the children are visited: a list object below the drop-down is
        // postponed only if it is already in the set when the walk reaches it.
        openLists_.insert(d->listTemplate);
    }

    Walk inner = w;
    if (const Selectable* s = parts.selectable; s && s->enabled()) {
        const Picture* target = s->targetGraphic ? s->targetGraphic : parts.picture;
        const SpritePtr shown = target ? target->activeSprite() : nullptr;
        const SpritePtr button = skin_.sprite(Role::Button);
        // A control that shows no sprite, or one from the skin's button texture, lets drawLabel()
        // recolour the white labels under it. A control with artwork of its own keeps its label
        // colours. Objects that aren't controls pass on the setting they were given.
        inner.controlText = !shown || (button && shown->texture == button->texture);
        // The dimming multiplies into the fade, so with a disabled alpha of 0.5, a disabled
        // control inside another has its contents at 0.25. It reaches the children only; this
        // object's own pictures were already added with w.
        if (!s->interactable) inner.fade = times(inner.fade, skin_.look().disabled);
        if (field) inner.placeholder = field->placeholder;
    }
    for (int i = 0; i < o.childCount(); ++i) visit(*o.childAt(i), toScene, inner, out, deferredPass);

    if (field && field->enabled()) drawEditing(*field, true, w, out);
}

void SceneRenderer::visitFigure(GameObject& o, const Matrix2D& parentToScene, const Walk& w, DrawList& out) {
    // The group's space is the device's moved to the figure's origin, so moving or fading
    // the figure keeps its composed picture; its layers change it.
    const Affine2D toDevice = w.sceneToList * affineOf(parentToScene * o.localMatrix());
    // Fade and clip are taken off the layers and put on the group command instead. Fading the
    // finished picture as a whole keeps overlapping layers from showing through each other, and a
    // fade or clip that changes leaves the layers alone.
    Walk inside = w;
    inside.inFigure = true;
    inside.clip.reset();
    inside.fade = Color::white();
    // With the figure's origin at device (300, 200), each layer is shifted by (-300, -200), and
    // the group's transform adds (300, 200) back.
    inside.sceneToList = Affine2D::translate(-toDevice.tx, -toDevice.ty) * w.sceneToList;

    // A figure whose inputs are those of the last frame keeps the layer list made then,
    // which also spares the compositor comparing its layers one by one.
    std::shared_ptr<const DrawList> layers;
    FigureEntry* entry = nullptr;
    if (figureCache_ && openLists_.empty()) {
        inputs_.clear();
        for (float v : {parentToScene.a, parentToScene.b, parentToScene.c, parentToScene.d, parentToScene.tx,
                        parentToScene.ty}) {
            inputs_.push_back(bitsOf(v));
        }
        const Affine2D& s = w.sceneToList;
        for (double v : {s.a, s.b, s.c, s.d, s.tx, s.ty}) pushWords(inputs_, v);
        // A false result leaves entry null, so the layers are built afresh and not stored. An
        // older entry is then not stamped either and goes in finishList().
        if (figureInputs(o, true, inputs_)) {
            entry = &figures_[&o];
            entry->seen = serial_;
            if (entry->layers && entry->inputs == inputs_) layers = entry->layers;
        }
    }
    if (layers) {
        ++stats_.figuresReused;
    } else {
        DrawList built;
        // True keeps an open list inside the figure in its place among the layers. As inFigure
        // stops visit() from coming back here, neither inputs_ nor the entry changes before they
        // are used below.
        visit(o, parentToScene, inside, built, true);
        layers = std::make_shared<const DrawList>(std::move(built));
        ++stats_.figuresBuilt;
        if (entry) {
            // Swapping stores the new words without a copy and leaves the old vector's memory for
            // the next figure.
            entry->inputs.swap(inputs_);
            entry->layers = layers;
        }
    }
    // An empty figure adds no command, but its empty list stays kept, so it isn't walked again
    // while its inputs hold.
    if (layers->empty()) return;
    DrawCommand g;
    g.kind = DrawCommand::Kind::Group;
    g.id = commandId(o, kFigure);
    g.transform = Affine2D::translate(toDevice.tx, toDevice.ty);
    g.children = std::move(layers);
    g.tint = w.fade;
    g.clip = w.clip;
    out.push_back(std::move(g));
}

void SceneRenderer::drawPicture(const GameObject& o, const Picture& p, const Matrix2D& toScene, const Walk& w,
                                DrawList& out) {
    const Color colour = times(p.effectiveColor(), w.fade);
    if (colour.a <= 0.0f) return;
    SpritePtr s = p.activeSprite();
    // Stays None for a picture with a sprite of its own. The test for nativeSize below relies on
    // that, so a sprite lent by the skin is fitted to the rectangle and not drawn at its own size.
    Role role = Role::None;
    if (!s) {
        role = skin_.roleOf(o);
        if (ControlSkin::hasPicture(role)) s = skin_.sprite(role);
    }
    // A sprite the scene named but the store lacks: the store has logged it.
    if (s && ResourceStore::isPlaceholder(s)) return;
    const Affine2D toList = w.sceneToList * affineOf(toScene);
    const uint64_t id = commandId(o, kPicture);
    Rect r = p.visibleRect();

    if (!s) {
        switch (role) {
            case Role::ToggleMark: return;
            case Role::ScrollbarTrack:
                drawBar(o, r, times(skin_.look().scrollbarTrack, colour), toScene, w, out);
                return;
            case Role::ScrollbarHandle:
                drawBar(o, r, times(skin_.look().scrollbarHandle, colour), toScene, w, out);
                return;
            default: break;
        }
        // A picture without a sprite is a block of its colour.
        if (r.w <= 0.0f || r.h <= 0.0f) return;
        DrawCommand c = DrawCommand::solid(id, r.w, r.h, colour, toList * quadOnto(r, r.w, r.h));
        c.clip = w.clip;
        out.push_back(std::move(c));
        return;
    }
    if (!s->texture || s->rect.w <= 0 || s->rect.h <= 0) return;

    const float fill = std::clamp(p.fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) return;
    std::optional<ClipRect> clip = w.clip;
    DrawCommand c;
    if (p.nativeSize && fill >= 1.0f && role == Role::None) {
        c = DrawCommand::fromSprite(id, *s, toList);
    } else {
        if (r.w <= 0.0f || r.h <= 0.0f) return;
        const SpriteBorder& b = s->border;
        // A part-filled sliced picture (a progress bar) is the whole panel cut to the fill,
        // so its rounded ends keep their shape; that cut needs an upright rectangle.
        const bool upright = toList.axisAligned();
        // If r spans x from 0 to 50 of a panel 200 units wide, at 2 pixels per unit, the clip
        // covers 0 to 100 pixels while the panel is laid out over all 200 units. The minimum and
        // absolute values handle mirrored matrices, which swap the two corners.
        if (p.sliced && b.any() && fill < 1.0f && upright) {
            const Rect full = p.drawRect();
            const Vector2 p0 = toScene.apply({r.x, r.y}), p1 = toScene.apply({r.x + r.w, r.y + r.h});
            const Rect scene{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
            const ClipRect cut = deviceBox(w.sceneToList, scene);
            clip = clip ? intersect(*clip, cut) : cut;
            r = full;
        }
        if (p.sliced && b.any() && (fill >= 1.0f || upright)) {
            // Borders keep their size in units (pixels / ppu), shrinking together when the
            // rectangle is smaller than both borders.
            const double ppu = s->pixelsPerUnit > 0.0f ? s->pixelsPerUnit : 1.0;
            const double qw = r.w * ppu, qh = r.h * ppu;
            // For example, 10 units at 2 pixels per unit give qw = 20; borders of 40 in total make
            // k = 0.5, and the quad becomes 40 wide, just the borders, drawn at half size. Both
            // axes share k, so corners keep their proportions. The floor of 0.001 limits how large
            // the quad can grow for a tiny rectangle.
            double k = 1.0;
            if (b.left + b.right > 0) k = std::min(k, qw / (b.left + b.right));
            if (b.bottom + b.top > 0) k = std::min(k, qh / (b.bottom + b.top));
            k = std::max(k, 1e-3);
            c = DrawCommand::nineSlice(id, *s, qw / k, qh / k, toList * quadOnto(r, qw / k, qh / k));
        } else {
            PixelRect src = s->rect;
            if (fill < 1.0f) {
                if (p.fillMethod == "Vertical") {
                    // Source rows run downwards, so filling a 40 row sprite to 0.25 from the
                    // bottom moves the start down by 30 and keeps 10 rows. At least one row stays,
                    // since quadOnto() divides by this height. Cutting the source needs no clip,
                    // so it also works for turned pictures.
                    const int h = std::max(1, static_cast<int>(std::lround(src.h * fill)));
                    if (p.fillOrigin != 1) src.y += src.h - h;  // from the bottom: the lower rows
                    src.h = h;
                } else {
                    const int wpx = std::max(1, static_cast<int>(std::lround(src.w * fill)));
                    if (p.fillOrigin == 1) src.x += src.w - wpx;
                    src.w = wpx;
                }
            }
            c = DrawCommand::sprite(id, s->texture, src, toList * quadOnto(r, src.w, src.h));
        }
    }
    c.tint = colour;
    c.clip = clip;
    out.push_back(std::move(c));
}

void SceneRenderer::drawBar(const GameObject& o, Rect r, Color colour, const Matrix2D& toScene, const Walk& w,
                            DrawList& out) {
    if (colour.a <= 0.0f || r.w <= 0.0f || r.h <= 0.0f) return;
    // Thin along the shorter side, centred in the rectangle.
    const float t = skin_.look().scrollbarThickness;
    // A rectangle 20 wide with a thickness of 8 moves in by 6 on each side. A square counts as
    // upright.
    if (r.w <= r.h) {
        const float nw = std::min(r.w, t);
        r.x += (r.w - nw) * 0.5f;
        r.w = nw;
    } else {
        const float nh = std::min(r.h, t);
        r.y += (r.h - nh) * 0.5f;
        r.h = nh;
    }
    const double m = pixelsPerUnit(toScene);
    const double qw = r.w * m, qh = r.h * m;
    // The quad is measured in device pixels so that the corners are shaped at about the size they
    // are shown. A radius of half the shorter side makes the ends full half circles.
    DrawCommand c = DrawCommand::roundedRect(commandId(o, kPicture), qw, qh, std::min(qw, qh) * 0.5, colour,
                                             w.sceneToList * affineOf(toScene) * quadOnto(r, qw, qh));
    c.clip = w.clip;
    out.push_back(std::move(c));
}

void SceneRenderer::drawLabel(const GameObject& o, const Label& l, const Matrix2D& toScene, const Walk& w,
                              DrawList& out) {
    if (l.text.empty() || !o.hasRect()) return;
    Color colour = l.effectiveColor();
    // White is treated as a label colour nobody chose and gives way to the skin's text or
    // placeholder colour, still multiplied by the state tint. Any other colour is kept. The
    // placeholder colour applies to the placeholder object and everything below it.
    if (w.controlText && l.color == Color::white()) {
        const bool placeholder = w.placeholder && (&o == w.placeholder || o.isDescendantOf(*w.placeholder));
        colour = times(placeholder ? skin_.look().placeholder : skin_.look().text, l.stateTint);
    }
    colour = times(colour, w.fade);
    if (colour.a <= 0.0f) return;
    const Rect r = o.localRect();
    if (r.w <= 0.0f || r.h <= 0.0f) return;
    const double m = pixelsPerUnit(toScene);
    auto texture = text_->render(styleOf(l, l.text, r, m));
    if (!texture || texture->empty()) return;
    // The text was rendered at m pixels per unit, and this divides by m again: at m = 1.5 a
    // texture 300 pixels wide covers 200 units. Under an upright, even scale, one texture pixel
    // thus matches one device pixel and the text stays sharp.
    const Affine2D quad = Affine2D::translate(r.x, r.y + r.h) * Affine2D::scale(1.0 / m, -1.0 / m);
    DrawCommand c = DrawCommand::sprite(commandId(o, kLabel), texture, {0, 0, texture->width(), texture->height()},
                                        w.sceneToList * affineOf(toScene) * quad);
    c.tint = colour;
    c.clip = w.clip;
    out.push_back(std::move(c));
}

// Called twice per field: once for the selection, once for the caret. A field with a selection
// shows no caret, so at most one call adds a command. The label may lie deeper in the tree than
// the field, so its own scene matrix is used, and the walk supplies only the list transform, clip
// and fade.
void SceneRenderer::drawEditing(const TextField& field, bool caret, const Walk& w, DrawList& out) {
    if (!field.isFocused() || !field.textComponent) return;
    if (caret ? field.hasSelection() || !field.caretVisible(time_) : !field.hasSelection()) return;
    const GameObject& labelObject = field.textComponent->gameObject();
    if (!labelObject.activeInHierarchy() || !labelObject.hasRect()) return;
    const Label& label = *field.textComponent;
    const Rect r = labelObject.localRect();
    if (r.w <= 0.0f || r.h <= 0.0f) return;
    const Matrix2D toScene = labelObject.localToSceneMatrix();
    const double m = pixelsPerUnit(toScene);

    // Where the caret and selection fall, from the label's own layout.
    TextStyle st = styleOf(label, field.text, r, m);
    const TextLayout whole = text_->layout(st);
    // The whole text has settled the font size. With best fit left on, a shorter piece measured
    // later could come out in a larger font and put the caret in the wrong place.
    st.bestFit = false;
    st.size = whole.size > 0 ? whole.size : st.size;
    const int lineHeight = whole.lineHeight > 0 ? whole.lineHeight : static_cast<int>(st.size * 1.3);
    const int lines = std::max<int>(1, static_cast<int>(whole.lines.size()));
    // A laid-out line leaves out the spaces at its end; a caret typed after them goes after them.
    auto spacesWidth = [&](const std::string& spaces) {
        if (spaces.empty()) return 0;
        TextStyle one = st;
        one.boxWidth = 0;  // on one line
        one.text = "x" + spaces + "x";
        // If "x  x" measures 26 and "xx" measures 18, the two spaces take 8. The letters on both
        // sides keep the spaces from being dropped at a line end.
        const TextLayout with = text_->layout(one);
        one.text = "xx";
        const TextLayout without = text_->layout(one);
        if (with.lines.empty() || without.lines.empty()) return 0;
        return std::max(0, with.lines.front().width - without.lines.front().width);
    };
    // Lays out the text up to a byte offset; the last line of that piece is the caret's line and
    // its width the caret's place. Alignment uses the full line's width, because the piece sits
    // where the whole line puts it: centred in a box of 200, a line of 120 starts at 40, so a
    // piece 50 wide ends at 90. Offsets past the end count as the end.
    auto xAt = [&](std::size_t bytes, int& line) {
        st.text = field.text.substr(0, std::min(bytes, field.text.size()));
        const std::size_t lastSeen = st.text.find_last_not_of(" \t");
        const std::string trailing = st.text.substr(lastSeen == std::string::npos ? 0 : lastSeen + 1);
        const TextLayout part = text_->layout(st);
        line = part.lines.empty() ? 0 : static_cast<int>(part.lines.size()) - 1;
        const int lineWidth = line < static_cast<int>(whole.lines.size()) ? whole.lines[line].width : 0;
        double x = (part.lines.empty() ? 0 : part.lines.back().width) + spacesWidth(trailing);
        if (st.hAlign == HAlign::Center) x += (st.boxWidth - lineWidth) * 0.5;
        if (st.hAlign == HAlign::Right) x += st.boxWidth - lineWidth;
        return x;
    };
    double top = 0.0;
    // Centres the block of lines: two lines of 30 in a box of 100 start at 20. Text taller than
    // the box gives a negative top and starts above it.
    if (st.vAlign == VAlign::Middle) top = (st.boxHeight - lines * lineHeight) * 0.5;
    if (st.vAlign == VAlign::Bottom) top = st.boxHeight - lines * lineHeight;

    const Affine2D quad = w.sceneToList * affineOf(toScene) * Affine2D::translate(r.x, r.y + r.h) *
                          Affine2D::scale(1.0 / m, -1.0 / m);
    const ControlSkin::Look& look = skin_.look();
    if (caret) {
        int line = 0;
        const double x = xAt(field.caret(), line);
        // At least one device pixel wide, so the caret doesn't vanish at small scales; half the
        // width is taken off x to centre it on the gap between characters.
        const double cw = std::max(1.0, look.caretWidth * m);
        DrawCommand c = DrawCommand::solid(commandId(labelObject, kCaret), cw, lineHeight, times(look.caret, w.fade),
                                           quad * Affine2D::translate(x - cw * 0.5, top + line * lineHeight));
        c.clip = w.clip;
        out.push_back(std::move(c));
        return;
    }
    int line0 = 0, line1 = 0;
    const double x0 = xAt(field.selectionStart(), line0);
    const double x1 = xAt(field.selectionEnd(), line1);
    // Selections over several lines are shown on the line where they end.
    const double from = line0 == line1 ? x0 : 0.0;
    if (x1 - from <= 0.0) return;
    DrawCommand c = DrawCommand::solid(commandId(labelObject, kSelection), x1 - from, lineHeight,
                                       times(look.selection, w.fade),
                                       quad * Affine2D::translate(from, top + line1 * lineHeight));
    c.clip = w.clip;
    out.push_back(std::move(c));
}

void SceneRenderer::render(Texture& target, const CanvasScaler& scaler) {
    const int w = target.width(), h = target.height();
    // The compositor reports changes since its own last frame, which helps only if the target
    // already holds that frame. Another texture, a new compositor or a new size therefore needs a
    // full copy.
    bool whole = &target != lastTarget_;
    if (!compositor_) {
        compositor_ = std::make_unique<Compositor>(w, h);
        whole = true;
    } else if (compositor_->frame().width() != w || compositor_->frame().height() != h) {
        compositor_->resize(w, h);
        whole = true;
    }
    lastTarget_ = &target;
    // The damage is copied into damage_ because the compositor returns a reference to its own
    // vector. The list is a temporary, so the compositor keeps it without copying.
    damage_ = compositor_->render(buildList(scaler));
    const auto& src = compositor_->frame().pixels();
    auto& dst = target.pixels();
    if (whole || dst.size() != src.size()) {
        dst = src;
        // The assignment above can move the pixels to other memory, which the row copies below
        // don't do.
        target.invalidatePixman();
        damage_.assign(1, ClipRect{0, 0, w, h});
        return;
    }
    for (const ClipRect& r : damage_) {
        const int x0 = std::clamp(r.x, 0, w), x1 = std::clamp(r.x + r.w, 0, w);
        const int y0 = std::clamp(r.y, 0, h), y1 = std::clamp(r.y + r.h, 0, h);
        // Skips rectangles left empty by the clamping, so the byte count below can't come from a
        // negative width, which would turn into a huge unsigned number.
        if (x1 <= x0) continue;
        for (int y = y0; y < y1; ++y) {
            // Rows lie one after another without gaps: at a width of 800, row 2 and x0 = 5 give
            // index 1605. Each pixel takes 4 bytes.
            const std::size_t at = static_cast<std::size_t>(y) * w + x0;
            std::memcpy(dst.data() + at, src.data() + at, static_cast<std::size_t>(x1 - x0) * 4);
        }
    }
}

}  // namespace lirabelle
