/*
 * Draws a character from its stored record, either as a trimmed PNG portrait for the gallery or as
 * a JPEG thumbnail framed like the one a save takes. Both have the controller dress a figure from
 * the record, render it into a texture of their own and destroy it again. The portrait goes
 * through dibujar and componer, which size the canvas to the figure, and then gets an unused file
 * name derived from the character's name. The thumbnail instead uses the fixed square of the
 * screen capture and places the head at its centre. The portrait reports most outcomes in a
 * dialog; the thumbnail returns empty bytes on failure.
 */
#include "pictures/AvatarPersonaje.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "editor/ControlJuego.hpp"
#include "languages/IdiomaController.hpp"
#include "pictures/PNGUploader.hpp"
#include "platform/base/CanvasScaler.hpp"
#include "platform/base/DataFolder.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/media/ImageEncoder.hpp"
#include "platform/render/Compositor.hpp"
#include "platform/render/ScreenCapture.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/services/Permissions.hpp"
#include "platform/services/PhotoGallery.hpp"
#include "platform/ui/Canvas.hpp"
#include "tools/ZoomPersonaje.hpp"

namespace lirabelle {

namespace {

// Numbered names of one character's pictures tried before giving up.
constexpr int kNumerosMaximos = 100000;

// The next code point of valid UTF-8 at `i` (moved past it); U+FFFD for a broken byte.
char32_t siguiente(const std::string& s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int n = 0;
    char32_t c = 0;
    if (b < 0x80) {
        ++i;
        return b;
    } else if ((b & 0xE0) == 0xC0) {
        n = 1, c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 2, c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 3, c = b & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last continuation byte would lie at i + n, so that index has to exist. A sequence cut
    // short uses up the rest of the string.
    if (i + n >= s.size()) {  // cut short
        i = s.size();
        return 0xFFFD;
    }
    // Each continuation byte adds six bits: for the bytes C3 B1 the lead leaves 3, and 3 shifted
    // by six plus 0x31 gives U+00F1, "ñ".
    for (int k = 1; k <= n; ++k) {
        const auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) {
            // Stops on the offending byte, not after it, because that byte may begin a valid
            // character.
            i += k;
            return 0xFFFD;
        }
        c = (c << 6) | (t & 0x3F);
    }
    i += n + 1;
    return c;
}

// Letters and digits of the scripts the game's languages are written in; everything else
// (punctuation, symbols, emoji, marks, spaces, controls) is a gap.
bool letraODigito(char32_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    // The two exceptions are the multiplication and division signs, which lie among the letters.
    if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;  // Latin letters with accents
    if (c >= 0x386 && c <= 0x3FF) return c != 0x387;             // Greek
    // The gap before the next range, U+0482 to U+0489, holds a sign and combining marks, not
    // letters.
    if (c >= 0x400 && c <= 0x481) return true;                   // Cyrillic
    if (c >= 0x48A && c <= 0x52F) return true;
    if (c >= 0x620 && c <= 0x64A) return true;                   // Arabic letters
    if (c >= 0x660 && c <= 0x669) return true;                   // Arabic digits
    if (c >= 0x671 && c <= 0x6D3) return true;
    if (c >= 0x3041 && c <= 0x3096) return true;                 // Hiragana
    if (c >= 0x30A1 && c <= 0x30FA) return true;                 // Katakana
    if (c == 0x30FC) return true;                                // the long vowel mark
    if (c >= 0x3400 && c <= 0x4DBF) return true;                 // CJK ideographs
    if (c >= 0x4E00 && c <= 0x9FFF) return true;
    if (c >= 0xAC00 && c <= 0xD7A3) return true;                 // Hangul
    // Combining accents end here too, so an "e" followed by a separate U+0301 keeps the "e" and
    // treats the accent as a gap.
    return false;
}

// Writes one to three bytes and has no four-byte form, so a code point above U+FFFF must not be
// passed in; letraODigito accepts none.
void anadir(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// ---- The rules -------------------------------------------------------------------------

std::string AvatarPersonaje::nombreSeguro(const std::string& nombre) {
    // Length is counted in code points, hyphens included, so the result may be longer in bytes
    // than LARGO_NOMBRE.
    std::string r;
    std::size_t kept = 0;
    bool hueco = false;
    for (std::size_t i = 0; i < nombre.size() && kept < LARGO_NOMBRE;) {
        const char32_t c = siguiente(nombre, i);
        if (!letraODigito(c)) {
            // A gap is only remembered here and written when another letter follows. Thus a run of
            // gaps gives one hyphen, and gaps at either end give none: "  Ana  María!" becomes
            // "Ana-María" if the limit allows it.
            hueco = !r.empty();
            continue;
        }
        if (hueco) {
            r += '-';
            ++kept;
            hueco = false;
            // The hyphen itself can use up the last place. The letter is then dropped, and the
            // hyphen left at the end is removed below.
            if (kept >= LARGO_NOMBRE) break;
        }
        anadir(r, c);  // every kept code point lies in the Basic Multilingual Plane
        ++kept;
    }
    if (!r.empty() && r.back() == '-') r.pop_back();
    // A name made of symbols or emoji alone leaves nothing, and the file still needs a name.
    return r.empty() ? std::string("personaje") : r;
}

std::optional<std::string> AvatarPersonaje::archivoLibre(const PhotoGallery& galeria, const std::string& album,
                                                         const std::string& nombre) {
    // Tries the plain name, then "_2", "_3" and so on. An underscore in a character's name turns
    // into a hyphen, so the second picture of "Ana" ends in "Ana_2" while a character called
    // "Ana_2" gets "Ana-2".
    const std::string base = PREFIJO + nombreSeguro(nombre);
    for (int n = 1; n <= kNumerosMaximos; ++n) {
        const std::string archivo = base + (n == 1 ? std::string() : "_" + std::to_string(n)) + EXTENSION;
        // A refused name ends the search at once instead of trying further numbers.
        if (!DataFolder::isSafeName(archivo)) return std::nullopt;
        if (!galeria.holds(album, archivo)) return archivo;
    }
    return std::nullopt;
}

int AvatarPersonaje::margen(int ancho, int alto) {
    // Taken from the longer side, so a tall narrow figure gets the same margin on all four sides.
    const int m = static_cast<int>(std::lround(MARGEN * std::max(ancho, alto)));
    return std::max(MARGEN_MINIMO, m);
}

double AvatarPersonaje::escalaEnPantalla() const {
    if (!area) return 0.0;
    const CanvasScaler& pantalla = Canvas::screen();
    // The root of the determinant is the matrix's mean scale: 2 by 2 has determinant 4 and gives
    // 2. The absolute value keeps a mirrored area, with determinant -4, at 2 as well.
    const double areaEnLienzo = std::sqrt(std::abs(static_cast<double>(area->localToSceneMatrix().determinant())));
    const double cuerpo = ZoomPersonaje::escalaCuerpoPara(pantalla.screenWidth(), pantalla.screenHeight());
    // Area scale, body-view zoom and canvas scale multiply to the device pixels that one unit of
    // the figure takes in the editor.
    return areaEnLienzo * cuerpo * pantalla.scaleFactor();
}

std::shared_ptr<Texture> AvatarPersonaje::componer(const DrawList& lista) {
    // Everything the list may touch, in device pixels around the figure's origin.
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    for (const DrawCommand& c : lista) {
        const ClipRect r = Compositor::bounds(c);
        // An empty rectangle still has a position and would stretch the box towards it.
        if (r.w <= 0 || r.h <= 0) continue;
        x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
    }
    // With nothing to draw, the limits keep their starting extremes and are caught here. This has
    // to precede the subtractions below, which would overflow on those values.
    if (x0 >= x1 || y0 >= y1) return nullptr;
    // A figure of the store is a few thousand pixels at most; anything larger is not one.
    constexpr int kLadoMaximo = 8192;
    if (x1 - x0 > kLadoMaximo || y1 - y0 > kLadoMaximo) {
        Log::error("AvatarPersonaje: the figure would be " + std::to_string(x1 - x0) + " x " + std::to_string(y1 - y0) +
                   " pixels; no picture is made");
        return nullptr;
    }
    Texture lienzo(x1 - x0, y1 - y0);
    Compositor compositor(lienzo.width(), lienzo.height());
    // The shift moves the box's corner to pixel 0, 0: with x0 at -120, what was drawn at -120
    // lands in column 0.
    compositor.drawInto({DrawCommand::group(1, lista, Affine2D::translate(-x0, -y0))}, lienzo);

    // Trimmed to the pixels that show, then the margin all round.
    const int w = lienzo.width(), h = lienzo.height();
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The top byte is the alpha. Any value above zero counts as showing, so faint soft
            // edges are not cut off.
            if ((lienzo.pixel(x, y) >> 24) == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    // The box came from the commands' bounds, so the canvas can still turn out fully transparent;
    // maxX then keeps its -1.
    if (maxX < 0) return nullptr;
    // Both limits are inclusive, hence the added one: columns 10 to 14 are 5 pixels wide.
    const int ancho = maxX - minX + 1, alto = maxY - minY + 1;
    const int m = margen(ancho, alto);
    auto salida = std::make_shared<Texture>(ancho + 2 * m, alto + 2 * m);
    for (int y = 0; y < alto; ++y) {
        const uint32_t* desde = lienzo.pixels().data() + static_cast<std::size_t>(minY + y) * w + minX;
        std::copy(desde, desde + ancho, salida->pixels().data() + static_cast<std::size_t>(m + y) * salida->width() + m);
    }
    // The rows were copied straight into the pixel buffer, so this call has to come after the
    // copy.
    salida->invalidatePixman();
    return salida;
}

// The scale goes into the draw list itself, so componer works in final pixels and has nothing to
// resize.
std::shared_ptr<Texture> AvatarPersonaje::dibujar(GameObject& figura, double pixelsPorUnidad) {
    SceneRenderer renderer;
    return componer(renderer.buildObjectList(figura, pixelsPorUnidad));
}

// ---- Making the picture ----------------------------------------------------------------

void AvatarPersonaje::guardarRetrato(const std::string& nombre) {
    // All the checks come before the figure is dressed, so their early returns have nothing to
    // clean up.
    const IDIOMA& t = IdiomaController::actualOIngles();
    GameServices* servicios = GameServices::currentOrNull();
    // As for a scene picture: without the gallery nothing is taken.
    if (!servicios || !servicios->gallery().readPermissionGranted()) {
        Log::info("AvatarPersonaje: no gallery permission; no picture of \"" + Log::printable(nombre) + "\" is made");
        return;
    }
    // Only logged, because avisar needs control to show a dialog.
    if (!control || !taller) {
        Log::error("AvatarPersonaje: control or taller is not set in the scene; no picture is made");
        return;
    }
    std::optional<Personaje> registro = control->cargarLegible(nombre);
    if (!registro) {
        avisar(t.AVISOS_DATOS[10], t.TEXTOS_AVATAR[0]);
        return;
    }
    // From here the record bears the name it was asked for by, whatever name was stored in it.
    registro->Name() = nombre;
    if (!servicios->permissions().granted(Permissions::kWriteStorage)) {
        Log::info("AvatarPersonaje: no storage permission; the picture is not saved");
        avisar(t.SAVED_PICTURE[2], t.SAVED_PICTURE[3]);
        return;
    }

    std::shared_ptr<Texture> picture;
    GameObject* figura = nullptr;
    try {
        figura = control->figuraDeRegistro(*registro, taller);
    } catch (const std::exception& e) {
        Log::error("AvatarPersonaje: \"" + Log::printable(nombre) + "\" cannot be dressed from its record: " + e.what());
        avisar(t.AVISOS_DATOS[10], t.TEXTOS_AVATAR[0]);
        return;
    }
    // Its own size, at the origin: the picture's scale is the editor's, not the template's.
    figura->setLocalScale({1.0f, 1.0f, 1.0f});
    // The picture is AUMENTO times the figure's size in the editor's body view, so its pixel size
    // depends on the screen.
    picture = dibujar(*figura, AUMENTO * escalaEnPantalla());
    // The figure serves only for the drawing. Removing it before encoding and saving means the
    // returns below need not do so.
    figura->setActive(false);
    Engine::current().destroy(*figura);

    std::vector<uint8_t> png;
    if (!picture) {
        Log::error("AvatarPersonaje: nothing of \"" + Log::printable(nombre) + "\" shows; no picture is made");
    } else {
        png = ImageEncoder::encodePng(*picture);
        if (png.empty()) Log::error("AvatarPersonaje: the picture of \"" + Log::printable(nombre) + "\" could not be encoded");
    }
    // Empty bytes stand for each failure so far, and no file name is sought for them.
    const std::optional<std::string> archivo =
        png.empty() ? std::nullopt : archivoLibre(servicios->gallery(), PNGUploader::ALBUM, nombre);
    if (!png.empty() && !archivo) Log::error("AvatarPersonaje: no free file name for \"" + Log::printable(nombre) + "\"");
    // Four failures meet here: nothing visible, no encoding, no free name, and a refused save.
    // Each writes its own log line, and all show the same dialog. The test of archivo comes first
    // because the save reads its value.
    if (!archivo || !servicios->gallery().saveImage(png, PNGUploader::ALBUM, *archivo)) {
        if (archivo) Log::error("AvatarPersonaje: the picture " + Log::printable(*archivo) + " was not saved");
        avisar(t.AVISOS_DATOS[6], t.AVISOS_DATOS[7]);
        return;
    }
    Log::info("AvatarPersonaje: saved " + Log::printable(*archivo) + " (" + std::to_string(picture->width()) + " x " +
              std::to_string(picture->height()) + ")");
    avisar(t.SAVED_PICTURE[0], t.SAVED_PICTURE[1]);
}

// ---- An imported character's thumbnail ------------------------------------------------

std::vector<uint8_t> AvatarPersonaje::miniaturaDeRegistro(const Personaje& registro) {
    const std::string nombre = registro.Name().value_or("");
    if (!control || !taller || !area) {
        Log::error("AvatarPersonaje: control, area or taller is not set in the scene; no thumbnail of \"" +
                   Log::printable(nombre) + "\" is made");
        return {};
    }
    const CanvasScaler& pantalla = Canvas::screen();
    const int W = pantalla.screenWidth(), H = pantalla.screenHeight();
    const float escala = pantalla.scaleFactor();
    // Both the width and the canvas scale are divisors further down. Written as a negated
    // comparison, the test also turns away a scale that is not a number.
    if (W <= 0 || H <= 0 || !(escala > 0.0f)) return {};
    GameObject* figura = nullptr;
    try {
        figura = control->figuraDeRegistro(registro, taller);
    } catch (const std::exception& e) {
        Log::error("AvatarPersonaje: \"" + Log::printable(nombre) + "\" cannot be dressed from its record: " + e.what());
        return {};
    }
    // The body view a save brings the editor's figure to, in the character area.
    const float cuerpoEscala = ZoomPersonaje::escalaCuerpoPara(W, H);
    figura->setLocalScale({cuerpoEscala, cuerpoEscala, cuerpoEscala});
    figura->setLocalPosition({0.0f, ZoomPersonaje::alturaCuerpoPara(W, H), 0.0f});
    std::vector<uint8_t> jpeg;
    GameObject* cabeza = figura->findPath("cuerpo/cabeza");
    // The framing is built around the head, so there is no picture without it. This branch does
    // not return, since the figure still has to be destroyed below.
    if (!cabeza) {
        Log::error("AvatarPersonaje: the figure has no \"cuerpo/cabeza\"; no thumbnail of \"" + Log::printable(nombre) +
                   "\" is made");
    } else {
        // The save moves the area so that the head stands in the middle of the square it reads.
        const float proporcion = static_cast<float>(H) / static_cast<float>(W);
        const PNGUploader::Rectangulo r = PNGUploader::rectanguloCaptura("icon", W, H, proporcion);
        // The square is in screen pixels and the matrices in canvas units, so its centre is
        // divided by the canvas scale: x 100 and width 200 at scale 2 give (100 + 100) / 2 = 100.
        const Vector2 centro{(r.x + static_cast<float>(r.ancho) * 0.5f) / escala,
                             (static_cast<float>(r.y) + static_cast<float>(r.alto) * 0.5f) / escala};
        // Where the figure would stand as a direct child of the character area, whatever its real
        // parent is.
        const Matrix2D enArea = area->localToSceneMatrix() * figura->localMatrix();
        // The head's origin in the figure's own space. The inverse cancels the figure's present
        // place in the scene, which leaves only the pose between figure and head.
        const Vector2 enFigura =
            (figura->localToSceneMatrix().inverse() * cabeza->localToSceneMatrix()).apply(Vector2{0.0f, 0.0f});
        const Vector2 aqui = enArea.apply(enFigura);
        // Shifts the area by the distance from the head to the centre: a head at 130 with the
        // centre at 100 moves by -30. Only this matrix carries the shift, so the area in the scene
        // stays where it is.
        const Matrix2D area2 = Matrix2D::translation(centro.x - aqui.x, centro.y - aqui.y) * area->localToSceneMatrix();

        // What stands behind the figure, then the figure.
        SceneRenderer renderer;
        DrawList lista;
        for (GameObject* o : fondoMiniatura) {
            if (!o) continue;
            // Background objects keep their own parent's matrix, so they do not move along with
            // the shift that centres the head.
            const Matrix2D padre = o->parent() ? o->parent()->localToSceneMatrix() : Matrix2D::identity();
            DrawList parte = renderer.buildObjectListAt(*o, padre, pantalla);
            lista.insert(lista.end(), parte.begin(), parte.end());
        }
        DrawList cuerpo = renderer.buildObjectListAt(*figura, area2, pantalla);
        lista.insert(lista.end(), cuerpo.begin(), cuerpo.end());

        // Only the square: its rows count from the bottom edge, the list's from the top.
        Texture lienzo(r.ancho, r.alto);
        Compositor compositor(r.ancho, r.alto);
        // With H 1000, r.y 300 and alto 400, the square's top edge lies 1000 - 300 - 400 = 300
        // rows down, so the list moves up by 300.
        compositor.drawInto(
            {DrawCommand::group(1, lista, Affine2D::translate(-r.xPixel(), -(H - r.y - r.alto)))}, lienzo);
        jpeg = ScreenCapture::encodeJpeg(lienzo, 0, 0, r.ancho, r.alto, PNGUploader::CALIDAD_JPEG);
        if (jpeg.empty()) Log::error("AvatarPersonaje: the thumbnail of \"" + Log::printable(nombre) + "\" could not be encoded");
    }
    // Reached with or without a head, so the figure is removed in both cases.
    figura->setActive(false);
    Engine::current().destroy(*figura);
    return jpeg;
}

// Needs control to be set, which guardarRetrato checks before its first call. An exception from
// the dialog is logged and stops here, so a message that fails does not undo a picture already
// saved.
void AvatarPersonaje::avisar(const std::string& titulo, const std::string& mensaje) {
    try {
        control->PonerTextoPanel("panelConfirmacion", titulo, mensaje, "btnCerrar", {}, false);
    } catch (const std::exception& e) {
        Log::error(std::string("AvatarPersonaje: the message dialog could not be filled: ") + e.what());
    }
}

}  // namespace lirabelle
