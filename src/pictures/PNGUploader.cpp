/*
 * Takes thumbnails, gallery pictures and shared pictures from the drawn screen, and keeps the
 * thumbnails and the gallery background as JPEG files in the data folder. A capture hides the
 * controls, waits for the end of the frame, cuts its rectangle out of the screen, stores or shares
 * it, then brings the controls back and reports the outcome. For a thumbnail the character area is
 * moved while the frame is drawn, and the controller is told afterwards so that it can finish the
 * character's save. Reading a file that is absent or unusable yields a placeholder picture.
 */
#include "pictures/PNGUploader.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <exception>
#include <filesystem>
#include <memory>

#include "editor/ControlJuego.hpp"
#include "languages/IDIOMA.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/2d/Animator.hpp"
#include "platform/base/CanvasScaler.hpp"
#include "platform/base/DataFolder.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ImageDecoder.hpp"
#include "platform/media/ImageEncoder.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/media/Texture.hpp"
#include "platform/render/ScreenCapture.hpp"
#include "platform/render/ScreenSource.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/Permissions.hpp"
#include "platform/services/PhotoGallery.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Picture.hpp"

namespace lirabelle {

namespace {

// Thumbnails and the background are JPEG files the game wrote itself; anything much
// larger than a screen-sized JPEG is not one of them.
constexpr std::uintmax_t kMaxBytesImagen = 64u << 20;
// The same for their sizes: a thumbnail is a quarter of a screen's width and the gallery
// background at most 1080 on its longer side.
constexpr DecodeLimits kLimitesImagen{4096, 16u << 20, 16u << 20};

int redondeoPar(float v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even

// Compares byte by byte after the lengths match. The cast to unsigned char is needed because
// tolower is undefined for negative values, which the bytes of accented letters would be where
// char is signed.
bool igualSinMayusculas(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Prefers the object's own label, then the first one the walk over its descendants meets. The walk
// goes on to the end, so the test on encontrada is what keeps the first. Null comes back for a
// null object or one without labels, and callers test for it.
Label* etiquetaEn(GameObject* o) {
    if (!o) return nullptr;
    if (Label* l = o->getComponent<Label>()) return l;
    Label* encontrada = nullptr;
    o->forEachDescendant([&](GameObject& d) {
        if (!encontrada) encontrada = d.getComponent<Label>();
    });
    return encontrada;
}

// The current language's table; English when no controller runs (logged).
const IDIOMA* tablaActual(std::unique_ptr<IDIOMA>& reserva) {
    // The returned pointer refers either to the controller's own table or to the one placed in
    // reserva, so the caller must keep reserva alive for as long as it uses the table. Null means
    // that even the English table could not be built.
    try {
        return &IdiomaController::Instance().idiomaActual;
    } catch (const std::exception& e) {
        Log::warning(std::string("PNGUploader: no language controller (") + e.what() + "); texts in English");
    }
    try {
        reserva = std::make_unique<IDIOMA>(IdiomaController::INGLES);
        return reserva.get();
    } catch (const std::exception& e) {
        Log::error(std::string("PNGUploader: no text table: ") + e.what());
        return nullptr;
    }
}

SpritePtr spriteDeTextura(std::shared_ptr<Texture> t, std::string nombre) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(nombre);
    // The size has to be read before the texture is moved into the sprite below; after the move t
    // is null. The sprite covers the whole texture, with its pivot at 0,0 and one pixel to a unit.
    s->rect = PixelRect{0, 0, t->width(), t->height()};
    s->pivotX = 0.0f;
    s->pivotY = 0.0f;
    s->pixelsPerUnit = 1.0f;
    s->texture = std::move(t);
    return s;
}

}  // namespace

PNGUploader::PNGUploader() {
    // Run by the close button after a character is saved (terminar installs it). control is looked
    // at when the button is pressed, not here, because the scene sets the field after
    // construction. Capturing this means the action must not outlive the component.
    action1 = [this] {
        if (!control) {
            Log::error("PNGUploader: no editor controller to go back to the scene");
            return;
        }
        control->cambioMenu("exit1");
    };
}

void PNGUploader::start() {
    // Height over width, used by rectanguloCaptura to choose the thumbnail's offset on a portrait
    // screen: 1080 by 1920 gives about 1.78. A screen without a width would divide by zero, so the
    // same 1.78 is assumed for it.
    const CanvasScaler& pantalla = Canvas::screen();
    proporcion = pantalla.screenWidth() > 0
                     ? static_cast<float>(pantalla.screenHeight()) / static_cast<float>(pantalla.screenWidth())
                     : 1920.0f / 1080.0f;
}

// ---- The rules -------------------------------------------------------------------------

PNGUploader::Rectangulo PNGUploader::rectanguloCaptura(const std::string& tipo, int W, int H, float proporcion) {
    Rectangulo r;
    // At 1920 by 1080 the controls take 3 * 1080 / 4 = 810 pixels, which leaves lado = 1110. The
    // thumbnail is then 270 square at x = (1110 - 270) / 2 = 420 and y = (1080 - 270) / 2 = 405,
    // and a picture is 1110 by 1080.
    if (W > H) {
        // A landscape screen: the figure and the scene stand left of the 1080-unit column of
        // controls (the canvas is 1440 units tall, so the column is 3/4 of the height wide);
        // a picture reads all of that side, a thumbnail a square of a quarter of the height
        // at its middle, where the head is brought.
        const int lado = std::max(2, W - (3 * H) / 4);
        if (tipo == "icon") {
            const int S = H / 4;
            r.ancho = S;
            r.alto = S;
            r.x = static_cast<float>((lado - S) / 2);
            r.y = (H - S) / 2;
            return r;
        }
        // Drops one pixel from an odd width, so 1111 becomes 1110. The lower bound of 2 on lado
        // keeps the result above zero on a nearly square screen.
        r.ancho = lado - lado % 2;
        r.alto = H;
        return r;
    }
    if (tipo == "icon") {
        const int S = W / 4;
        // The gap between the square and the far end of the height grows with taller screens. At
        // 1080 by 1920 the ratio 1.78 picks 1920 / 21 = 91, so y = 1920 - 270 - 91 = 1559; at 1080
        // by 2400 the ratio 2.22 picks 2400 / 8 = 300, so y = 1830. Ratios under 1.7 use a
        // fiftieth.
        int f = H / 50;
        if (proporcion > 2.0f) f = H / 8;
        else if (proporcion >= 1.7f) f = H / 21;
        r.ancho = S;
        r.alto = S;
        // At 1080 by 1920 this is 11 / (2048 / 1920) + 3 * 135, about 415.3. x stays fractional
        // here, and capturar takes the whole pixel from xPixel().
        r.x = 11.0f / (2048.0f / static_cast<float>(H)) + static_cast<float>(3 * (W / 8));
        r.y = (H - S) - f;
        return r;
    }
    // The picture takes the full width and the upper 74% of the y range. For H = 1920, mitad is
    // 960, so y rounds 499.2 to 499 and alto rounds 1420.8 to 1421, which together reach 1920
    // exactly.
    const float mitad = static_cast<float>(H / 2);
    r.ancho = W;
    r.alto = redondeoPar(mitad * 0.48f + mitad);
    r.x = 0.0f;
    r.y = redondeoPar(mitad * 0.52f);
    return r;
}

std::string PNGUploader::archivoMiniatura(const std::string& nombre) {
    // A plain name such as "Ana" gives "Ana.JPG". The game's own background and share files live
    // in the same folder, so a character with one of those names must not overwrite them; case is
    // ignored because some file systems treat both spellings as one file.
    const std::string simple = nombre + ".JPG";
    const bool propio = igualSinMayusculas(nombre, NOMBRE_FONDO) || igualSinMayusculas(nombre, ARCHIVO_COMPARTIR);
    if (!nombre.empty() && !propio && DataFolder::isSafeName(simple)) return simple;
    // "_" is refused in character names, so this form never meets a plain one. FNV-1a
    // over the bytes keeps one name on one file across runs.
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : nombre) {
        h ^= c;
        h *= 1099511628211ull;
    }
    static const char* kHex = "0123456789abcdef";
    std::string hex(16, '0');
    // Fills the digits from the right, four bits at a time: a hash ending in 0x2b puts "b" at
    // index 15 and "2" at index 14. All 16 places are written, so small hashes keep their leading
    // zeros. The result is a file name that existing thumbnails depend on; changing the hash or
    // the prefix would orphan them.
    for (int i = 15; i >= 0; --i, h >>= 4) hex[static_cast<std::size_t>(i)] = kHex[h & 0xF];
    return "_personaje_" + hex + ".JPG";
}

ShareRequest PNGUploader::solicitudCompartir(const std::string& ruta) {
    return ShareRequest{"share", "Here is my anime oc i made with: lirabelle", ruta, "Dress up your anime oc!"};
}

std::vector<uint8_t> PNGUploader::capturar(const Texture& pantalla, const std::string& tipo, float proporcion) {
    // The rectangle follows the size of the texture actually read, not the canvas, so it is in
    // that texture's pixels. No member state is used apart from the arguments.
    const Rectangulo r = rectanguloCaptura(tipo, pantalla.width(), pantalla.height(), proporcion);
    return ScreenCapture::encodeJpeg(pantalla, r.xPixel(), r.y, r.ancho, r.alto, CALIDAD_JPEG);
}

// ---- Taking pictures -------------------------------------------------------------------

void PNGUploader::capturarImagen(const std::string& t, const std::string& n) {
    // The permission is tested before anything is hidden or moved, so a refusal leaves the screen
    // untouched. For a thumbnail the save still has to be completed here, since the routine that
    // would normally do it is not started; terminar reports when completarGuardado says the save
    // went through.
    GameServices* servicios = GameServices::currentOrNull();
    if (!servicios || !servicios->gallery().readPermissionGranted()) {
        Log::info("PNGUploader: no gallery permission; the picture \"" + Log::printable(n) + "\" is not taken");
        // A character whose save waits for this thumbnail is stored without it.
        if (t == "icon" && control && control->completarGuardado(n)) terminar(t, false, false, n);
        return;
    }
    nombreArchivo = n;
    // Everything the photo must show or omit is set before the routine starts, because the routine
    // waits for the frame that will be read. nombre is also kept for enviarImagen, which takes no
    // name of its own.
    ocultarControles();
    tipo = t;
    nombre = n;
    if (GameObject* capa = capaPegatinas()) capa->setActive(true);
    if (t == "icon") centrarMiniatura();
    startRoutine(UploadPNG(t, nombreArchivo, n));
}

void PNGUploader::centrarMiniatura() {
    // areaMovida_ stops a second call from recording the already moved position as the original,
    // which would leave the area displaced after devolverArea.
    if (!cabezaMiniatura || !areaMiniatura || areaMovida_) return;
    const CanvasScaler& pantalla = Canvas::screen();
    const float escala = pantalla.scaleFactor();
    if (escala <= 0.0f) return;
    const Rectangulo r = rectanguloCaptura("icon", pantalla.screenWidth(), pantalla.screenHeight(), proporcion);
    // The rectangle is in screen pixels and positions are in canvas units, hence the division by
    // the scale. At 1920 by 1080 with a scale of 0.75 the middle is (420 + 135) / 0.75 = 740 and
    // (405 + 135) / 0.75 = 720.
    const Vector3 centro{(r.x + static_cast<float>(r.ancho) * 0.5f) / escala,
                         (static_cast<float>(r.y) + static_cast<float>(r.alto) * 0.5f) / escala, 0.0f};
    const Vector3 cabeza = cabezaMiniatura->position();
    posicionArea_ = areaMiniatura->position();
    areaMovida_ = true;
    // Moves the whole area by the distance from the head to that middle, so the head lands on it.
    // With the middle at 740, 720 and the head at 700, 900, the area shifts by +40 and -180; z is
    // left alone.
    areaMiniatura->setPosition({posicionArea_.x + centro.x - cabeza.x, posicionArea_.y + centro.y - cabeza.y, posicionArea_.z});
}

void PNGUploader::devolverArea() {
    // Does nothing unless the area is displaced, so it can be called twice: once right after the
    // capture and again from terminar, which covers the paths where no capture took place.
    if (!areaMovida_) return;
    areaMovida_ = false;
    if (areaMiniatura) areaMiniatura->setPosition(posicionArea_);
}

void PNGUploader::enviarImagen() {
    // Writes under a fixed file name, so each shared picture replaces the one before it in the
    // data folder.
    nombreArchivo = ARCHIVO_COMPARTIR;
    ocultarControles();
    startRoutine(UploadPNG("send", nombreArchivo, nombre));
}

GameObject* PNGUploader::capaPegatinas() const {
    // The layer set in the scene wins over the controller's; with neither there is no layer, and
    // callers skip it.
    if (objetosItems) return objetosItems;
    return control ? control->ObjetosDrag : nullptr;
}

void PNGUploader::ocultarControles() {
    if (botones) botones->setActive(false);
    if (principal) principal->setActive(false);
    // An object is noted down when it was active, so those already hidden stay hidden after the
    // picture. It also means a second capture started before the first ends adds no duplicates.
    for (GameObject* o : ocultarTambien) {
        if (o && o->activeSelf()) {
            o->setActive(false);
            ocultados_.push_back(o);
        }
    }
    for (GameObject* o : GameObject::findAllWithTag(ETIQUETA_FUERA_DE_FOTO)) {
        // The component's weak handle is what is stored, so an object destroyed before the
        // controls return is skipped instead of followed through a dangling pointer. An object
        // without components has no handle to remember it by and is therefore left visible.
        if (o->components().empty()) continue;
        o->setActive(false);
        ocultadosPorEtiqueta_.push_back(o->components().front()->handle());
    }
}

void PNGUploader::mostrarEtiquetados() {
    for (const auto& h : ocultadosPorEtiqueta_) {
        // Gives back the tagged objects whose component still exists. Clearing the list afterwards
        // makes another call harmless.
        if (auto c = h.lock()) (*c)->gameObject().setActive(true);
    }
    ocultadosPorEtiqueta_.clear();
}

// If the component is destroyed while a picture is pending, terminar may not run, and tagged
// objects that live on would otherwise stay hidden.
void PNGUploader::onDestroy() { mostrarEtiquetados(); }

void PNGUploader::mostrarControles() {
    // These two are switched on whatever their state was before the picture, unlike the objects in
    // ocultados_, which return because they had been active.
    if (botones) botones->setActive(true);
    if (principal) principal->setActive(true);
    for (GameObject* o : ocultados_) o->setActive(true);
    ocultados_.clear();
    mostrarEtiquetados();
}

// The kind and names travel with the routine: a second picture asked for before this one
// is taken must not rename it.
Routine PNGUploader::UploadPNG(std::string tipoFoto, std::string archivo, std::string nombreFoto) {
    // The controls were hidden during this frame, so the screen is read once the frame has been
    // drawn without them. Reading sooner would give the earlier picture, with the buttons in it
    // and the head not yet centred.
    co_await WaitForEndOfFrame{};
    bool guardada = false;
    bool sinPermiso = false;
    const Texture* pantalla = ScreenSource::current();
    GameServices* servicios = GameServices::currentOrNull();
    std::vector<uint8_t> jpeg;
    if (!pantalla || pantalla->empty()) {
        Log::error("PNGUploader: there is no drawn screen to take the picture \"" + Log::printable(archivo) + "\" from");
    } else {
        jpeg = capturar(*pantalla, tipoFoto, proporcion);
        // The pixels are already encoded at this point, so the area can go home before the slower
        // work of writing files begins.
        if (tipoFoto == "icon") devolverArea();
        if (jpeg.empty()) Log::error("PNGUploader: the picture \"" + Log::printable(archivo) + "\" could not be encoded");
    }
    if (!jpeg.empty() && servicios) {
        // A "capture" goes to the gallery album and needs the storage permission; its refusal is
        // kept apart in sinPermiso because the player gets a different message for it. The other
        // kinds go to the data folder, a thumbnail under the name archivoMiniatura gives and the
        // rest under archivo.
        if (tipoFoto == "capture") {
            if (servicios->permissions().granted(Permissions::kWriteStorage)) {
                guardada = servicios->gallery().saveImage(jpeg, ALBUM, archivo + ".JPG");
                if (!guardada) Log::error("PNGUploader: the picture " + Log::printable(archivo) + ".JPG was not saved");
            } else {
                sinPermiso = true;
                Log::info("PNGUploader: no storage permission; the picture is not saved");
            }
        } else {
            const std::string fichero = tipoFoto == "icon" ? archivoMiniatura(nombreFoto) : archivo + ".JPG";
            DataFolder datos(carpeta());
            guardada = datos.write(fichero, jpeg);
            if (!guardada) {
                Log::error("PNGUploader: cannot write " + Log::printable(fichero) + " in the data folder");
            } else if (tipoFoto == "send") {
                // The share sheet receives a path, so the file must be written first. A missing
                // path or a refused share counts as failure, though the file remains.
                const auto ruta = datos.pathOf(fichero);
                if (!ruta || !servicios->shareSheet().share(solicitudCompartir(ruta->string()))) {
                    Log::error("PNGUploader: the share sheet could not be shown");
                    guardada = false;  // written, but not shared: that is what the player asked for
                }
            }
        }
    } else if (!servicios) {
        Log::error("PNGUploader: no system services; the picture is not kept");
    }
    // The character's record is stored once its thumbnail is on disk (or could not be).
    if (tipoFoto == "icon" && control) control->completarGuardado(nombreFoto);
    terminar(tipoFoto, guardada, sinPermiso, nombreFoto);
}

void PNGUploader::terminar(const std::string& tipoFoto, bool guardada, bool sinPermiso, const std::string& nombreFoto) {
    // The screen is restored ahead of every early return below, so no outcome can leave the
    // controls hidden, the area displaced or the sticker layer active.
    devolverArea();
    if (textomostrar) textomostrar->setText("Done");
    mostrarControles();
    if (textomostrarPersonaje) textomostrarPersonaje->setText("");
    if (GameObject* capa = capaPegatinas()) capa->setActive(false);
    if (tipoFoto == "icon") {
        // The character's save decides the report, not its thumbnail: a save that did not
        // reach the store has already said so, and a stored character whose thumbnail
        // could not be written is still saved (its card shows the empty picture).
        if (control && !control->guardadoCompleto(nombreFoto)) return;
        if (!guardada) Log::warning("PNGUploader: \"" + Log::printable(nombreFoto) + "\" is saved without a thumbnail");
        guardada = true;
    }
    if (!infoGuardado) {
        Log::warning("PNGUploader: no saved dialog to show");
        return;
    }
    std::unique_ptr<IDIOMA> reserva;
    const IDIOMA* tabla = tablaActual(reserva);
    if (!tabla) {
        // Without texts the dialog is opened as it stands, and not for a failure, which it could
        // not tell apart from a success.
        if (guardada || sinPermiso) infoGuardado->setActive(true);
        return;
    }
    auto poner = [&](const std::string& a, const std::string& b) { ponerTextos(a, b); };
    // Tested before the general failure, because a refused permission also leaves guardada false
    // and would otherwise get the wrong message.
    if (sinPermiso) {
        poner(tabla->SAVED_PICTURE[2], tabla->SAVED_PICTURE[3]);
        return;
    }
    // A picture that was not kept, or not handed on, says so (the log says why).
    if (!guardada) {
        if (tipoFoto == "send") {
            poner(tabla->AVISOS_DATOS[8], tabla->AVISOS_DATOS[9]);
        } else {
            poner(tabla->AVISOS_DATOS[6], tabla->AVISOS_DATOS[7]);
        }
        return;
    }
    if (tipoFoto == "icon") {
        Log::info("Se guardo correctamente el personaje");
        poner(tabla->CONFIRMATION_PANEL_SAVED_CHARACTER[0], tabla->CONFIRMATION_PANEL_SAVED_CHARACTER[1]);
        // After a character is saved, closing the dialog should also leave for the "exit1" menu,
        // which is what action1 does. It is installed after the texts are set; a missing button is
        // logged and the dialog stays open.
        GameObject* cerrar = infoGuardado->findInDescendants("btnCerrar");
        Button* boton = cerrar ? cerrar->getComponent<Button>() : nullptr;
        if (boton) {
            boton->onClick.set(action1);
        } else {
            Log::error("PNGUploader: the saved dialog has no button \"btnCerrar\"");
        }
        return;
    }
    poner(tabla->SAVED_PICTURE[0], tabla->SAVED_PICTURE[1]);
}

// The editor's message dialog is filled through the controller, as every report is;
// another dialog directly.
void PNGUploader::ponerTextos(const std::string& titulo, const std::string& mensaje) {
    // Callers make sure infoGuardado is not null. If the controller throws, control falls out of
    // this block and the dialog is filled directly, so the player still gets the message.
    if (control && infoGuardado == control->panelConfirmacion) {
        try {
            control->PonerTextoPanel("panelConfirmacion", titulo, mensaje, "btnCerrar", {}, false);
            return;
        } catch (const std::exception& e) {
            Log::error(std::string("PNGUploader: the saved dialog could not be filled: ") + e.what());
        }
    }
    infoGuardado->setActive(true);
    Label* t = etiquetaEn(infoGuardado->findInDescendants("texto1"));
    Label* m = etiquetaEn(infoGuardado->findInDescendants("texto2"));
    if (!t || !m) Log::error("PNGUploader: the saved dialog has no \"texto1\" or \"texto2\"");
    if (t) t->setText(titulo);
    if (m) m->setText(mensaje);
}

// ---- Files of the data folder ----------------------------------------------------------

std::filesystem::path PNGUploader::carpeta() const {
    // An explicit folder comes first, then the one the services report, then the default. Readers
    // and writers here all go through this, so a thumbnail is looked for where it was written.
    if (!carpetaDatos.empty()) return carpetaDatos;
    if (GameServices* s = GameServices::currentOrNull(); s && !s->dataDir().empty()) return s->dataDir();
    return DataFolder::defaultRoot();
}

SpritePtr PNGUploader::leerImagen(const std::string& archivo) const {
    DataFolder datos(carpeta());
    // Absence is a warning, while a file that cannot be read or decoded is an error; each ends in
    // the placeholder, so callers need no failure path of their own. The byte limit applies before
    // decoding and the pixel limits during it.
    if (!datos.exists(archivo)) {
        Log::warning("PNGUploader: " + Log::printable(archivo) + " is not in the data folder; a placeholder is shown");
        return ResourceStore::placeholder();
    }
    auto bytes = datos.read(archivo, kMaxBytesImagen);
    if (!bytes) {
        Log::error("PNGUploader: " + Log::printable(archivo) + " cannot be read; a placeholder is shown");
        return ResourceStore::placeholder();
    }
    DecodeResult r = ImageDecoder::decode(*bytes, 0, archivo, kLimitesImagen);
    if (!r) {
        Log::error("PNGUploader: " + Log::printable(archivo) + " is not a picture (" + r.error +
                   "); a placeholder is shown");
        return ResourceStore::placeholder();
    }
    // The sprite is named after the file without its last extension: "Ana.JPG" gives "Ana", and
    // "a.b.JPG" gives "a.b".
    const std::size_t punto = archivo.rfind('.');
    return spriteDeTextura(std::move(r.texture), punto == std::string::npos ? archivo : archivo.substr(0, punto));
}

SpritePtr PNGUploader::colocarIcono(const std::string& n) const { return leerImagen(archivoMiniatura(n)); }

std::optional<std::string> PNGUploader::firmaMiniatura(const std::string& n) const {
    // One status call per card: the list asks this for every saved character it shows.
    const std::string ruta = (carpeta() / archivoMiniatura(n)).string();
    struct stat estado {};
    // A file that does not exist has the signature "none", which is a valid answer that changes
    // once a thumbnail is written. Any other error gives no value, so it cannot be mistaken for
    // absence.
    if (::stat(ruta.c_str(), &estado) != 0) return errno == ENOENT ? std::optional<std::string>("none") : std::nullopt;
    return std::to_string(estado.st_size) + "@" + std::to_string(estado.st_mtim.tv_sec) + "." +
           std::to_string(estado.st_mtim.tv_nsec) + "#" + std::to_string(estado.st_ino);
}

bool PNGUploader::quitarMiniatura(const std::string& n) {
    DataFolder datos(carpeta());
    const std::string archivo = archivoMiniatura(n);
    // False covers both a thumbnail that was not there and one that could not be removed.
    return datos.exists(archivo) && datos.remove(archivo);
}

bool PNGUploader::escribirMiniatura(const std::string& n, const std::vector<uint8_t>& jpeg) {
    const std::string archivo = archivoMiniatura(n);
    // An empty picture is refused before the write, so it cannot replace an existing thumbnail
    // with an empty file.
    if (jpeg.empty() || !DataFolder(carpeta()).write(archivo, jpeg)) {
        Log::error("PNGUploader: cannot write " + Log::printable(archivo) + " in the data folder");
        return false;
    }
    return true;
}

SpritePtr PNGUploader::cargarFondoPersonaje() const { return leerImagen(ARCHIVO_FONDO); }

// ---- The gallery background ------------------------------------------------------------

GameObject* PNGUploader::objetoFondo() const {
    if (fondo) return fondo;
    return GameObject::find("fondo");
}

void PNGUploader::PickImage(int maxSize) {
    GameServices* servicios = GameServices::currentOrNull();
    if (!servicios) {
        Log::error("PNGUploader: no photo gallery to pick from");
        return;
    }
    // The chooser may answer after the scene has gone, so the callbacks hold a weak handle and not
    // this. A pick without a path is passed on with a size of -1, which fondoElegido logs and
    // otherwise ignores.
    std::weak_ptr<Component*> vivo = handle();
    const PhotoGallery::PickStart inicio = servicios->gallery().pickImage(
        "Select a PNG image", "image/png", [vivo, maxSize](std::optional<std::string> ruta) {
            auto p = vivo.lock();
            if (!p || !*p) return;  // the scene ended meanwhile
            static_cast<PNGUploader*>(*p)->fondoElegido(ruta ? *ruta : std::string(), ruta ? maxSize : -1);
        },
        [vivo] {
            auto p = vivo.lock();
            if (p && *p) static_cast<PNGUploader*>(*p)->avisar(14);
        });
    // No chooser opened (or, above, the one opened failed): the button would seem to do
    // nothing. The pick stays open for a file dropped onto the window, which the message
    // says.
    if (inicio == PhotoGallery::PickStart::DropOnly) avisar(14);
}

void PNGUploader::avisar(std::size_t ranuraTitulo) {
    std::unique_ptr<IDIOMA> reserva;
    const IDIOMA* tabla = tablaActual(reserva);
    if (!tabla || !infoGuardado) {
        Log::error("PNGUploader: no message dialog or text table to tell the player");
        return;
    }
    // Titles and messages sit in neighbouring slots, so 12 shows slots 12 and 13. at() throws for
    // a slot beyond the table instead of reading past it.
    ponerTextos(tabla->AVISOS_DATOS.at(ranuraTitulo), tabla->AVISOS_DATOS.at(ranuraTitulo + 1));
}

void PNGUploader::fondoElegido(const std::string& ruta, int maxSize) {
    Log::info("Image path: " + Log::printable(ruta));
    if (maxSize < 0 || ruta.empty()) return;
    GameServices* servicios = GameServices::currentOrNull();
    if (!servicios) return;
    DecodeResult r = servicios->gallery().loadImage(ruta, maxSize);
    if (!r) {
        Log::error("Couldn't load texture from " + Log::printable(ruta) + " (" + r.error + ")");
        avisar(12);
        return;
    }
    r.texture->setReadable(false);
    SpritePtr foto = spriteDeTextura(std::move(r.texture), NOMBRE_FONDO);
    GameObject* objeto = objetoFondo();
    if (Picture* imagen = objeto ? objeto->getComponent<Picture>() : nullptr) {
        imagen->setSprite(foto);
    } else {
        // Still kept and recorded: the scene shows it once it has its background object.
        Log::error("PNGUploader: there is no background object \"fondo\" with a picture to show the photo on");
    }
    // The controller records the background once the file is on disk, so a failed write does not
    // leave a record pointing at a photo that was not stored. The photo already shown stays on
    // screen either way.
    if (!guardarSprite(*foto)) return;
    if (control) control->guardarFondo(NOMBRE_FONDO);
    if (GameObject* prueba = GameObject::find("TestText")) {
        if (Label* l = etiquetaEn(prueba)) l->setText("si se guardo¨?");
    }
}

void PNGUploader::guardarFondoPersonaje() {
    GameObject* objeto = objetoFondo();
    Picture* imagen = objeto ? objeto->getComponent<Picture>() : nullptr;
    // Takes whatever sprite the background shows now, from any source, and writes it to the same
    // file that cargarFondoPersonaje reads.
    SpritePtr s = imagen ? imagen->sprite : nullptr;
    if (!s) {
        Log::error("PNGUploader: the background shows no picture to keep");
        return;
    }
    guardarSprite(*s);
}

bool PNGUploader::guardarSprite(const Sprite& s) {
    if (!s.texture || s.rect.w <= 0 || s.rect.h <= 0) {
        Log::error("PNGUploader: the background has no picture to keep");
        return false;
    }
    const Texture& t = *s.texture;
    std::vector<uint8_t> jpeg;
    // A sprite that covers its whole texture is encoded directly, without a copy.
    if (s.rect.x == 0 && s.rect.y == 0 && s.rect.w == t.width() && s.rect.h == t.height()) {
        jpeg = ImageEncoder::encodeJpeg(t, CALIDAD_JPEG);
    } else {
        // A picture of a shared sheet: only its own rectangle.
        Texture copia(s.rect.w, s.rect.h);
        for (int y = 0; y < s.rect.h; ++y) {
            for (int x = 0; x < s.rect.w; ++x) {
                // For a sprite 32 wide at 100, 40 in its sheet, the copy's pixel 5, 2 is stored at
                // index 2 * 32 + 5 = 69 and read from 105, 42. Places beyond the sheet's right or
                // bottom limit become 0 instead of being read out of range.
                const int sx = s.rect.x + x, sy = s.rect.y + y;
                copia.pixels()[static_cast<std::size_t>(y) * s.rect.w + x] =
                    sx < t.width() && sy < t.height() ? t.pixel(sx, sy) : 0u;
            }
        }
        jpeg = ImageEncoder::encodeJpeg(copia, CALIDAD_JPEG);
    }
    if (jpeg.empty() || !DataFolder(carpeta()).write(ARCHIVO_FONDO, jpeg)) {
        Log::error(std::string("PNGUploader: the background could not be written to ") + ARCHIVO_FONDO);
        return false;
    }
    return true;
}

void PNGUploader::administrarAnimaciones(bool si) {
    // The flag is inverted: true clears "Cicloo" on the three animators and false sets it. Objects
    // are looked up by name on each call, and one that is absent or has no animator is passed
    // over.
    for (const char* n : {"ojos", "alas", "pupila"}) {
        GameObject* o = GameObject::find(n);
        if (Animator* a = o ? o->getComponent<Animator>() : nullptr) a->setBool("Cicloo", !si);
    }
}

}  // namespace lirabelle
