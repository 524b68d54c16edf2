#include "editor/TarjetaElemento.hpp"

#include <algorithm>

#include "platform/GameObject.hpp"
#include "platform/Picture.hpp"

namespace lirabelle {

namespace {

constexpr const char* kEscala = "Capas";

// The sprite's extent around its pivot, in units.
Rect alrededorDelPivote(const Sprite& s) {
    const float ppu = s.pixelsPerUnit > 0.0f ? s.pixelsPerUnit : 1.0f;
    return {-s.pivotX / ppu, -s.pivotY / ppu, s.rect.w / ppu, s.rect.h / ppu};
}

// The store keeps a layer an item leaves empty as a single pixel: it shows nothing and
// must not widen the box the card is fitted to.
bool conPixeles(const SpritePtr& s) { return s && s->texture && s->rect.w > 0 && s->rect.h > 0 && s->rect.w * s->rect.h > 1; }

}  // namespace

GameObject* TarjetaElemento::escala() {
    if (!escala_) escala_ = gameObject().child(kEscala);
    if (!escala_) escala_ = GameObject::create(kEscala, &gameObject());
    return escala_;
}

void TarjetaElemento::mostrar(const std::vector<Capa>& capas, bool espejo) {
    GameObject* e = escala();
    std::vector<const Capa*> usadas;
    for (const Capa& c : capas) {
        if (conPixeles(c.sprite)) usadas.push_back(&c);
    }
    // One child picture per layer, made once and reused; the ones not needed are hidden.
    while (e->childCount() < static_cast<int>(usadas.size())) {
        GameObject* o = GameObject::create("Capa" + std::to_string(e->childCount()), e);
        auto* p = o->addComponent<Picture>();
        p->nativeSize = true;
        p->raycastTarget = false;
    }
    enlaces_.clear();
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    for (int i = 0; i < e->childCount(); ++i) {
        GameObject* o = e->childAt(i);
        const bool usada = i < static_cast<int>(usadas.size());
        o->setActive(usada);
        if (!usada) continue;
        const Capa& c = *usadas[static_cast<std::size_t>(i)];
        Picture* p = o->getComponent<Picture>();
        p->sprite = c.sprite;
        enlaces_.push_back({p, c.tinte, c.tinte ? c.tinte->handle() : std::weak_ptr<Component*>{}});
        const Rect r = alrededorDelPivote(*c.sprite);
        if (i == 0) {
            x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
        } else {
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
        }
    }
    mostrando_ = !usadas.empty();
    e->setActive(mostrando_);
    if (!mostrando_) return;

    // Fit the layers' common box into the rectangle, centred, keeping their proportions.
    const Rect area = gameObject().hasRect() ? gameObject().localRect() : Rect{-50.0f, -50.0f, 100.0f, 100.0f};
    const float w = std::max(x1 - x0, 1e-3f), h = std::max(y1 - y0, 1e-3f);
    const float s = std::min(area.w / w, area.h / h);
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    const float sx = espejo ? -s : s;
    e->setLocalScale({sx, s, 1.0f});
    e->setLocalPosition({area.x + area.w * 0.5f - cx * sx, area.y + area.h * 0.5f - cy * s, 0.0f});
    copiarTintes();
}

void TarjetaElemento::ocultar() {
    enlaces_.clear();
    mostrando_ = false;
    if (escala_ || gameObject().child(kEscala)) escala()->setActive(false);
}

std::vector<Picture*> TarjetaElemento::imagenes() const {
    std::vector<Picture*> r;
    for (const Enlace& l : enlaces_) r.push_back(l.imagen);
    return r;
}

void TarjetaElemento::copiarTintes() {
    for (Enlace& l : enlaces_) {
        Color c = Color::white();
        auto vivo = l.tinteVivo.lock();
        if (l.tinte && vivo && *vivo) c = l.tinte->color;
        // The part's colour, fully opaque: a faded part still gets a readable card.
        c.a = 1.0f;
        l.imagen->color = c;
    }
}

void TarjetaElemento::update() {
    if (mostrando_) copiarTintes();
}

}  // namespace lirabelle
