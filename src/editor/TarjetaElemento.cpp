#include "editor/TarjetaElemento.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/ui/Picture.hpp"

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

// Whether the picture has nothing opaque within this many pixels of its pivot's column:
// a pair worn on both sides, such as earrings, rather than one piece in the middle.
constexpr int kMedio = 20;

bool medioVacio(const Sprite& s) {
    const Texture& t = *s.texture;
    const int centro = static_cast<int>(s.pivotX);
    for (int x = std::max(0, centro - kMedio); x < std::min(s.rect.w, centro + kMedio); ++x) {
        for (int y = 0; y < s.rect.h; ++y) {
            const int tx = s.rect.x + x, ty = s.rect.y + y;
            if (tx < 0 || ty < 0 || tx >= t.width() || ty >= t.height()) continue;
            if ((t.pixel(tx, ty) >> 24) != 0) return false;
        }
    }
    return true;
}

// The part of s inside [x0, x1] x [y0, y1] (units around the pivot), with the pivot kept;
// null when nothing of it lies there.
SpritePtr recortado(const SpritePtr& s, float x0, float x1, float y0, float y1) {
    const float ppu = s->pixelsPerUnit > 0.0f ? s->pixelsPerUnit : 1.0f;
    const int px0 = std::max(0, static_cast<int>(std::floor(x0 * ppu + s->pivotX)));
    const int px1 = std::min(s->rect.w, static_cast<int>(std::ceil(x1 * ppu + s->pivotX)));
    const int py0 = std::max(0, static_cast<int>(std::floor(y0 * ppu + s->pivotY)));  // from the bottom
    const int py1 = std::min(s->rect.h, static_cast<int>(std::ceil(y1 * ppu + s->pivotY)));
    if (px1 <= px0 || py1 <= py0) return nullptr;
    if (px0 == 0 && py0 == 0 && px1 == s->rect.w && py1 == s->rect.h) return s;
    auto c = std::make_shared<Sprite>(*s);
    c->rect = {s->rect.x + px0, s->rect.y + (s->rect.h - py1), px1 - px0, py1 - py0};
    c->pivotX = s->pivotX - static_cast<float>(px0);
    c->pivotY = s->pivotY - static_cast<float>(py0);
    c->border = {};
    return c;
}

// s cut down to its opaque pixels (the pivot kept); s itself when it has none.
SpritePtr ajustado(const SpritePtr& s) {
    const Texture& t = *s->texture;
    int izq = s->rect.w, der = -1, arr = s->rect.h, aba = -1;  // rows from the rect's top
    for (int y = 0; y < s->rect.h; ++y) {
        const int ty = s->rect.y + y;
        if (ty < 0 || ty >= t.height()) continue;
        for (int x = 0; x < s->rect.w; ++x) {
            const int tx = s->rect.x + x;
            if (tx < 0 || tx >= t.width() || (t.pixel(tx, ty) >> 24) == 0) continue;
            izq = std::min(izq, x), der = std::max(der, x), arr = std::min(arr, y), aba = std::max(aba, y);
        }
    }
    if (der < izq || aba < arr) return s;
    if (izq == 0 && arr == 0 && der == s->rect.w - 1 && aba == s->rect.h - 1) return s;
    auto c = std::make_shared<Sprite>(*s);
    c->rect = {s->rect.x + izq, s->rect.y + arr, der - izq + 1, aba - arr + 1};
    c->pivotX = s->pivotX - static_cast<float>(izq);
    c->pivotY = s->pivotY - static_cast<float>(s->rect.h - 1 - aba);
    c->border = {};
    return c;
}

// A card shows a small item larger than on the figure, but not so much that its pixels
// show: at most this many card units for one unit of the item.
constexpr float kAmpliacionMaxima = 2.5f;

}  // namespace

GameObject* TarjetaElemento::escala() {
    if (!escala_) escala_ = gameObject().child(kEscala);
    if (!escala_) escala_ = GameObject::create(kEscala, &gameObject());
    return escala_;
}

void TarjetaElemento::mostrar(const std::vector<Capa>& capas, bool espejo) { mostrar(capas, espejo, Encuadre{}); }

void TarjetaElemento::mostrar(const std::vector<Capa>& entrada, bool espejo, const Encuadre& encuadre) {
    GameObject* e = escala();
    std::vector<Capa> capas;
    for (const Capa& c : entrada) {
        if (conPixeles(c.sprite)) capas.push_back(c);
    }
    // The framing cuts every layer alike, so they keep lying on one another.
    constexpr float kSinLimite = 1e9f;
    float x0 = -kSinLimite, x1 = kSinLimite, y0 = -kSinLimite, y1 = kSinLimite;
    if (encuadre.izquierda && !capas.empty() &&
        std::all_of(capas.begin(), capas.end(), [](const Capa& c) { return c.sprite->texture && medioVacio(*c.sprite); })) {
        x1 = 0.0f;
    }
    if (encuadre.conBanda) {
        y0 = encuadre.desde;
        y1 = encuadre.hasta;
    }
    std::vector<Capa> recortadas;
    const bool recorta = x1 < kSinLimite || encuadre.conBanda;
    for (const Capa& c : capas) {
        if (!recorta) {
            recortadas.push_back(c);
        } else if (SpritePtr r = recortado(c.sprite, x0, x1, y0, y1)) {
            // Cut to what is left of the item, so the piece fills the card.
            recortadas.push_back({ajustado(r), c.tinte});
        }
    }
    // A framing that leaves nothing (an item beside the band) shows the whole item.
    if (recortadas.empty()) recortadas = capas;
    std::vector<const Capa*> usadas;
    for (const Capa& c : recortadas) usadas.push_back(&c);
    // One child picture per layer, made once and reused; the ones not needed are hidden.
    while (e->childCount() < static_cast<int>(usadas.size())) {
        GameObject* o = GameObject::create("Capa" + std::to_string(e->childCount()), e);
        auto* p = o->addComponent<Picture>();
        p->nativeSize = true;
        p->raycastTarget = false;
    }
    enlaces_.clear();
    float bx0 = 0.0f, by0 = 0.0f, bx1 = 0.0f, by1 = 0.0f;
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
            bx0 = r.x, by0 = r.y, bx1 = r.x + r.w, by1 = r.y + r.h;
        } else {
            bx0 = std::min(bx0, r.x), by0 = std::min(by0, r.y);
            bx1 = std::max(bx1, r.x + r.w), by1 = std::max(by1, r.y + r.h);
        }
    }
    mostrando_ = !usadas.empty();
    e->setActive(mostrando_);
    if (!mostrando_) return;

    // Fit the layers' common box into the rectangle, centred, keeping their proportions.
    const Rect area = gameObject().hasRect() ? gameObject().localRect() : Rect{-50.0f, -50.0f, 100.0f, 100.0f};
    const float w = std::max(bx1 - bx0, 1e-3f), h = std::max(by1 - by0, 1e-3f);
    const float s = std::min({area.w / w, area.h / h, kAmpliacionMaxima});
    const float cx = (bx0 + bx1) * 0.5f, cy = (by0 + by1) * 0.5f;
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
