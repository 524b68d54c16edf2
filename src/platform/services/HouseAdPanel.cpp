/*
 * Builds the card's whole object tree once, hidden, and then on every update makes it match what
 * the ad provider reports. The panel decides nothing about an ad itself: taps go to the provider's
 * click() and close(), and refresh() reads the outcome back through showing(). The one thing it
 * works out alone is a video's length, which it needs for the progress bar. The words are kept
 * apart from the labels, so they can be set before or after the tree is built.
 */
#include "platform/services/HouseAdPanel.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/HouseAds.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {

namespace {

constexpr const char* kSkin = "Sprites/ui/skin";
constexpr const char* kLogo = "Sprites/ui/logo";

// The advertised game's name; the card's words are set through setWords.
constexpr const char* kTitle = "Lunaria Sweets";
constexpr const char* kClose = "\xC3\x97";  // multiplication sign

constexpr Color kBackdrop{0.17f, 0.08f, 0.16f, 0.72f};
constexpr Color kInk{0.29f, 0.16f, 0.17f, 1.0f};
constexpr Color kRose{0.86f, 0.36f, 0.56f, 1.0f};
constexpr Color kLilac{0.55f, 0.42f, 0.78f, 1.0f};

constexpr float kCardWidth = 900.0f;
constexpr float kCardHeight = 1240.0f;

// Looked up at each use and never stored; the result is null while there are no game services, and
// callers check for that.
HouseAds* provider() {
    GameServices* services = GameServices::currentOrNull();
    return services ? &services->houseAds() : nullptr;
}

GameObject* node(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
    GameObject* o = GameObject::create(name, parent);
    RectTransform& r = o->addRect();
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return o;
}

// A picture of sheet (its sprite `name`, or its first one when name is null). A missing
// sprite is logged and the picture hidden rather than drawn as a bare block.
Picture* picture(GameObject* o, const char* sheet, const char* name) {
    ResourceStore& store = Engine::current().resources();
    auto* p = o->addComponent<Picture>();
    p->sprite = name ? store.loadSprite(sheet, name) : store.loadSprite(sheet);
    if (!p->sprite) {
        Log::error(std::string("house ad: no sprite \"") + (name ? name : "") + "\" in " + sheet + "; " + o->name() + " is not drawn");
        p->color = Color::clear();
    }
    return p;
}

Label* label(GameObject* o, const char* text, int size, Color color) {
    auto* l = o->addComponent<Label>();
    l->text = text;
    l->fontSize = size;
    l->color = color;
    l->alignment = "MiddleCenter";
    l->bestFit = true;
    l->maxFontSize = size;
    // bestFit may shrink the text to half its size to keep it inside its box: the title's 84 can
    // go down to 42. This leaves room for longer translations.
    l->minFontSize = size / 2;
    return l;
}

}  // namespace

HouseAdPanel* HouseAdPanel::create(Engine& engine) {
    // find() looks this name up from the same root, so both must change together.
    GameObject* canvas = GameObject::create(kCanvas, &engine.scenes().persistent().root());
    canvas->addRect();
    canvas->addComponent<Canvas>()->fit();
    auto* panel = canvas->addComponent<HouseAdPanel>();
    panel->build();
    return panel;
}

HouseAdPanel* HouseAdPanel::find(Engine& engine) {
    GameObject* canvas = engine.scenes().persistent().root().child(kCanvas);
    return canvas ? canvas->getComponent<HouseAdPanel>() : nullptr;
}

void HouseAdPanel::setWords(const Words& words) {
    // Stored even when there are no labels yet, since build() takes its first texts from words_.
    words_ = words;
    if (!panel_) return;
    estudio_->text = words_.studio;
    lema_->text = words_.tagline;
    jugar_->text = words_.play;
    etiqueta_->text = words_.adTag;
    pieTexto_->text = words_.footer;
}

void HouseAdPanel::awake() {
    // A second build() would add another panel beside the first and point the members at it.
    if (!panel_) build();
}

// Children made later are drawn over earlier ones, so the order of the calls below is part of the
// layout.
void HouseAdPanel::build() {
    panel_ = GameObject::create(kPanel, &gameObject());
    RectTransform& full = panel_->addRect();
    // Anchored to opposite corners with no size of its own added, the panel covers the whole
    // canvas.
    full.anchorMin = {0.0f, 0.0f};
    full.anchorMax = {1.0f, 1.0f};
    full.sizeDelta = {0.0f, 0.0f};
    // The backdrop takes every touch, so nothing under the ad reacts while it shows.
    panel_->addComponent<Picture>()->color = kBackdrop;

    GameObject* card = node("Tarjeta", panel_, {0.0f, -20.0f}, {kCardWidth, kCardHeight});
    picture(card, kSkin, "dialogo");
    auto* cardButton = card->addComponent<Button>();
    cardButton->pressedColor = {0.93f, 0.9f, 0.93f, 1.0f};
    // The card is one big button. A tap is only passed on and leaves the ad open; the provider is
    // looked up at that moment, so the handler holds no pointer to it.
    cardButton->onClick.set([] {
        if (HouseAds* ads = provider()) ads->click();
    });

    // Half of 1240, so 620. Heights below are written as distances from the card's top edge: the
    // tag lies at 620 - 70 = 550, the footer at 620 - 1160 = -540.
    const float top = kCardHeight / 2.0f;
    // Wide enough for the longest language's word for an ad.
    GameObject* tag = node("Etiqueta", card, {-kCardWidth / 2.0f + 150.0f, top - 70.0f}, {200.0f, 58.0f});
    picture(tag, kSkin, "botonItemSeleccion");
    etiqueta_ = label(node("Texto", tag, {0.0f, 0.0f}, {176.0f, 44.0f}), words_.adTag.c_str(), 32, kInk);

    estudio_ = label(node("Estudio", card, {0.0f, top - 150.0f}, {600.0f, 60.0f}), words_.studio.c_str(), 38, kLilac);

    // The logo's ribbon and heart crown the card; the name sits under it.
    GameObject* logo = node("Logo", card, {0.0f, top - 320.0f}, {620.0f, 276.0f});
    picture(logo, kLogo, nullptr)->preserveAspect = true;
    label(node("Titulo", card, {0.0f, top - 520.0f}, {780.0f, 110.0f}), kTitle, 84, kRose);

    GameObject* box = node("Caja", card, {0.0f, top - 760.0f}, {760.0f, 290.0f});
    picture(box, kSkin, "panel");
    lema_ = label(node("Lema", box, {0.0f, 0.0f}, {640.0f, 220.0f}), words_.tagline.c_str(), 44, kInk);
    lema_->lineSpacing = 1.1f;

    GameObject* play = node("Jugar", card, {0.0f, top - 1025.0f}, {580.0f, 140.0f});
    picture(play, kSkin, "boton");
    jugar_ = label(node("Texto", play, {0.0f, 4.0f}, {520.0f, 100.0f}), words_.play.c_str(), 60, kInk);

    // Where a video shows its progress, an interstitial shows a line of small print.
    pie_ = node("Pie", card, {0.0f, top - 1160.0f}, {720.0f, 56.0f});
    pieTexto_ = label(pie_, words_.footer.c_str(), 34, kLilac);

    // Takes nearly the same place as the footer; refresh() shows one of the two.
    barra_ = node("Barra", card, {0.0f, top - 1165.0f}, {720.0f, 44.0f});
    picture(barra_, kSkin, "sliderFondo");
    // As large as its track, so a fillAmount of 0.5 covers half of the bar.
    GameObject* fill = node("Relleno", barra_, {0.0f, 0.0f}, {720.0f, 44.0f});
    barraRelleno_ = picture(fill, kSkin, "sliderRelleno");
    barraRelleno_->fillAmount = 0.0f;

    // Over the card's top right corner, so it stays clear of the card's own tap.
    GameObject* cerrar = node("Cerrar", panel_, {kCardWidth / 2.0f - 40.0f, top - 60.0f}, {124.0f, 124.0f});
    picture(cerrar, kSkin, "boton");
    cerrar_ = cerrar->addComponent<Button>();
    cerrar_->disabledColor = {0.85f, 0.82f, 0.86f, 0.9f};
    // close() refuses while an interstitial is still counting. When it succeeds, refreshing at
    // once hides the panel without waiting for the next update.
    cerrar_->onClick.set([this] {
        HouseAds* ads = provider();
        if (ads && ads->close()) refresh();
    });
    // The cross and the countdown share the button, and refresh() shows one at a time.
    cruz_ = label(node("Cruz", cerrar, {0.0f, 4.0f}, {100.0f, 100.0f}), kClose, 80, kInk);
    cuenta_ = label(node("Cuenta", cerrar, {0.0f, 2.0f}, {100.0f, 100.0f}), "", 62, kInk);

    panel_->setActive(false);
}

void HouseAdPanel::update() { refresh(); }

void HouseAdPanel::refresh() {
    if (!panel_) return;
    HouseAds* ads = provider();
    const auto showing = ads ? ads->showing() : std::nullopt;
    // Banners are not this panel's concern, and having no provider counts as having no ad.
    // Clearing the length here keeps it from carrying over to the next video.
    if (!showing || showing->format == AdFormat::Banner) {
        videoLength_ = 0.0;
        if (panel_->activeSelf()) panel_->setActive(false);
        return;
    }
    // True only on the first refresh of an ad, when the panel goes from hidden to shown.
    if (!panel_->activeSelf()) {
        videoLength_ = 0.0;
        panel_->setActive(true);
        panel_->setAsLastSibling();
    }
    // Drawn over everything: the persistent scene comes after the active one, and this
    // canvas after the persistent objects made before it.
    gameObject().setAsLastSibling();

    const bool video = showing->format == AdFormat::Rewarded;
    // Only an interstitial that cannot be closed yet counts down; a video shows its bar instead.
    const bool counting = !video && !showing->canClose;
    cerrar_->setInteractable(showing->canClose);
    cruz_->gameObject().setActive(!counting);
    cuenta_->gameObject().setActive(counting);
    // Rounded up, so 4.2 seconds left reads 5. The small subtraction keeps a value such as
    // 3.0000000001, left over from floating-point steps, from reading 4.
    if (counting) cuenta_->text = std::to_string(static_cast<int>(std::ceil(showing->secondsLeft - 1e-9)));

    barra_->setActive(video);
    pie_->setActive(!video);
    if (video) {
        // The provider tells only the time left, so the largest value seen stands for the length.
        // After a first reading of 30, 20 left gives 1 - 20 / 30, a third of the bar. A length of
        // zero counts as fully played.
        videoLength_ = std::max(videoLength_, showing->secondsLeft);
        const double played = videoLength_ > 0.0 ? 1.0 - showing->secondsLeft / videoLength_ : 1.0;
        barraRelleno_->fillAmount = static_cast<float>(std::clamp(played, 0.0, 1.0));
    }
}

}  // namespace lirabelle
