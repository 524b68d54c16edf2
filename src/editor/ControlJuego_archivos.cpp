// Character files: a saved character exported as a file through the share sheet, and a
// character file imported into the gallery, picked or dropped onto the window.
#include <utility>

#include "editor/ControlJuego.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/base/DataFolder.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Component.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/GridLayout.hpp"
#include "platform/ui/ScrollView.hpp"
#include "platform/ui/TextField.hpp"
#include "records/ArchivoPersonaje.hpp"
#include "records/Helper.hpp"

namespace lirabelle {

namespace {

// Moves characters between the stored records and files, with dialogs that report each outcome.
// Export loads a record, writes it to the data folder and hands that path to the share sheet.
// Import runs in steps: importarPersonaje starts the pick, importarArchivo reads the file and
// drops unknown items, importarConNombre settles the name, and guardarImportado saves and
// refreshes the list. Between reading and saving the character waits in importacion_, because a
// dialog may stand between the steps; the naming steps do nothing when it is empty.
const IDIOMA& textos() { return IdiomaController::actualOIngles(); }

std::string reemplazar(std::string texto, std::string_view marca, const std::string& valor) {
    // The search goes on behind the inserted value, so a value that itself contains the mark is
    // not replaced again, which would never end. marca must not be empty.
    for (std::size_t i = texto.find(marca); i != std::string::npos; i = texto.find(marca, i + valor.size())) {
        texto.replace(i, marca.size(), valor);
    }
    return texto;
}

std::string conNombre(const std::string& texto, const std::string& nombre) { return reemplazar(texto, "{NOMBRE}", nombre); }

// The text slot that says why a file was refused.
std::size_t ranuraFallo(ArchivoPersonaje::Fallo f) {
    switch (f) {
        case ArchivoPersonaje::Fallo::VersionPosterior: return 5;
        case ArchivoPersonaje::Fallo::Grande: return 6;
        case ArchivoPersonaje::Fallo::Ilegible: return 7;
        // Also reached with Ninguno, when a reading reports no failure but brings no character.
        default: return 4;
    }
}

}  // namespace

void ControlJuego::avisarArchivo(std::size_t ranuraTitulo, const std::string& mensaje) {
    // Without the dialog the message goes unseen and only the log notes it; the title slot is not
    // even looked up.
    if (!panelConfirmacion) {
        Log::warning("ControlJuego: no message dialog to tell the player about a character file");
        return;
    }
    PonerTextoPanel("panelConfirmacion", textos().TEXTOS_ARCHIVOS.at(ranuraTitulo), mensaje, "btnCerrar", {}, false);
}

// ---- Export ---------------------------------------------------------------------------

void ControlJuego::exportarPersonaje(std::string nombre) {
    if (!manager) manager = &ManejadorDatos::Instance();
    sonidoClick();
    std::optional<Personaje> registro = cargarLegible(nombre);
    // The stored text is asked for only when the record itself loads; if either is missing, the
    // player is told the character is damaged and no file is written.
    std::optional<std::string> documento = registro ? manager->documentoPersonaje(nombre) : std::nullopt;
    if (!registro || !documento) {
        avisarPersonajeDanado();
        return;
    }
    // The record as stored; one of an older save that lacks its name gets the listed one.
    if (registro->Name() != TextoOpcional(nombre)) {
        registro->Name() = nombre;
        // documento was taken before the name was filled in, and it is what gets written below, so
        // it has to be made again.
        documento = Helper::Serialize<Personaje>(*registro);
    }
    const IDIOMA& t = textos();
    GameServices* servicios = GameServices::currentOrNull();
    const std::string archivo = ArchivoPersonaje::nombreArchivo(nombre);
    // Stays false on every failing branch below, so one notice at the end serves missing services,
    // a failed write and a share sheet that did not open.
    bool hecho = false;
    if (!servicios) {
        Log::error("ControlJuego: no system services to share the character file through");
    } else {
        const DataFolder datos(servicios->dataDir().empty() ? DataFolder::defaultRoot() : servicios->dataDir());
        const std::string contenido = ArchivoPersonaje::escribir(*documento);
        // bytes points into contenido, which must stay alive and unchanged until the write is
        // done.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(contenido.data());
        const auto ruta = datos.pathOf(archivo);
        // The file has to be on disk before its path goes to the share sheet, so sharing is tried
        // only after a successful write.
        if (!ruta || !datos.write(archivo, {bytes, contenido.size()})) {
            Log::error("ControlJuego: the character file " + Log::printable(archivo) + " could not be written");
        } else if (!servicios->shareSheet().share(ShareRequest{nombre, conNombre(t.TEXTOS_ARCHIVOS[15], nombre),
                                                               ruta->string(), t.TEXTOS_ARCHIVOS[16]})) {
            Log::error("ControlJuego: the share sheet could not be shown for " + Log::printable(archivo));
        } else {
            // Means that the share call succeeded; whether the player then sent the file is not
            // known here.
            hecho = true;
        }
    }
    if (hecho) {
        Log::info("ControlJuego: character \"" + Log::printable(nombre) + "\" exported as " + Log::printable(archivo));
    } else {
        avisarArchivo(13, t.TEXTOS_ARCHIVOS[14]);
    }
}

// ---- Import ---------------------------------------------------------------------------

void ControlJuego::importarPersonaje() {
    sonidoClick();
    GameServices* servicios = GameServices::currentOrNull();
    if (!servicios) {
        Log::error("ControlJuego: no file picker to import a character from");
        return;
    }
    const IDIOMA& t = textos();
    // Both callbacks can run after the editor has ended, so they hold this weak handle instead of
    // this and look the control up again when called.
    std::weak_ptr<Component*> vivo = handle();
    // Serves two cases: the gallery calls it later, or it is called directly below when the pick
    // starts as DropOnly.
    auto avisarSinSelector = [vivo] {
        auto c = vivo.lock();
        if (!c || !*c) return;
        auto* control = static_cast<ControlJuego*>(*c);
        control->avisarArchivo(17, textos().TEXTOS_ARCHIVOS[18]);
    };
    const PhotoGallery::PickStart inicio = servicios->gallery().pickImage(
        t.TEXTOS_ARCHIVOS[0], ArchivoPersonaje::TIPO_MIME,
        [vivo](std::optional<std::string> ruta) {
            auto c = vivo.lock();
            if (!c || !*c || !ruta) return;  // cancelled, or the editor ended meanwhile
            static_cast<ControlJuego*>(*c)->importarArchivo(*ruta);
        },
        avisarSinSelector);
    // Without a chooser the pick waits for a dropped file, which the message says.
    if (inicio == PhotoGallery::PickStart::DropOnly) avisarSinSelector();
}

std::vector<std::string> ControlJuego::quitarItemsDesconocidos(Personaje& p) const {
    std::vector<std::string> fuera;
    // A character without an item list stays without one instead of getting an empty list.
    if (!p.Elementos()) return fuera;
    std::vector<Elemento> quedan;
    for (Elemento& e : *p.Elementos()) {
        if (itemConocido(e)) {
            // Known items keep their order. Moving them out is fine because the whole list is
            // replaced after the loop.
            quedan.push_back(std::move(e));
        } else {
            // The name reported to the player falls back to the category, then to "?".
            fuera.push_back(e.Nombre().value_or(e.Categoria().value_or("?")));
        }
    }
    p.Elementos() = std::move(quedan);
    return fuera;
}

void ControlJuego::importarArchivo(const std::string& ruta) {
    if (!manager) manager = &ManejadorDatos::Instance();
    ArchivoPersonaje::Lectura lectura = ArchivoPersonaje::leerArchivo(ruta);
    if (lectura.fallo != ArchivoPersonaje::Fallo::Ninguno || !lectura.personaje) {
        Log::warning("ControlJuego: the file " + Log::printable(ruta) + " is not imported: " + Log::printable(lectura.detalle));
        // A refused file also ends an earlier import that was still waiting for its name.
        importacion_.reset();
        avisarArchivo(3, textos().TEXTOS_ARCHIVOS.at(ranuraFallo(lectura.fallo)));
        return;
    }
    Importacion importacion;
    importacion.personaje = std::move(*lectura.personaje);
    importacion.desconocidos = quitarItemsDesconocidos(importacion.personaje);
    for (const std::string& d : importacion.desconocidos) {
        Log::info("ControlJuego: the imported character's item \"" + Log::printable(d) + "\" is not in this game; left off");
    }
    // Copied out before the move below empties importacion. A file without a name yields an empty
    // one, which importarConNombre refuses and asks for.
    const std::string nombre = importacion.personaje.Name().value_or("");
    importacion_ = std::move(importacion);
    importarConNombre(nombre, false);
}

void ControlJuego::pedirNombreImportado(const std::string& mensaje) {
    if (!importacion_) return;
    // Cleared so that text left from an earlier question cannot be confirmed as this character's
    // name.
    if (inputNombre) inputNombre->setText("");
    preguntar(textos().TEXTOS_ARCHIVOS[12], mensaje, false, true, [this] {
        // The field is read when the player confirms, not now. A name that is refused again leads
        // back here, so the question repeats until a name passes; without a field the name counts
        // as empty.
        importarConNombre(inputNombre ? inputNombre->text : std::string(), false);
    });
    importacion_->preguntando = true;
}

void ControlJuego::importarConNombre(std::string nombre, bool sobrescribir) {
    if (!importacion_) return;
    const IDIOMA& t = textos();
    // Normalised first, so that the checks, the search for a saved character and the save all use
    // the same spelling.
    nombre = normalizarNombre(nombre);
    // The rule of a typed name, and the length a name field takes.
    if (nombre.empty() || hasSpecialChar(nombre) || !ManejadorDatos::nombreListable(nombre)) {
        Log::info("ControlJuego: the imported name is refused: \"" + Log::printable(nombre) + "\"");
        pedirNombreImportado(t.CONFIRMATION_PANELNAME_YOUR_CHARACTER[2]);
        return;
    }
    // Asked only for a name that has passed the rules. Confirming calls this method again with
    // sobrescribir true, which repeats the name checks but skips this question.
    if (!sobrescribir && personajeGuardado(nombre)) {
        preguntar(t.TEXTOS_ARCHIVOS[10], conNombre(t.TEXTOS_ARCHIVOS[11], nombre), true, false,
                  [this, nombre] { importarConNombre(nombre, true); });
        importacion_->preguntando = true;
        return;
    }
    guardarImportado(nombre);
}

void ControlJuego::guardarImportado(const std::string& nombre) {
    // The caller has made sure that importacion_ is set. It is emptied at once, since a moved-from
    // optional still counts as filled; a failed save therefore ends the import, and the file must
    // be picked again.
    Importacion importacion = std::move(*importacion_);
    importacion_.reset();
    if (panelConfirmar) panelConfirmar->setActive(false);
    importacion.personaje.Name() = nombre;
    try {
        manager->guardar(importacion.personaje, nombre);
    } catch (const std::exception& e) {
        Log::error("ControlJuego: the imported character \"" + Log::printable(nombre) + "\" could not be saved: " + e.what());
        const IDIOMA& t = textos();
        PonerTextoPanel("panelConfirmacion", t.AVISOS_DATOS[4], t.AVISOS_DATOS[5], "btnCerrar", {}, false);
        // Nothing has been refreshed yet, so thumbnail, figure and list stay as they were.
        return;
    }
    Log::info("ControlJuego: character \"" + Log::printable(nombre) + "\" imported");
    // The card shows the imported look at once: its thumbnail is drawn from the stored
    // record as a save would take it. One that cannot be drawn leaves no picture of a
    // character it replaces behind, and the card shows the empty thumbnail.
    if (SubidaImagenes* imagenes = colaboradores.imagenes.get()) {
        RetratoPersonaje* retrato = colaboradores.retrato.get();
        std::vector<uint8_t> jpeg;
        try {
            // With no retrato the bytes stay empty and take the same path as a failed drawing: the
            // old thumbnail is removed.
            if (retrato) jpeg = retrato->miniaturaDeRegistro(importacion.personaje);
        } catch (const std::exception& e) {
            Log::error("ControlJuego: the thumbnail of \"" + Log::printable(nombre) + "\" could not be drawn: " + e.what());
            jpeg.clear();
        }
        if (jpeg.empty() || !imagenes->escribirMiniatura(nombre, jpeg)) {
            Log::error("ControlJuego: the imported character \"" + Log::printable(nombre) + "\" has no thumbnail");
            imagenes->quitarMiniatura(nombre);
        }
    }
    // Dropped before cargarPersonajes runs, so that the list is not built from what was kept under
    // this name before the import.
    tarjetas_.erase(nombre);
    // The character is already saved by now, so a failure here or in the list is only logged and
    // the success message still follows.
    try {
        renovarFiguraEscena(nombre);
    } catch (const std::exception& e) {
        Log::error("ControlJuego: the figure of \"" + Log::printable(nombre) + "\" on the scene could not be renewed: " + e.what());
    }
    try {
        cargarPersonajes();
        // The list scrolled to the imported card (at the end for a new name, in its place
        // for a replaced one), laid out first so that the new card counts: at the card's
        // share of the list, a card of any place stands within the view.
        ScrollView* vista = panelPersonajeCargar ? panelPersonajeCargar->getComponent<ScrollView>() : nullptr;
        GameObject* lista = contenedorLista();
        int cuantas = 0, donde = -1;  // cards staying, and the imported one's place among them
        for (GameObject* c : lista->children()) {
            // Cards marked for destruction are still among the children; counting them would shift
            // the place and the total.
            if (c->destroyPending()) continue;
            if (c->name() == nombre + "Panel") donde = cuantas;
            ++cuantas;
        }
        // A single card needs no scrolling, and the test also keeps the division below from
        // dividing by zero.
        if (vista && donde >= 0 && cuantas > 1) {
            if (GridLayout* rejilla = lista->getComponent<GridLayout>()) rejilla->layoutNow();
            vista->stopMovement();
            // The first card gives 0 and the last gives 1; the third of five has donde 2, so 2 / 4
            // = 0.5.
            vista->setHorizontalNormalizedPosition(static_cast<float>(donde) / static_cast<float>(cuantas - 1));
        }
    } catch (const std::exception& e) {
        Log::error(std::string("ControlJuego: the list could not be opened on the imported character: ") + e.what());
    }
    const IDIOMA& t = textos();
    if (importacion.desconocidos.empty()) {
        avisarArchivo(1, conNombre(t.TEXTOS_ARCHIVOS[2], nombre));
        return;
    }
    // Named one by one up to a dialog's worth; the log has them all.
    constexpr std::size_t kNombrados = 12;
    std::string lista;
    for (std::size_t i = 0; i < importacion.desconocidos.size() && i < kNombrados; ++i) {
        // Each name is cut to its first 40 bytes so that one long name cannot fill the dialog.
        lista += (i == 0 ? "" : ", ") + importacion.desconocidos[i].substr(0, 40);
    }
    // Twelve items are listed in full without the ellipsis; with fourteen, twelve are named and
    // the ellipsis stands for the other two.
    if (importacion.desconocidos.size() > kNombrados) lista += ", \u2026";
    avisarArchivo(8, reemplazar(conNombre(t.TEXTOS_ARCHIVOS[9], nombre), "{ITEMS}", lista));
}

}  // namespace lirabelle
