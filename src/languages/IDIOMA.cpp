/*
 * Builds the text table of one language from its XML file and refuses a file that does not match
 * the table's declared arrays exactly. The list from arreglos() describes the array fields by
 * name, slot count and access functions; loading and lookup by name both walk it, so they agree on
 * what a table holds. A constructor checks the index, then cargar parses the file, checks the
 * array names and fills slot after slot. The folder comes from the running engine's context when
 * one was set there, so two engines do not share that setting.
 */
#include "languages/IDIOMA.hpp"

#include <pugixml.hpp>

#include <set>
#include <string_view>

#include "platform/core/Engine.hpp"

#ifndef LIRABELLE_CONTACT_ADDRESS
#define LIRABELLE_CONTACT_ADDRESS "contact@lirabelle.example"
#endif

namespace lirabelle {
namespace {

// The folder the running engine reads its tables from instead of its store's.
struct CarpetaFijada {
    std::filesystem::path ruta;
};

constexpr const char* kCodigos[IDIOMA::CANTIDAD] = {"en", "es", "pt", "ar", "zh", "ru", "ja"};
// Same order as kCodigos: one index picks both the file code and the name, so a language has to
// sit at the same place in both.
constexpr const char* kNombres[IDIOMA::CANTIDAD] = {"INGLES", "ESPAÑOL", "PORTUGUES", "ARABE",
                                                    "CHINO",  "RUSO",    "JAPONES"};

// The array fields differ in length and so in type. Instantiating per member gives each field a
// plain function of one common signature, which is what lets them all sit in one list.
template <auto Miembro> std::string* datosDe(IDIOMA& t) { return (t.*Miembro).data(); }
template <auto Miembro> const std::string* lecturaDe(const IDIOMA& t) { return (t.*Miembro).data(); }

// The field's name in the source becomes the name looked for in the data files, so renaming a
// field means renaming the array in each language's XML. The slot count comes from the field's
// type and follows it by itself.
#define LIRABELLE_ARREGLO(campo) \
    IDIOMA::Arreglo { #campo, std::tuple_size_v<decltype(IDIOMA::campo)>, &datosDe<&IDIOMA::campo>, &lecturaDe<&IDIOMA::campo> }

// The search resumes after the inserted value, so a value that contains the mark is not expanded
// again. The mark must not be empty: an empty one matches at every position and the loop would not
// end.
void reemplazarTodo(std::string& texto, const std::string& marca, const std::string& valor) {
    for (std::size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + valor.size())) {
        texto.replace(p, marca.size(), valor);
    }
}

}  // namespace

// A field takes part in loading, checking and lookup only through its entry here. A new array
// needs its line in this list as well as its declaration, and then its texts in all the data
// files.
const std::vector<IDIOMA::Arreglo>& IDIOMA::arreglos() {
    static const std::vector<Arreglo> lista = {
        LIRABELLE_ARREGLO(DATOS_DE_LAYOUT_EDITOR),
        LIRABELLE_ARREGLO(DATOS_DE_CONFIGURACION),
        LIRABELLE_ARREGLO(DATOS_DE_TUTORIAL),
        LIRABELLE_ARREGLO(TERMS_OF_SERVICE),
        LIRABELLE_ARREGLO(CLEAN_SCENE),
        LIRABELLE_ARREGLO(CONFIRMATION_PANEL),
        LIRABELLE_ARREGLO(CONFIRMATION_PANELNAME_YOUR_CHARACTER),
        LIRABELLE_ARREGLO(CONFIRMATION_PANEL_SAVED_CHARACTER),
        LIRABELLE_ARREGLO(SAVED_PICTURE),
        LIRABELLE_ARREGLO(CLOSE_EDIT_CHARACTER_PANEL),
        LIRABELLE_ARREGLO(FULLBODY_FACE),
        LIRABELLE_ARREGLO(DATOS_DE_TUTORIAL_SUB),
        LIRABELLE_ARREGLO(AVISOS_DATOS),
        LIRABELLE_ARREGLO(ANUNCIO_CASA),
        LIRABELLE_ARREGLO(TEXTOS_TIENDA),
        LIRABELLE_ARREGLO(TEXTOS_INICIO),
        LIRABELLE_ARREGLO(TEXTOS_ENLACES),
        LIRABELLE_ARREGLO(TEXTOS_GIF),
        LIRABELLE_ARREGLO(TEXTOS_TECLAS),
        LIRABELLE_ARREGLO(TEXTOS_AVATAR),
        LIRABELLE_ARREGLO(TEXTOS_ARCHIVOS),
    };
    return lista;
}

// Returns copies, so the result outlives a change of table. On an empty table a known name still
// gives its full count of slots, each "": TERMS_OF_SERVICE gives two empty strings, an unknown
// name gives no strings at all.
std::vector<std::string> IDIOMA::textos(const std::string& n) const {
    for (const Arreglo& a : arreglos()) {
        if (n == a.nombre) {
            const std::string* d = a.lectura(*this);
            return {d, d + a.ranuras};
        }
    }
    return {};
}

void IDIOMA::establecerCarpeta(std::filesystem::path c) {
    Engine::current().context().slot<CarpetaFijada>().ruta = std::move(c);
}

std::filesystem::path IDIOMA::carpeta() {
    Engine* e = Engine::currentOrNull();
    // With no engine there is no configured store, so the path is relative to the working
    // directory.
    if (!e) return "Data/idiomas";
    if (const CarpetaFijada* fijada = e->context().findSlot<CarpetaFijada>(); fijada && !fijada->ruta.empty()) {
        return fijada->ruta;
    }
    return std::filesystem::path(e->config().assetsDir) / "Data" / "idiomas";
}

const char* IDIOMA::codigo(int idioma) { return idioma >= 0 && idioma < CANTIDAD ? kCodigos[idioma] : ""; }
const char* IDIOMA::nombre(int idioma) { return idioma >= 0 && idioma < CANTIDAD ? kNombres[idioma] : ""; }
const char* IDIOMA::direccionContacto() { return LIRABELLE_CONTACT_ADDRESS; }

IDIOMA::IDIOMA(int idioma) : IDIOMA(idioma, carpeta()) {}

// The index is checked before cargar because cargar uses it unchecked on the code and name lists.
IDIOMA::IDIOMA(int idioma, const std::filesystem::path& c) : idioma_(idioma) {
    if (idioma < 0 || idioma >= CANTIDAD) {
        throw ErrorIdioma("language " + std::to_string(idioma) + " is unknown: the languages are 0 to " +
                          std::to_string(CANTIDAD - 1));
    }
    cargar(c);
}

// Works in two directions: first the names in the file against the list, which finds unknown and
// repeated arrays, then the list against the file, which finds missing ones. Texts go straight
// into the fields, so a throw can leave them half filled; as only the constructor calls this, such
// an object never comes into being.
void IDIOMA::cargar(const std::filesystem::path& c) {
    const std::filesystem::path archivo = c / (std::string(kCodigos[idioma_]) + ".xml");
    const std::string quien = std::string("language ") + std::to_string(idioma_) + " " + kNombres[idioma_] +
                              " (" + archivo.string() + ")";
    pugi::xml_document doc;
    // Whitespace is part of the texts: nothing is trimmed, and a text of blanks alone stays.
    const pugi::xml_parse_result r =
        doc.load_file(archivo.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (r.status == pugi::status_file_not_found || r.status == pugi::status_io_error) {
        throw ErrorIdioma(quien + ": the file cannot be read");
    }
    if (!r) {
        throw ErrorIdioma(quien + ": not readable XML at byte " + std::to_string(r.offset) + ": " + r.description());
    }
    const pugi::xml_node raiz = doc.child("idioma");
    if (!raiz) throw ErrorIdioma(quien + ": the root element <idioma> is missing");

    std::set<std::string> conocidos;
    for (const Arreglo& a : arreglos()) conocidos.insert(a.nombre);
    std::set<std::string> vistos;
    for (const pugi::xml_node n : raiz.children("arreglo")) {
        const std::string nombreArreglo = n.attribute("nombre").as_string();
        if (!conocidos.count(nombreArreglo)) {
            throw ErrorIdioma(quien + ": unknown array \"" + nombreArreglo + "\"");
        }
        // A repeat has to be caught here, since the lookup by name below stops at the first match
        // and would pass over the second.
        if (!vistos.insert(nombreArreglo).second) {
            throw ErrorIdioma(quien + ": array \"" + nombreArreglo + "\" appears twice");
        }
    }

    const std::string contacto = direccionContacto();
    for (const Arreglo& a : arreglos()) {
        const pugi::xml_node n = raiz.find_child_by_attribute("arreglo", "nombre", a.nombre);
        if (!n) throw ErrorIdioma(quien + ": array " + a.nombre + " is missing");
        std::string* datos = a.datos(*this);
        // Kept apart from the texts because an empty text is allowed: the string alone cannot tell
        // a filled slot from a missing one.
        std::vector<bool> lleno(a.ranuras, false);
        for (const pugi::xml_node t : n.children()) {
            if (t.type() == pugi::node_element && std::string_view(t.name()) != "texto") {
                throw ErrorIdioma(quien + ": array " + a.nombre + " holds an unknown element <" + t.name() + ">");
            }
        }
        for (const pugi::xml_node t : n.children("texto")) {
            const pugi::xml_attribute ra = t.attribute("ranura");
            const std::string escrito = ra.as_string();
            std::size_t ranura = 0;
            // One to three digits only, so the conversion can neither throw nor overflow. "12" and
            // "012" both mean slot 12, while "", "-1", " 3" and "1000" are refused.
            bool valida = !escrito.empty() && escrito.size() < 4 &&
                          escrito.find_first_not_of("0123456789") == std::string::npos;
            if (valida) ranura = std::stoul(escrito);
            if (!valida) {
                throw ErrorIdioma(quien + ": array " + a.nombre + " has a text without a slot number (ranura=\"" +
                                  escrito + "\")");
            }
            if (ranura >= a.ranuras) {
                throw ErrorIdioma(quien + ": array " + a.nombre + " slot " + escrito + " is extra: the array has " +
                                  std::to_string(a.ranuras) + " slots, 0 to " + std::to_string(a.ranuras - 1));
            }
            if (lleno[ranura]) {
                throw ErrorIdioma(quien + ": array " + a.nombre + " slot " + escrito + " appears twice");
            }
            // Markup inside a text would be dropped and show as an empty label.
            for (const pugi::xml_node dentro : t.children()) {
                if (dentro.type() == pugi::node_element) {
                    throw ErrorIdioma(quien + ": array " + a.nombre + " slot " + escrito + " holds the element <" +
                                      dentro.name() + ">: a text is plain text (write markup as &lt; and &gt;)");
                }
            }
            lleno[ranura] = true;
            // An element without text gives "", which still counts as a filled slot.
            datos[ranura] = t.text().get();
            reemplazarTodo(datos[ranura], MARCADOR_CONTACTO, contacto);
        }
        for (std::size_t i = 0; i < a.ranuras; ++i) {
            if (!lleno[i]) throw ErrorIdioma(quien + ": array " + a.nombre + " slot " + std::to_string(i) + " is missing");
        }
    }
}

}  // namespace lirabelle
