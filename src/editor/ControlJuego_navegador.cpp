// ControlJuego: the item browser. Choosing a category, filling the item panel from the
// pool, and nudging the open part.
#include <array>

#include "editor/ControlJuego.hpp"
#include "editor/ObjetPooler.hpp"
#include "editor/PartesRef.hpp"
#include "editor/PlantillaPersonaje.hpp"
#include "editor/TarjetaElemento.hpp"
#include "editor/botonSeleccion.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Quaternion.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/ScrollView.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

namespace {

// Fills one shared panel with the items of a chosen category. ConstruirPanelCategoria moves the
// highlight, adjusts the zoom, renames PrefabPanel after the category and calls
// cargarElementosTema, which turns holders from the ObjetPooler into buttons, one for each sprite
// of the sheet. Button names are working data: CambiarItem reads the item index back from the
// selected object's name. vestirTarjeta builds a card from the item's layers, with the icon to
// fall back on. ActivePanel remembers the category for the next change of highlight and for
// moverItem.
bool contiene(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// Scene decorations: choosing them leaves the zoom as it is.
constexpr std::string_view kSinZoom = "sticker_animal_muebles_piso_fondo_extra";

// Categories whose panel has no "none" button. Furniture places stickers, like the
// stickers: there is no part of the figure for a "none" button to take off.
constexpr std::array<std::string_view, 9> kSinBotonNada{"cabeza", "ojos",  "cuerpo", "sticker", "extra",
                                                        "comida", "texto", "animal", "muebles"};

// Compares whole names, unlike the substring test of contiene. A category that is not listed gets
// the button.
bool sinBotonNada(std::string_view c) {
    for (std::string_view n : kSinBotonNada) {
        if (n == c) return true;
    }
    return false;
}

// The holder is the pooled object, and the button in it takes the item's name, picture and action.
// Callers rely on the result not being null.
Button* botonDe(GameObject& holder) {
    Button* b = holder.getComponentInChildren<Button>(true);
    if (!b) throw ErrorConfiguracion("ControlJuego: the item button holder \"" + holder.path() + "\" has no button");
    return b;
}

// The picture must be on the button's own object. It carries the item's icon, which vestirTarjeta
// makes transparent rather than removing.
Picture* imagenDeBoton(Button& b) {
    Picture* p = b.gameObject().getComponent<Picture>();
    if (!p) throw ErrorConfiguracion("ControlJuego: the item button \"" + b.gameObject().path() + "\" has no picture");
    return p;
}

// A category the figure wears: one of the editor's categories (not a decoration, a
// background or a floor).
bool seViste(std::string_view c) {
    for (std::string_view n : ListasCategorias::categorias()) {
        if (n == c) return true;
    }
    return false;
}

}  // namespace

// Takes back what vestirTarjeta may have left on a pooled button: the icon's alpha returns to 1
// and the card is hidden. Without this a reused button could show the card of an earlier item.
void ControlJuego::tarjetaComoIcono(Button& b) {
    imagenDeBoton(b)->color.a = 1.0f;
    if (auto* t = b.gameObject().getComponentInChildren<TarjetaElemento>(true)) t->ocultar();
    // The target graphic becomes the parent's picture, whose alpha is not touched when the icon is
    // made transparent.
    if (Picture* tarjeta = b.gameObject().parent() ? b.gameObject().parent()->getComponent<Picture>() : nullptr) {
        b.targetGraphic = tarjeta;
    }
}

namespace {

// The figure geometry the cards are framed by, read once for each engine and file.
struct GeometriaTarjetas {
    // The path last tried, whether or not the reading succeeded.
    std::string archivo;
    PlantillaPersonaje plantilla;
    // The template may be used only while this is true.
    bool leida = false;
};

// The card framing of a category, from the figure geometry of the running store; the whole
// item when the geometry cannot be read (logged).
TarjetaElemento::Encuadre encuadreDe(const std::string& categoria) {
    Engine* motor = Engine::currentOrNull();
    if (!motor) return {};
    // Bound by reference, so the assignments below write to the record kept in the engine's
    // context.
    auto& [archivo, plantilla, leida] = motor->context().slot<GeometriaTarjetas>();
    const std::string ruta = motor->resources().filePath("Data/figura", ".xml");
    if (ruta != archivo) {
        // Set before reading, so a file that fails is tried and logged once and not again for each
        // card. Later calls with the same path skip the reading and return the default framing.
        archivo = ruta;
        try {
            plantilla = PlantillaPersonaje::cargar(ruta);
            leida = true;
        } catch (const std::exception& e) {
            leida = false;
            Log::error(std::string("ControlJuego: the item cards show whole items: ") + e.what());
        }
    }
    if (!leida) return {};
    const PlantillaPersonaje::Tarjeta t = plantilla.tarjeta(categoria);
    // Encuadre is filled by position, so this order has to follow the order of its members.
    return {t.izquierda, t.conBanda, t.desde, t.hasta};
}

}  // namespace

// Starts from the plain icon and replaces it only if a card can be built. A missing
// TarjetaElemento, a category the figure does not wear, an item whose layers cannot be found or a
// card that shows nothing each leave the icon in place, so one bad item does not stop the panel
// from filling.
void ControlJuego::vestirTarjeta(const std::string& categoria, int i, Button& b) {
    tarjetaComoIcono(b);
    auto* t = b.gameObject().getComponentInChildren<TarjetaElemento>(true);
    if (!t || !seViste(categoria)) return;
    std::vector<TarjetaElemento::Capa> capas;
    bool espejo = false;
    try {
        // The editor's own figure, whatever figure the assembly was last pointed at.
        struct Editor {
            GameObject*& f;
            GameObject* antes;
            // A null figura_ makes parte look on the editor's own figure. The destructor puts the
            // old value back on a throw too, before the catch block runs.
            explicit Editor(GameObject*& x) : f(x), antes(x) { f = nullptr; }
            ~Editor() { f = antes; }
        } editor(figura_);
        GameObject* P = parte(categoria);
        // The same placement rule serves ponerCapas, so the card and the dressed figure agree on
        // which layer goes where.
        const ColocacionCapas r = colocacionCapas(categoria, obtenerSprite(categoria, i));
        // A missing child yields a null tint here, where hijo would throw.
        auto pic = [](GameObject* o) { return o ? o->getComponent<Picture>() : nullptr; };
        // Back to front as the figure draws them: base, the part's own picture, then the
        // hands' third picture. The empty picture of a layer the item lacks is left out,
        // so it does not count when the card is fitted.
        auto poner = [&](const SpritePtr& s, Picture* tinte) {
            if (s && s->name != "mascara") capas.push_back({s, tinte});
        };
        if (r.conCero) poner(r.cero, pic(P->child(categoria + "_0")));
        poner(r.parte, pic(P));
        if (r.conUno) poner(r.uno, pic(P->child(categoria + "_1")));
        // This y is a quaternion component, not an angle: 0 for an unturned part and 1 in size for
        // a half turn about the vertical axis. The limit leaves room for rounding, so -0.9995
        // still counts as mirrored.
        espejo = P->localRotation().y <= -0.999f;
    } catch (const std::exception& e) {
        Log::error("ControlJuego: the card of " + categoria + "_" + std::to_string(i) + " shows its icon: " + e.what());
        return;
    }
    t->mostrar(capas, espejo, encuadreDe(categoria));
    // The icon's alpha is lowered only after this test, so a button is not left with neither card
    // nor icon.
    if (!t->mostrando()) return;
    // The button's own picture (the item's icon) stays as the button's picture, unseen.
    imagenDeBoton(b)->color.a = 0.0f;
}

// A null button is an ordinary case, as nothing may be selected when a category opens. Without the
// botonSeleccion the picture stays as it is and only a warning is logged.
void ControlJuego::marcarBotonCategoria(GameObject* boton, const std::string& categoria, bool seleccionado) const {
    if (!boton) return;
    botonSeleccion* fotos = botonSeleccion::Instance();
    if (!fotos) {
        Log::warning("ControlJuego: no botonSeleccion in the scene; the category button keeps its picture");
        return;
    }
    Picture* p = boton->getComponent<Picture>();
    if (!p) p = boton->getComponentInChildren<Picture>(true);
    if (!p) return;
    p->sprite = fotos->devolverBotonSeleccionado(categoria, seleccionado);
}

void ControlJuego::ConstruirPanelCategoria(std::string categoria) {
    // The position tool looks at the category change whichever way this ends.
    struct AlTerminar {
        const Colaborador<HerramientaPosicion>& oyente;
        ~AlTerminar() {
            HerramientaPosicion* c = oyente.get();
            if (!c) return;
            // This destructor can run while another exception is on its way out, and an exception
            // escaping it would end the program, so it is caught and logged here.
            try {
                c->alCambiarCategoria();
            } catch (const std::exception& e) {
                Log::error(std::string("ControlJuego: after a category change: ") + e.what());
            }
        }
    } alTerminar{colaboradores.posicion};

    // The old button goes with the old ActivePanel, so it has to be unmarked before both are
    // overwritten below.
    if (btnCategoriaActual && !ActivePanel.empty()) marcarBotonCategoria(btnCategoriaActual, ActivePanel, false);

    EventSystem* eventos = EventSystem::current();
    // The pressed button is taken from the event system's selection, not passed in; without an
    // event system no button is marked.
    btnCategoriaActual = eventos ? eventos->selectedObject() : nullptr;
    ActivePanel = categoria;
    marcarBotonCategoria(btnCategoriaActual, categoria, true);

    publicidad().seDebeMostrarAD(currentNum);
    sonidoClick();

    // The category is searched for inside the list, not the other way round: "fondo" is found and
    // leaves the zoom alone, "ojos" is not found and sets it.
    if (!contiene(kSinZoom, categoria)) {
        if (ZoomFigura* zoom = colaboradores.zoom.get()) {
            if (ListasCategorias::esCara(categoria)) {
                zoom->PersonajeCara();
            } else {
                zoom->PersonajeCuerpo();
            }
        }
    }

    if (GameObject* mostrado = GameObject::findWithTag("pnlElemento")) {
        // The panel's name holds the category it was filled for. With "ScrollRectOpcionesojos"
        // showing, choosing "ojos" again stops here and keeps the filled buttons.
        if (contiene(mostrado->name(), categoria)) return;
        mostrado->setActive(false);
    }
    // For these two the panel shown before is already hidden and ActivePanel already changed, but
    // no items are loaded.
    if (categoria == "letras" || categoria == "personaje") return;

    if (!PrefabPanel) throw ErrorConfiguracion("ControlJuego: PrefabPanel is not set");
    // The panel is switched on before it is filled, because cargarElementosTema refuses a
    // container that is not active in the hierarchy.
    PrefabPanel->setActive(true);
    PrefabPanel->setName("ScrollRectOpciones" + categoria);
    ObjetPooler* pool = ObjetPooler::current();
    if (!pool) throw ErrorConfiguracion("ControlJuego: the editor scene has no ObjetPooler");
    pool->setParentName(categoria);
    cargarElementosTema(categoria);
}

// A missing pool is a set-up fault and throws, while a used-up pool gives null, which callers
// answer by leaving that button out.
GameObject* ControlJuego::botonDelPool(const std::string& categoria) const {
    ObjetPooler* pool = ObjetPooler::current();
    if (!pool) throw ErrorConfiguracion("ControlJuego: the editor scene has no ObjetPooler");
    GameObject* holder = pool->getPooledObject(categoria);
    if (!holder) Log::warning("ControlJuego: the item button pool is used up; \"" + categoria + "\" shows fewer items");
    return holder;
}

void ControlJuego::cargarElementosTema(std::string categoria) {
    const std::string hoja = ListasCategorias::hojaDe(categoria);
    // The sheet's name serves as both folder and file, so the sheet "ojos" is loaded from
    // "Sprites/ojos/ojos".
    std::vector<SpritePtr> sprites = Engine::current().resources().loadAll("Sprites/" + hoja + "/" + hoja);

    GameObject* contenedor = GameObject::find("PANEL" + categoria);
    if (!contenedor || !contenedor->activeInHierarchy()) {
        throw ErrorConfiguracion("ControlJuego: no shown item container \"PANEL" + Log::printable(categoria) + "\"");
    }

    // The first holder is meant for the "none" button; a category without one switches the holder
    // off.
    if (GameObject* holder = botonDelPool(categoria)) {
        if (sinBotonNada(categoria)) {
            holder->setActive(false);
        } else {
            const std::string nombre = categoria + "_none";
            Button* b = botonDe(*holder);
            tarjetaComoIcono(*b);
            holder->setName(nombre);
            // CambiarItem recognises this choice by "none" in the selected object's name, so the
            // name must keep that word.
            b->gameObject().setName(nombre);
            b->onClick.clear();
            // For the background this place opens PickImage instead of clearing anything. Without
            // the picture collaborator a click does nothing.
            if (categoria == "fondo") {
                const FondoEscena* fondo = colaboradores.fondo.get();
                SpritePtr subir = fondo ? fondo->spriteSubirFondo()
                                        : Engine::current().resources().loadSprite("Sprites/ui/subirFondo");
                imagenDeBoton(*b)->sprite = subir;
                b->onClick.set([this] {
                    if (SubidaImagenes* imagenes = colaboradores.imagenes.get()) imagenes->PickImage(1080);
                });
            } else {
                PartesRef* r = PartesRef::current();
                if (!r) throw ErrorConfiguracion("ControlJuego: the editor scene has no PartesRef");
                // The picture shows what ponerNada will put on the part: ManosSimples for the
                // hands, mascara for the others.
                const bool mano = categoria == "manoI" || categoria == "manoD";
                imagenDeBoton(*b)->sprite = mano ? r->ManosSimples : r->mascara;
                b->onClick.bind(*this, "CambiarItem", CallArgument{categoria});
            }
        }
    }

    for (std::size_t i = 0; i < sprites.size(); ++i) ponerElementoTema(categoria, static_cast<int>(i), false, sprites[i]);

    // The grid has grown with its new buttons: show its first row from the start.
    if (ScrollView* vista = contenedor->getComponentInParent<ScrollView>()) {
        // The scroll position is relative to the content's size, so the grid is laid out before
        // the position is set.
        if (GridLayout* grid = contenedor->getComponent<GridLayout>()) grid->layoutNow();
        vista->setNormalizedPosition({0.0f, 1.0f});
    }
}

// Sprite 3 of "ojos" gives the holder "panelojos_3" and the button "ojos_3", and CambiarItem later
// reads the 3 back. When the pool is used up the item is left out.
void ControlJuego::ponerElementoTema(const std::string& categoria, int i, bool, SpritePtr sp) {
    GameObject* holder = botonDelPool(categoria);
    if (!holder) return;
    holder->setName("panel" + categoria + "_" + std::to_string(i));
    Button* b = botonDe(*holder);
    b->gameObject().setName(categoria + "_" + std::to_string(i));
    imagenDeBoton(*b)->sprite = std::move(sp);
    // Comes after the icon is set, since the icon is what remains if no card can be built.
    vestirTarjeta(categoria, i, *b);
    // A pooled button may still carry the action of its last item.
    b->onClick.clear();
    if (ListasCategorias::esDrag(categoria)) {
        // The click comes long after this call, so the category is captured by copy.
        b->onClick.set([this, categoria] { pasos->crearDragables(categoria); });
    } else {
        b->onClick.bind(*this, "CambiarItem", CallArgument{categoria});
    }
}

// 0 lowers the open part by one unit, 1 raises it by one, and any other value returns it to its
// starting height; x and z stay. Categories that esNoP names are passed over in silence.
void ControlJuego::moverItem(int arriba) {
    if (ListasCategorias::esNoP(ActivePanel)) return;
    moverCapa* capas = moverCapa::Instance();
    if (!capas) throw ErrorConfiguracion("ControlJuego: the editor scene has no layer table (moverCapa)");
    auto it = capas->nombrelayer.find(ActivePanel);
    if (it == capas->nombrelayer.end()) throw ErrorClaveFaltante(ActivePanel);
    // The table gives a position in layers, and at() throws if that position is outside the list.
    GameObject* capa = capas->layers.at(static_cast<std::size_t>(it->second));
    Vector3 p = capa->localPosition();
    if (arriba == 0) {
        p.y -= 1.0f;
    } else if (arriba == 1) {
        p.y += 1.0f;
    } else {
        p.y = obtenerPosicionInicial(ActivePanel).y;
    }
    capa->setLocalPosition(p);
}

// Any value but "pantallaCompleta" only plays the click.
void ControlJuego::OcultarMostrar(std::string tema) {
    sonidoClick();
    if (tema == "pantallaCompleta") MostrarOpciones();
}

}  // namespace lirabelle
