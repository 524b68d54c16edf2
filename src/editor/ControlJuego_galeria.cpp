// The character gallery: saving the character under a checked name with its biography,
// the list of saved characters, opening one for editing, deleting one, and the blank and
// example characters.
#include <array>
#include <functional>
#include <iterator>
#include <set>

#include "editor/ControlJuego.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/UnicodeText.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/ui/TextField.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

namespace {

constexpr const char* kContenedorLista = "PANELpersonaje";
constexpr int kEntradasFijas = 2;
constexpr const char* kEjemplo = "personaje_ejemplo";

const IDIOMA& textos() { return IdiomaController::actualOIngles(); }

template <class T> T* componente(GameObject* o, const char* que) {
    T* c = o ? o->getComponent<T>() : nullptr;
    if (!c) throw ErrorConfiguracion(std::string("ControlJuego: \"") + (o ? o->path() : "(none)") + "\" has no " + que);
    return c;
}

void escribir(GameObject* o, const std::string& texto) {
    if (Label* l = o->getComponent<Label>()) {
        l->setText(texto);
    } else if (TextField* t = o->getComponent<TextField>()) {
        t->setText(texto);
    } else if (Label* dentro = o->getComponentInChildren<Label>(true)) {
        dentro->setText(texto);
    } else {
        throw ErrorConfiguracion("ControlJuego: \"" + o->path() + "\" shows no text");
    }
}

void ocultar(GameObject* o) {
    if (o) o->setActive(false);
}

}  // namespace

const std::array<std::string_view, 27>& ControlJuego::nombresReservados() {
    static constexpr std::array<std::string_view, 27> nombres{
        "cola",    "alas",   "cabelloAtras", "colitas",  "base",     "cuerpo",   "cabelloFrente",
        "orejas",  "nariz",  "ojos",         "cejas",    "lentes",   "pantalon", "mediasCortas",
        "zapatos", "shorts", "camiseta",     "vestido",  "gorro",    "sueter",   "collar",
        "boca",    "cachetes", "cuernos",    "aretes",   "sellos",   "manos"};
    return nombres;
}

bool ControlJuego::hasSpecialChar(const std::string& input) {
    for (std::string_view r : nombresReservados()) {
        if (input == r) return true;
    }
    // Controls (a NUL cuts the name short for every reader) and direction overrides (the
    // name would show other than it is stored) are refused like the listed characters.
    if (UnicodeText::hasControlOrBidiControl(input)) return true;
    // The list holds multi-byte characters; a whole UTF-8 sequence only ever matches
    // where that character stands, so a substring search per character is exact.
    std::string_view lista = caracteresProhibidos;
    for (std::size_t i = 0; i < lista.size();) {
        std::size_t n = 1;
        const auto b = static_cast<unsigned char>(lista[i]);
        if (b >= 0xF0) n = 4;
        else if (b >= 0xE0) n = 3;
        else if (b >= 0xC0) n = 2;
        if (input.find(lista.substr(i, n)) != std::string::npos) return true;
        i += n;
    }
    return false;
}

std::string ControlJuego::normalizarNombre(const std::string& nombre) {
    const std::string recortado = UnicodeText::trimSpace(nombre);
    return UnicodeText::nfc(recortado).value_or(recortado);
}

// ---- Dialogs --------------------------------------------------------------------------

GameObject* ControlJuego::hijoDialogo(GameObject* panel, std::string_view ruta) const {
    if (!panel) throw ErrorConfiguracion("ControlJuego: the dialog is not set in the scene");
    GameObject* o = panel->findPath(ruta);
    if (!o) o = panel->findInDescendants(ruta);
    if (!o) throw ErrorConfiguracion("ControlJuego: \"" + panel->path() + "\" has no \"" + std::string(ruta) + "\"");
    return o;
}

void ControlJuego::preguntarGaleria(const std::string& texto1, const std::string& texto2, bool conNombre,
                                    bool conRename, std::function<void()> alConfirmar) {
    PonerTextoPanel("panelConfirmar", texto1, texto2, "btnConfirmar", std::move(alConfirmar), conNombre);
    if (btnRename) btnRename->setActive(conRename);
}

void ControlJuego::pedirNombre(const std::string& mensaje) {
    preguntarGaleria(textos().CONFIRMATION_PANELNAME_YOUR_CHARACTER[0], mensaje, true, false,
                     [this] { guardarPersonaje(false); });
}

// ---- Saving ---------------------------------------------------------------------------

void ControlJuego::guardarPersonaje(bool overr) {
    if (!manager) manager = &ManejadorDatos::Instance();
    if (HerramientaPosicion* posicion = colaboradores.posicion.get()) posicion->quitarRecuadro();

    TextoOpcional& nombre = personaje_.Name();
    // A name typed in the biography is checked in its normal form; the name of a character
    // opened from the gallery stays as stored, even when an older save kept another form.
    if (nombre && normalizarNombre(*nombre) != *nombre && !personajeGuardado(*nombre)) {
        nombre = normalizarNombre(*nombre);
    }
    if (!nombre || nombre->empty()) {
        nombre.reset();
        if (inputNombre) {
            std::string tecleado = normalizarNombre(inputNombre->text);
            if (!tecleado.empty()) nombre = std::move(tecleado);
        }
    }
    if (!nombre || hasSpecialChar(*nombre)) {
        Log::info("ControlJuego: name refused: \"" + Log::printable(nombre.value_or("")) + "\"");
        nombre.reset();
        const std::string& aviso = textos().CONFIRMATION_PANELNAME_YOUR_CHARACTER[2];
        if (panelConfirmar && panelConfirmar->activeInHierarchy()) {
            escribir(hijoDialogo(panelConfirmar, "Panel/texto2"), aviso);
            enfocarNombre();  // the player types another name straight away
        } else {
            // Saved from the biography form with a refused name: ask for one here.
            pedirNombre(aviso);
        }
        return;
    }

    if (inputNombre) inputNombre->setText("");
    if (!overr && personajeGuardado(*nombre)) {
        cambioMenu("save");
        return;
    }

    const std::string guardado = *nombre;
    if (ZoomFigura* zoom = colaboradores.zoom.get()) zoom->PersonajeCuerpo();
    construirPersonaje();
    ocultar(panelConfirmar);
    // The thumbnail is written first and the record stored right after it (at the end of
    // this frame, when the picture is taken): a game killed between the two leaves at
    // worst a thumbnail without a character, never a listed character without its
    // thumbnail.
    // Without a picture component the character is saved without a thumbnail.
    if (SubidaImagenes* imagenes = colaboradores.imagenes.get()) {
        guardadoPendiente_ = guardado;
        try {
            imagenes->capturarMiniatura(guardado);
            return;
        } catch (const std::exception& e) {
            // A thumbnail that cannot be taken must not cost the player the character.
            Log::error("ControlJuego: no thumbnail for \"" + Log::printable(guardado) + "\": " + e.what());
        }
    }
    guardadoPendiente_ = guardado;
    (void)completarGuardado(guardado);
}

bool ControlJuego::completarGuardado(const std::string& guardado) {
    // Called once its thumbnail was written (or failed): a file written within the same
    // tick of the file clock as the last one must still show, so the card is made afresh.
    tarjetas_.erase(guardado);
    if (guardadoPendiente_ != guardado) return false;  // no save of this name waits for its thumbnail
    guardadoPendiente_.reset();
    try {
        manager->guardar(personaje_, guardado);
    } catch (const std::exception& e) {
        // Nothing was stored (the save commits as one): say so, and keep the name so that
        // SAVE tries again. The thumbnail's report stays silent for this save.
        Log::error("ControlJuego: \"" + Log::printable(guardado) + "\" could not be saved: " + e.what());
        guardadoFallido_ = guardado;
        const IDIOMA& t = textos();
        PonerTextoPanel("panelConfirmacion", t.AVISOS_DATOS[4], t.AVISOS_DATOS[5], "btnCerrar", {}, false);
        return true;
    }
    guardadoFallido_.reset();
    // Its figure on the scene shows the saved look when the player returns to the scene.
    try {
        renovarFiguraEscena(guardado);
    } catch (const std::exception& e) {
        Log::error("ControlJuego: the figure of \"" + Log::printable(guardado) + "\" on the scene could not be renewed: " + e.what());
    }
    personaje_.Name().reset();
    Log::info("ControlJuego: character \"" + Log::printable(guardado) + "\" saved");
    return true;
}

void ControlJuego::renamePersonaje() {
    // The question of an import: the imported character is the one renamed.
    if (importacion_ && importacion_->preguntando) {
        pedirNombreImportado(textos().CONFIRMATION_PANELNAME_YOUR_CHARACTER[1]);
        return;
    }
    personaje_.Name().reset();
    cambioMenu("save");
}

void ControlJuego::guardarBio() {
    sonidoClick();
    if (!infoBio) throw ErrorConfiguracion("ControlJuego: infoBio is not set in the scene");
    auto leer = [&](const char* campo) -> std::string {
        return componente<TextField>(hijoDialogo(infoBio, campo), "text field")->text;
    };
    personaje_.Name() = leer("InputName");
    personaje_.Edad() = leer("InputAge");
    personaje_.Gustos() = leer("InputLikes");
    personaje_.Disgustos() = leer("InputDislikes");
    personaje_.Resumen() = leer("InputSummary");
    cerrar();
}

// ---- The list -------------------------------------------------------------------------

bool ControlJuego::personajeGuardado(const std::string& nombre) const {
    ManejadorDatos& m = manager ? *manager : ManejadorDatos::Instance();
    try {
        return m.Cargar(nombre).has_value();
    } catch (const std::exception&) {
        return true;
    }
}

std::optional<Personaje> ControlJuego::cargarLegible(const std::string& nombre) const {
    ManejadorDatos& m = manager ? *manager : ManejadorDatos::Instance();
    try {
        return m.Cargar(nombre);
    } catch (const std::exception& e) {
        Log::error("ControlJuego: the stored character \"" + Log::printable(nombre) + "\" does not read: " + e.what());
        return std::nullopt;
    }
}

bool ControlJuego::personajeDanado(const std::string& nombre) {
    if (!manager) manager = &ManejadorDatos::Instance();
    try {
        if (manager->Cargar(nombre)) return false;
        Log::error("ControlJuego: \"" + Log::printable(nombre) + "\" is listed but no such character is stored");
    } catch (const std::exception& e) {
        Log::error("ControlJuego: the stored character \"" + Log::printable(nombre) + "\" does not read: " + e.what());
    }
    return true;
}

void ControlJuego::avisarPersonajeDanado() {
    if (!panelConfirmacion) {
        Log::warning("ControlJuego: no message dialog to say that a character cannot be read");
        return;
    }
    const IDIOMA& t = textos();
    PonerTextoPanel("panelConfirmacion", t.AVISOS_DATOS[10], t.AVISOS_DATOS[11], "btnCerrar", {}, false);
}

GameObject* ControlJuego::contenedorLista() const {
    if (!panelPersonajeCargar) throw ErrorConfiguracion("ControlJuego: panelPersonajeCargar is not set in the scene");
    GameObject* c = panelPersonajeCargar->findInDescendants(kContenedorLista);
    if (!c) throw ErrorConfiguracion("ControlJuego: \"" + panelPersonajeCargar->path() + "\" has no \"PANELpersonaje\"");
    return c;
}

void ControlJuego::ocultarPanelItems() {
    if (GameObject* p = GameObject::findWithTag("pnlElemento")) p->setActive(false);
}

void ControlJuego::quitarFondoEditor() {
    if (FondoEscena* fondo = colaboradores.fondo.get()) fondo->QuitarFondo();
}

void ControlJuego::restaurarBotonCategoria() {
    if (!btnCategoriaActual || btnCategoriaActual->destroyPending()) return;
    Picture* p = btnCategoriaActual->getComponent<Picture>();
    const std::string visto = p ? p->spriteName() : std::string();
    const std::string sel = "categoriaSeleccion_";
    if (!p || visto.rfind(sel, 0) != 0) return;
    if (Engine* e = Engine::currentOrNull()) {
        if (SpritePtr normal = e->resources().loadSprite("Sprites/botones/categoria", "categoria_" + visto.substr(sel.size()))) {
            p->sprite = normal;
        }
    }
}

void ControlJuego::cargarPersonajes() {
    if (!manager) manager = &ManejadorDatos::Instance();
    restaurarBotonCategoria();
    EventSystem* eventos = EventSystem::current();
    GameObject* pulsado = eventos ? eventos->selectedObject() : nullptr;
    btnCategoriaActual = pulsado;
    if (pulsado && pulsado->name() == "btnPersonaje") {
        ActivePanel = "personaje";
        if (Picture* p = pulsado->getComponent<Picture>()) {
            if (Engine* e = Engine::currentOrNull()) {
                if (SpritePtr s = e->resources().loadSprite("Sprites/botones/categoriaSeleccion", "categoriaSeleccion_44")) {
                    p->sprite = s;
                }
            }
        }
    } else {
        ActivePanel = "";
    }

    if (ObjetosDrag) ObjetosDrag->setActive(true);
    ocultarPanelItems();
    ocultar(pposicion);

    const std::vector<TextoOpcional> nombres = manager->ObtenerPersonajes();
    if (!panelPersonajeCargar) throw ErrorConfiguracion("ControlJuego: panelPersonajeCargar is not set in the scene");
    panelPersonajeCargar->setActive(true);
    // The list belongs to the scene mode; opened from the editor, it brings the scene.
    if (!panelPersonajeCargar->activeInHierarchy()) {
        if (VistaEscenaPersonajes* vista = colaboradores.vista.get()) vista->verEditorMulti("multi");
    }

    GameObject* lista = contenedorLista();
    Engine* engine = Engine::currentOrNull();
    auto quitar = [engine](GameObject* viejo) {
        if (engine) {
            engine->destroy(*viejo);
        } else {
            viejo->setActive(false);
        }
    };
    // Only cards standing in the list now are kept; a card gone meanwhile is forgotten
    // before anything reads its pointer.
    std::set<const GameObject*> enLista;
    for (int i = kEntradasFijas; i < lista->childCount(); ++i) {
        if (!lista->childAt(i)->destroyPending()) enLista.insert(lista->childAt(i));
    }
    for (auto it = tarjetas_.begin(); it != tarjetas_.end();) {
        it = enLista.count(it->second.tarjeta) ? std::next(it) : tarjetas_.erase(it);
    }
    if (!nombres.empty() && !prefabPersonajePanel) {
        throw ErrorConfiguracion("ControlJuego: prefabPersonajePanel is not set in the scene");
    }

    // What every card shares, looked up once (finding the text tables walks the scene):
    // the damaged label, and the version of the store's file, which another program (the
    // store inspector) moves when it writes to it.
    const std::int64_t version = manager->store().externalVersion();
    const std::optional<std::string> comun =
        version < 0 ? std::nullopt : std::optional<std::string>(std::to_string(version) + "|" + textos().AVISOS_DATOS[10]);
    std::vector<GameObject*> orden;
    std::set<const GameObject*> usadas;
    for (const TextoOpcional& n : nombres) {
        if (!n) continue;
        const std::string& nombre = *n;
        const std::optional<std::string> firma = comun ? firmaTarjeta(nombre, *comun) : std::nullopt;
        auto hecha = tarjetas_.find(nombre);
        if (hecha != tarjetas_.end() && firma && hecha->second.firma == *firma && !usadas.count(hecha->second.tarjeta)) {
            orden.push_back(hecha->second.tarjeta);
            usadas.insert(hecha->second.tarjeta);
            continue;
        }
        GameObject* nueva = crearTarjeta(lista, nombre);
        if (!nueva) continue;
        orden.push_back(nueva);
        usadas.insert(nueva);
        if (firma) {
            tarjetas_[nombre] = TarjetaHecha{nueva, *firma};
        } else {
            tarjetas_.erase(nombre);
        }
    }
    for (int i = lista->childCount() - 1; i >= kEntradasFijas; --i) {
        GameObject* o = lista->childAt(i);
        if (!o->destroyPending() && !usadas.count(o)) quitar(o);
    }
    for (auto it = tarjetas_.begin(); it != tarjetas_.end();) {
        it = usadas.count(it->second.tarjeta) ? std::next(it) : tarjetas_.erase(it);
    }
    // The cards in the list's order after the two fixed ones; those going stay behind them
    // until the end of the frame.
    for (std::size_t i = 0; i < orden.size(); ++i) {
        const int donde = kEntradasFijas + static_cast<int>(i);
        if (lista->childAt(donde) != orden[i]) orden[i]->setSiblingIndex(donde);
    }
}

std::optional<std::string> ControlJuego::firmaTarjeta(const std::string& nombre, const std::string& comun) const {
    const SubidaImagenes* imagenes = colaboradores.imagenes.get();
    const std::optional<std::string> miniatura = imagenes ? imagenes->firmaMiniatura(nombre) : std::string("-");
    if (!miniatura || !manager) return std::nullopt;
    // The record is read under its key, or under the bare name an older save used: while
    // neither is written, the card's record (or its being missing or damaged) is the same.
    const PreferenceStore& s = manager->store();
    return std::to_string(s.revision(ManejadorDatos::clavePersonaje(nombre))) + "|" + std::to_string(s.revision(nombre)) +
           "|" + *miniatura + "|" + comun;
}

GameObject* ControlJuego::crearTarjeta(GameObject* lista, const std::string& nombre) {
    // One entry that cannot be made does not keep the others from the list.
    try {
        GameObject* entrada = GameObject::instantiate(*prefabPersonajePanel, lista);
        entrada->setName(nombre + "Panel");
        entrada->setActive(true);
        escribir(hijoDialogo(entrada, "txtNombre"), nombre);

        GameObject* icono = hijoDialogo(entrada, "otro/icon");
        const SubidaImagenes* imagenes = colaboradores.imagenes.get();
        SpritePtr miniatura = imagenes ? imagenes->colocarIcono(nombre) : nullptr;
        if (!miniatura || ResourceStore::isPlaceholder(miniatura)) miniatura = miniaturaVacia;
        if (Picture* p = icono->getComponent<Picture>()) p->sprite = miniatura;

        auto enlazar = [&](GameObject* o, const char* operacion) {
            Button* b = componente<Button>(o, "button");
            b->onClick.clear();
            b->onClick.bind(*this, operacion, CallArgument(nombre));
        };
        enlazar(hijoDialogo(entrada, "btnCargar"), "cargarPersonaje");
        enlazar(hijoDialogo(entrada, "btnBorrar"), "borrarPersonajePantalla");
        enlazar(hijoDialogo(entrada, "otro/btnExportar"), "exportarPersonaje");
        enlazar(icono, "CargarPersonajeMulti");
        // The avatar badge is the card's own addition: a card without one is still a card.
        if (GameObject* avatar = entrada->findPath("otro/btnAvatar")) enlazar(avatar, "guardarAvatar");
        // A character that cannot be read keeps its card, marked, so that the player
        // sees it and can delete it; open and place say why they cannot.
        if (personajeDanado(nombre)) {
            if (Picture* p = icono->getComponent<Picture>()) p->sprite = miniaturaVacia;
            GameObject* marca = hijoDialogo(icono, "danado");
            marca->setActive(true);
            escribir(marca, textos().AVISOS_DATOS[10]);
        }
        return entrada;
    } catch (const std::exception& e) {
        Log::error("ControlJuego: the list entry of \"" + Log::printable(nombre) + "\" could not be made: " + e.what());
        return nullptr;
    }
}

// ---- The avatar picture ---------------------------------------------------------------

void ControlJuego::guardarAvatar(std::string nombre) {
    sonidoClick();
    RetratoPersonaje* retrato = colaboradores.retrato.get();
    if (!retrato) {
        Log::error("ControlJuego: the scene has no avatar picture (RetratoPersonaje, as AvatarPersonaje); no picture of \"" +
                   Log::printable(nombre) + "\" is made");
        return;
    }
    retrato->guardarRetrato(nombre);
}

GameObject* ControlJuego::figuraDeRegistro(const Personaje& registro, GameObject* padre) {
    if (!prefabPersonaje) throw ErrorConfiguracion("ControlJuego: prefabPersonaje is not set in the scene");
    if (!padre) throw ErrorConfiguracion("ControlJuego: no object to hold a figure made from a record");
    // Dressing goes through the current character's record and figure and may make the
    // new figure the layer tool's current one: all three are put back.
    moverCapa* capas = moverCapa::Instance();
    struct Restaurar {
        ControlJuego& cj;
        moverCapa* capas;
        Personaje personaje;
        GameObject* figura;
        GameObject* actual;
        ~Restaurar() {
            cj.personaje_ = std::move(personaje);
            cj.figura_ = figura;
            if (capas) capas->personajeActual = actual;
        }
    } restaurar{*this, capas, personaje_, figura_, capas ? capas->personajeActual : nullptr};

    // As opening it in the editor shows it: a part stored at the origin keeps its
    // starting place (a figure on the scene takes every stored place as it is).
    // A record without a layer order takes the start-up one, on the copy itself (dressing
    // would otherwise put the editor's figure back in that order); a background the record
    // names is the scene's, not the figure's, and is left out.
    Personaje comoEnEditor = registro;
    if (!comoEnEditor.OrdenPartes() && capas) {
        comoEnEditor.OrdenPartes().emplace();
        for (const std::string& c : capas->capasActuales) comoEnEditor.OrdenPartes()->emplace_back(c);
    }
    if (comoEnEditor.Elementos()) {
        std::vector<Elemento>& elementos = *comoEnEditor.Elementos();
        std::erase_if(elementos, [](const Elemento& e) { return e.Categoria() == std::string("fondo"); });
        for (Elemento& e : elementos) {
            const Vector3& p = e.Posicion();
            const auto inicio = pInicial.find(e.Categoria().value_or(""));
            if (p.x == 0.0f && p.y == 0.0f && p.z == 0.0f && inicio != pInicial.end()) e.Posicion() = inicio->second;
        }
    }
    GameObject* figura = GameObject::instantiate(*prefabPersonaje, padre);
    figura->setName(registro.Name().value_or("figura"));
    figura->setActive(true);
    try {
        vestirFigura(comoEnEditor, figura);
    } catch (...) {
        figura->setActive(false);
        if (Engine* e = Engine::currentOrNull()) e->destroy(*figura);
        throw;
    }
    return figura;
}

// ---- Opening, new, example ------------------------------------------------------------

void ControlJuego::cargarPersonaje(std::string nombrePersonaje) {
    if (!manager) manager = &ManejadorDatos::Instance();
    sonidoClick();
    std::optional<Personaje> registro = cargarLegible(nombrePersonaje);
    if (!registro) {
        // The list and the records change together; a name without a record is stale data.
        Log::error("ControlJuego: no readable character \"" + Log::printable(nombrePersonaje) + "\" to open");
        avisarPersonajeDanado();
        return;
    }
    if (VistaEscenaPersonajes* vista = colaboradores.vista.get()) vista->verEditorMulti("editor");
    reestablecerPersonaje();
    personaje_ = std::move(*registro);
    personaje_.Name() = nombrePersonaje;
    colocarPersonaje(personaje_);
    ocultarPanelItems();
    quitarFondoEditor();
}

void ControlJuego::CrearNuevoPersonaje() {
    if (VistaEscenaPersonajes* vista = colaboradores.vista.get()) vista->verEditorMulti("editor");
    reestablecerPersonaje();
    ocultarPanelItems();
    quitarFondoEditor();
}

void ControlJuego::CrearPersonajeEjemplo() {
    if (VistaEscenaPersonajes* vista = colaboradores.vista.get()) vista->verEditorMulti("editor");
    reestablecerPersonaje();
    colocarZudor();
    ocultarPanelItems();
    quitarFondoEditor();
}

void ControlJuego::cargarPersonajeEjemploEscena() { cargarPersonajeEjemploEscena(Vector3{}); }

void ControlJuego::cargarPersonajeEjemploEscena(const Vector3& posicion) {
    if (figuraEscena(kEjemplo)) return;
    mostrarEscena();
    GameObject* figura = crearFiguraEscena(prefabEjemploPer, kEjemplo);
    figura->setLocalPosition({posicion.x, posicion.y, 0.0f});
    vestirEjemploEscena(figura);
}

// The scene's example template is a bare figure; the copy is dressed here in the look the
// example card gives the editor's figure (the default look's items, then the example's
// items, tints and two moved parts); a test compares both figures picture by picture. The
// character being edited and its figure are left as they are.
void ControlJuego::vestirEjemploEscena(GameObject* figura) {
    struct Restaurar {
        TextoOpcional& nombre;
        TextoOpcional nombreAntes;
        GameObject*& figura;
        GameObject* figuraAntes;
        ~Restaurar() {
            nombre = std::move(nombreAntes);
            figura = figuraAntes;
        }
    } restaurar{personaje_.Name(), personaje_.Name(), figura_, figura_};

    // ponerItem finds a scene figure by the current character's name.
    personaje_.Name() = kEjemplo;
    vestirAspectoInicial(true);
    vestirEjemplo(true);
    figura_ = figura;
    pintarEjemplo();
}

// ---- Deleting -------------------------------------------------------------------------

void ControlJuego::borrarPersonajePantalla(std::string nombre) {
    const IDIOMA& t = textos();
    preguntarGaleria(t.CONFIRMATION_PANEL[0], t.CONFIRMATION_PANEL[1], false, false,
                     [this, nombre] { borrarPersonaje(nombre); });
}

void ControlJuego::borrarPersonaje(std::string nombre) {
    if (!manager) manager = &ManejadorDatos::Instance();
    ocultar(panelConfirmar);
    // Logged before the store changes: whatever is said about this character until here
    // may no longer hold once this line is written.
    Log::info("ControlJuego: deleting character \"" + Log::printable(nombre) + "\"");
    if (panelPersonajeCargar) {
        if (GameObject* entrada = contenedorLista()->child(nombre + "Panel")) {
            if (Engine* e = Engine::currentOrNull()) e->destroy(*entrada);
        }
    }
    // Its figure leaves the scene with it: the stored scene no longer names it. The other
    // figures stay, the layer tool's current one included.
    if (const VistaEscenaPersonajes* vista = colaboradores.vista.get(); vista && vista->contenedorFiguras()) {
        if (GameObject* figura = figuraEscena(nombre)) {
            if (moverCapa* capas = moverCapa::Instance(); capas && capas->personajeActual == figura) {
                capas->personajeActual = nullptr;
            }
            if (Engine* e = Engine::currentOrNull()) e->destroy(*figura);
        }
    }
    // The stored scene lets go of it before its record goes: a game stopped between the two
    // writes keeps a listed character off the scene, never a scene naming one that is gone.
    ActualizarEscenaPersonajes(nombre, "borrar");
    manager->borrar(nombre);
    cargarPersonajes();
}

}  // namespace lirabelle
