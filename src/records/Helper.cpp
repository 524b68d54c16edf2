/*
 * Converts records, lists and single values to XML text and back. On the way out, a Serialize
 * specialisation opens a root through one of the documento helpers, and overloads chosen by type
 * write the members and entries through one EscritorXml. On the way in, Deserialize parses with
 * LectorXml, settles whether a nil root is acceptable, then matches child elements by name into
 * default-constructed objects. Element names are literals repeated in the writing and the reading
 * half, so a member has to be added or renamed in both.
 */
#include "records/Helper.hpp"

#include <memory>
#include <utility>

#include "records/Escalares.hpp"
#include "records/EscritorXml.hpp"
#include "records/LectorXml.hpp"
#include "records/ObjetoDragableLetra.hpp"

namespace lirabelle {

namespace {

using pugi::xml_node;

// ---- Writing ---------------------------------------------------------------------------

template <typename T>
void escribirEscalar(EscritorXml& w, std::string_view nombre, T valor) {
    // The scratch buffer belongs to the writer and is shared by all scalars sent through it, so it
    // is cleared here and its text lasts only until the next scalar.
    std::string& aux = w.auxiliar();
    aux.clear();
    Escalares::escribir(valor, aux);
    w.elementoEscalar(nombre, aux);
}

// An absent text is not written at all; an empty one is an empty element.
void escribirTexto(EscritorXml& w, std::string_view nombre, const TextoOpcional& texto) {
    if (texto) w.elementoTexto(nombre, *texto);
}

// Gives an element such as <string xsi:nil="true" />. The xsi prefix must already be declared on
// an enclosing element, which documento does on the root.
void escribirNil(EscritorXml& w, std::string_view nombre) {
    w.abrir(nombre);
    w.atributo("xsi:nil", "true");
    w.cerrar();
}

void escribir(EscritorXml& w, std::string_view nombre, const Vector3& v) {
    w.abrir(nombre);
    escribirEscalar(w, "x", v.x);
    escribirEscalar(w, "y", v.y);
    escribirEscalar(w, "z", v.z);
    w.cerrar();
}

void escribir(EscritorXml& w, std::string_view nombre, const Color& c) {
    w.abrir(nombre);
    escribirEscalar(w, "r", c.r);
    escribirEscalar(w, "g", c.g);
    escribirEscalar(w, "b", c.b);
    escribirEscalar(w, "a", c.a);
    w.cerrar();
}

// The entries of a text array: a nil `string` element for an absent entry.
void escribirEntradas(EscritorXml& w, const std::vector<TextoOpcional>& textos) {
    // Absent entries are written rather than skipped so that the others keep their positions: "a",
    // absent, "b" is stored as three elements, not two.
    for (const TextoOpcional& t : textos) {
        if (t) {
            w.elementoTexto("string", *t);
        } else {
            escribirNil(w, "string");
        }
    }
}

void escribirEntradas(EscritorXml& w, const std::vector<Vector3>& lista) {
    for (const Vector3& v : lista) escribir(w, "Vector3", v);
}

void escribirEntradas(EscritorXml& w, const std::vector<Color>& lista) {
    for (const Color& c : lista) escribir(w, "Color", c);
}

// Declared ahead to break a cycle: escribirMiembroLista has to see this overload for lists of
// Elemento, while its definition needs escribirCuerpo, which itself calls escribirMiembroLista for
// the colours.
void escribirEntradas(EscritorXml& w, const std::vector<Elemento>& lista);

// A list member: absent lists are not written, empty ones are an empty element.
template <typename Lista>
void escribirMiembroLista(EscritorXml& w, std::string_view nombre, const std::optional<Lista>& lista) {
    // This keeps absent and empty apart in the stored text: an absent Elementos leaves no trace,
    // while an empty one has nothing between abrir and cerrar and so becomes <Elementos />.
    if (!lista) return;
    w.abrir(nombre);
    escribirEntradas(w, *lista);
    w.cerrar();
}

// Absent texts and an absent colour list leave no element, but Rotado and Posicion are plain
// values and are written every time.
void escribirCuerpo(EscritorXml& w, const Elemento& e) {
    escribirTexto(w, "Nombre", e.Nombre());
    escribirMiembroLista(w, "Color", e.Color());
    escribirTexto(w, "Categoria", e.Categoria());
    escribirEscalar(w, "Rotado", e.Rotado());
    escribir(w, "Posicion", e.Posicion());
}

void escribirEntradas(EscritorXml& w, const std::vector<Elemento>& lista) {
    for (const Elemento& e : lista) {
        w.abrir("Elemento");
        escribirCuerpo(w, e);
        w.cerrar();
    }
}

// Position first: the stored member order of a character differs from its field order.
void escribirCuerpo(EscritorXml& w, const Personaje& p) {
    // The order matters only for the text produced; the matching leer finds members by name and
    // accepts them in a different order.
    escribirEscalar(w, "X", p.X());
    escribirEscalar(w, "Y", p.Y());
    escribirTexto(w, "Name", p.Name());
    escribirTexto(w, "Edad", p.Edad());
    escribirTexto(w, "Gustos", p.Gustos());
    escribirTexto(w, "Disgustos", p.Disgustos());
    escribirTexto(w, "Resumen", p.Resumen());
    escribirMiembroLista(w, "Elementos", p.Elementos());
    escribirMiembroLista(w, "OrdenPartes", p.OrdenPartes());
}

// The names written here are the ones leer for ItemIndividual looks for. A member added only on
// this side would be stored but skipped on reading, without an error.
void escribirEntradas(EscritorXml& w, const std::vector<ItemIndividual>& lista) {
    for (const ItemIndividual& i : lista) {
        w.abrir("ItemIndividual");
        escribirEscalar(w, "Indice", i.Indice());
        escribirTexto(w, "Nombre", i.Nombre());
        escribirTexto(w, "Categoria", i.Categoria());
        escribirEscalar(w, "Precio", i.Precio());
        escribirEscalar(w, "Disponible", i.Disponible());
        escribirEscalar(w, "PorAd", i.PorAd());
        w.cerrar();
    }
}

// Precio is a floating-point value here, read back with leerDouble, unlike the 32-bit integer
// Precio of an ItemIndividual.
void escribirEntradas(EscritorXml& w, const std::vector<Paquete>& lista) {
    for (const Paquete& p : lista) {
        w.abrir("Paquete");
        escribirTexto(w, "IdCompraGooglePlay", p.IdCompraGooglePlay());
        escribirEscalar(w, "Comprado", p.Comprado());
        escribirEscalar(w, "Precio", p.Precio());
        escribirMiembroLista(w, "ListaItemsIndividuales", p.ListaItemsIndividuales());
        escribirEscalar(w, "Indice", p.Indice());
        escribirTexto(w, "Nombre", p.Nombre());
        escribirTexto(w, "Descripcion", p.Descripcion());
        w.cerrar();
    }
}

void escribirEntradas(EscritorXml& w, const ListaDragables& lista) {
    for (const std::shared_ptr<ObjetoDragable>& d : lista) {
        // A null pointer still takes up a place in the list, so it is stored as a nil entry that
        // leerDragable turns back into null.
        if (!d) {
            escribirNil(w, "ObjetoDragable");
            continue;
        }
        // Null for a plain entry. This one pointer decides both the xsi:type attribute and the two
        // extra members, so the mark and the content cannot disagree.
        const auto* letra = dynamic_cast<const ObjetoDragableLetra*>(d.get());
        w.abrir("ObjetoDragable");
        // The attribute has to come before the X element, because the first child finishes the
        // start tag.
        if (letra) w.atributo("xsi:type", "ObjetoDragableLetra");
        escribirEscalar(w, "X", d->X());
        escribirEscalar(w, "Y", d->Y());
        escribirTexto(w, "Name", d->Name());
        if (letra) {
            escribirTexto(w, "TipoCuadro", letra->TipoCuadro());
            escribirTexto(w, "Texto", letra->Texto());
        }
        w.cerrar();
    }
}

// A record or list document: the root declares the xsi and xsd prefixes.
template <typename Cuerpo>
std::string documento(std::string_view raiz, Cuerpo&& cuerpo) {
    EscritorXml w;
    w.abrir(raiz);
    w.declaraciones();
    // The callback must close each element it opens; otherwise the cerrar below would end that
    // element and leave the root open.
    cuerpo(w);
    w.cerrar();
    return w.terminar();
}

// The nil counterpart of documento: same root and declarations, with the nil mark where the body
// would be. raizOpcional reads it as an absent value, raizObligatoria refuses it.
std::string documentoNil(std::string_view raiz) {
    EscritorXml w;
    w.abrir(raiz);
    w.declaraciones();
    w.atributo("xsi:nil", "true");
    w.cerrar();
    return w.terminar();
}

// A single boolean, integer or text: no declarations.
std::string documentoEscalar(std::string_view raiz, std::string_view texto) {
    EscritorXml w;
    // An empty text gives an empty element without a nil mark, so it stays distinct from an absent
    // one.
    w.elementoTexto(raiz, texto);
    return w.terminar();
}

template <typename Lista>
std::string documentoLista(std::string_view raiz, const Lista& lista) {
    // The type of the list selects the escribirEntradas overload, so an overload for a new list
    // type has to be declared above this template. The reference captures are sound because
    // documento runs the callback before it returns.
    return documento(raiz, [&](EscritorXml& w) { escribirEntradas(w, lista); });
}

template <typename Lista>
std::string documentoListaOpcional(std::string_view raiz, const std::optional<Lista>& lista) {
    return lista ? documentoLista(raiz, *lista) : documentoNil(raiz);
}

// ---- Reading ---------------------------------------------------------------------------

inline bool es(const char* nombre, const char* esperado) {
    // Stops at the first difference or at the end of nombre, so the final comparison is true only
    // if both strings end together. For "x" against "xy" it compares the terminator with 'y' and
    // gives false; "xy" against "x" fails the same way. If esperado ends first, its terminator
    // differs from the current character and the loop stops without reading past it.
    while (*nombre != '\0' && *nombre == *esperado) {
        ++nombre;
        ++esperado;
    }
    return *nombre == *esperado;
}

// Calls f(child, name) on every child element; text between them is ignored. Only
// elements have names among the node kinds the parser keeps inside an element.
template <typename F>
void paraCadaHijo(xml_node padre, F&& f) {
    for (xml_node c = padre.first_child(); c; c = c.next_sibling()) {
        const char* nombre = c.name();
        if (*nombre != '\0') f(c, nombre);
    }
}

// Fills an existing object: a coordinate with no element keeps the value v already had, a repeated
// element overwrites the earlier one, and unknown names are skipped. Callers therefore pass a
// fresh Vector3. The other leer overloads treat their members the same way.
void leer(xml_node n, Vector3& v) {
    LectorXml::exigirNoNil(n);
    paraCadaHijo(n, [&](xml_node c, const char* nombre) {
        if (es(nombre, "x")) v.x = LectorXml::leerFloat(c);
        else if (es(nombre, "y")) v.y = LectorXml::leerFloat(c);
        else if (es(nombre, "z")) v.z = LectorXml::leerFloat(c);
    });
}

void leer(xml_node n, Color& color) {
    LectorXml::exigirNoNil(n);
    paraCadaHijo(n, [&](xml_node c, const char* nombre) {
        if (es(nombre, "r")) color.r = LectorXml::leerFloat(c);
        else if (es(nombre, "g")) color.g = LectorXml::leerFloat(c);
        else if (es(nombre, "b")) color.b = LectorXml::leerFloat(c);
        else if (es(nombre, "a")) color.a = LectorXml::leerFloat(c);
    });
}

std::vector<TextoOpcional> leerTextos(xml_node n) {
    std::vector<TextoOpcional> lista;
    // Children with another name are skipped. A nil string still adds an entry, so positions
    // survive a round trip.
    paraCadaHijo(n, [&](xml_node c, const char* nombre) {
        if (es(nombre, "string")) lista.push_back(LectorXml::textoOpcional(c));
    });
    return lista;
}

// Declared ahead because leerMiembroLista calls it, while its definition relies on the leer
// overloads, and the one for Elemento uses leerMiembroLista in turn.
template <typename T>
std::vector<T> leerLista(xml_node n, const char* entrada);

// The text version of leerMiembroLista. It calls leerTextos directly, since going through
// leerLista<TextoOpcional> would use that template before its specialisation is declared further
// down.
std::optional<std::vector<TextoOpcional>> leerMiembroTextos(xml_node n) {
    if (LectorXml::esNil(n)) return std::nullopt;
    return leerTextos(n);
}

template <typename T>
std::optional<std::vector<T>> leerMiembroLista(xml_node n, const char* entrada) {
    // A nil member becomes an absent list, whereas an element without entries becomes an empty
    // list.
    if (LectorXml::esNil(n)) return std::nullopt;
    return leerLista<T>(n, entrada);
}

void leer(xml_node n, Elemento& e) {
    LectorXml::exigirNoNil(n);
    paraCadaHijo(n, [&](xml_node c, const char* nombre) {
        // Posicion is reset to a default Vector3 and then filled through the reference the
        // assignment returns. If the element appeared twice and the second held only x, y and z
        // would be the defaults, not leftovers from the first.
        if (es(nombre, "Nombre")) e.Nombre() = LectorXml::textoOpcional(c);
        else if (es(nombre, "Color")) e.Color() = leerMiembroLista<Color>(c, "Color");
        else if (es(nombre, "Categoria")) e.Categoria() = LectorXml::textoOpcional(c);
        else if (es(nombre, "Rotado")) e.Rotado() = LectorXml::leerBool(c);
        else if (es(nombre, "Posicion")) leer(c, e.Posicion() = Vector3{});
    });
}

void leer(xml_node n, Personaje& p) {
    LectorXml::exigirNoNil(n);
    paraCadaHijo(n, [&](xml_node c, const char* nombre) {
        // Elementos holds full records read one by one, while OrdenPartes is a list of texts and
        // takes the text path.
        if (es(nombre, "X")) p.X() = LectorXml::leerFloat(c);
        else if (es(nombre, "Y")) p.Y() = LectorXml::leerFloat(c);
        else if (es(nombre, "Name")) p.Name() = LectorXml::textoOpcional(c);
        else if (es(nombre, "Edad")) p.Edad() = LectorXml::textoOpcional(c);
        else if (es(nombre, "Gustos")) p.Gustos() = LectorXml::textoOpcional(c);
        else if (es(nombre, "Disgustos")) p.Disgustos() = LectorXml::textoOpcional(c);
        else if (es(nombre, "Resumen")) p.Resumen() = LectorXml::textoOpcional(c);
        else if (es(nombre, "Elementos")) p.Elementos() = leerMiembroLista<Elemento>(c, "Elemento");
        else if (es(nombre, "OrdenPartes")) p.OrdenPartes() = leerMiembroTextos(c);
    });
}

void leer(xml_node n, ItemIndividual& i) {
    LectorXml::exigirNoNil(n);
    paraCadaHijo(n, [&](xml_node c, const char* nombre) {
        if (es(nombre, "Indice")) i.Indice() = LectorXml::leerInt32(c);
        else if (es(nombre, "Nombre")) i.Nombre() = LectorXml::textoOpcional(c);
        else if (es(nombre, "Categoria")) i.Categoria() = LectorXml::textoOpcional(c);
        else if (es(nombre, "Precio")) i.Precio() = LectorXml::leerInt32(c);
        else if (es(nombre, "Disponible")) i.Disponible() = LectorXml::leerBool(c);
        else if (es(nombre, "PorAd")) i.PorAd() = LectorXml::leerBool(c);
    });
}

void leer(xml_node n, Paquete& p) {
    LectorXml::exigirNoNil(n);
    paraCadaHijo(n, [&](xml_node c, const char* nombre) {
        // ListaItemsIndividuales is read as texts, from string elements; no ItemIndividual records
        // are nested inside a package.
        if (es(nombre, "IdCompraGooglePlay")) p.IdCompraGooglePlay() = LectorXml::textoOpcional(c);
        else if (es(nombre, "Comprado")) p.Comprado() = LectorXml::leerBool(c);
        else if (es(nombre, "Precio")) p.Precio() = LectorXml::leerDouble(c);
        else if (es(nombre, "ListaItemsIndividuales")) p.ListaItemsIndividuales() = leerMiembroTextos(c);
        else if (es(nombre, "Indice")) p.Indice() = LectorXml::leerInt32(c);
        else if (es(nombre, "Nombre")) p.Nombre() = LectorXml::textoOpcional(c);
        else if (es(nombre, "Descripcion")) p.Descripcion() = LectorXml::textoOpcional(c);
    });
}

template <typename T>
std::vector<T> leerLista(xml_node n, const char* entrada) {
    std::vector<T> lista;
    // Records are moved as the list grows; counting first puts each in place once.
    std::size_t entradas = 0;
    // Adds 1 for each child whose name matches and 0 for the rest. The test must stay the same as
    // in the second pass for the reservation to fit.
    paraCadaHijo(n, [&](xml_node, const char* nombre) { entradas += es(nombre, entrada); });
    lista.reserve(entradas);
    paraCadaHijo(n, [&](xml_node c, const char* nombre) {
        // The entry is built with its defaults directly in the list and filled through the
        // returned reference, so members missing from the XML keep those defaults. If leer throws,
        // the partly filled list is discarded with the exception.
        if (es(nombre, entrada)) leer(c, lista.emplace_back());
    });
    return lista;
}

// The entry name is ignored here because leerTextos looks for "string" itself.
template <>
std::vector<TextoOpcional> leerLista<TextoOpcional>(xml_node n, const char*) {
    return leerTextos(n);
}

// A sticker entry: plain, or a text box when its xsi:type says so; a nil entry is null.
std::shared_ptr<ObjetoDragable> leerDragable(xml_node n) {
    // Tested before the type, so a nil entry gives null whatever its xsi:type says.
    if (LectorXml::esNil(n)) return nullptr;
    const std::string_view tipo = LectorXml::tipoXsi(n);
    std::shared_ptr<ObjetoDragable> objeto;
    ObjetoDragableLetra* letra = nullptr;
    if (tipo == "ObjetoDragableLetra") {
        auto nuevo = std::make_shared<ObjetoDragableLetra>();
        // A second, typed view of the object that objeto owns. It stays null for a plain entry and
        // so also serves as the flag that enables the text-box members below.
        letra = nuevo.get();
        objeto = std::move(nuevo);
    } else if (tipo.empty() || tipo == "ObjetoDragable") {
        objeto = std::make_shared<ObjetoDragable>();
    } else {
        // An unknown type ends the whole read instead of dropping the entry or reading it as a
        // plain one, which would lose its extra members at the next save.
        throw ErrorDeserializacion("unknown xsi:type " + Escalares::citar(tipo) + " at " +
                                   LectorXml::ruta(n) +
                                   "; a sticker entry may only be ObjetoDragableLetra");
    }
    paraCadaHijo(n, [&](xml_node c, const char* nombre) {
        // The tests on letra mean that TipoCuadro or Texto inside a plain entry is skipped like
        // any unknown element, rather than dereferencing null.
        if (es(nombre, "X")) objeto->X() = LectorXml::leerFloat(c);
        else if (es(nombre, "Y")) objeto->Y() = LectorXml::leerFloat(c);
        else if (es(nombre, "Name")) objeto->Name() = LectorXml::textoOpcional(c);
        else if (letra && es(nombre, "TipoCuadro")) letra->TipoCuadro() = LectorXml::textoOpcional(c);
        else if (letra && es(nombre, "Texto")) letra->Texto() = LectorXml::textoOpcional(c);
    });
    return objeto;
}

// Needs its own version because the class of each entry depends on its xsi:type, so leerDragable
// creates the object instead of emplace_back. Null results are pushed too, which keeps the
// positions.
template <>
ListaDragables leerLista<std::shared_ptr<ObjetoDragable>>(xml_node n, const char*) {
    ListaDragables lista;
    paraCadaHijo(n, [&](xml_node c, const char* nombre) {
        if (es(nombre, "ObjetoDragable")) lista.push_back(leerDragable(c));
    });
    return lista;
}

// The root of a document, or null when it is nil.
xml_node raizOpcional(const LectorXml& lector, std::string_view nombre) {
    // The result is a pugixml handle that owns nothing, so callers hold the LectorXml in a local
    // until they have finished reading. A default-constructed xml_node tests false, which is how
    // they recognise nil.
    const xml_node raiz = lector.raiz(nombre);
    return LectorXml::esNil(raiz) ? xml_node() : raiz;
}

xml_node raizObligatoria(const LectorXml& lector, std::string_view nombre) {
    const xml_node raiz = lector.raiz(nombre);
    // Without this test a nil list root, having no entries, would come back as an empty list and
    // the difference from an absent one would be lost.
    if (LectorXml::esNil(raiz)) {
        throw ErrorDeserializacion("root element <" + std::string(nombre) +
                                   "> is nil, but an absent value was not asked for");
    }
    return raiz;
}

template <typename T>
std::vector<T> leerDocumentoLista(std::string_view texto, std::string_view raiz, const char* entrada) {
    const LectorXml lector(texto);
    return leerLista<T>(raizObligatoria(lector, raiz), entrada);
}

template <typename T>
std::optional<std::vector<T>> leerDocumentoListaOpcional(std::string_view texto,
                                                         std::string_view raiz,
                                                         const char* entrada) {
    const LectorXml lector(texto);
    const xml_node r = raizOpcional(lector, raiz);
    // The root is present but nil; an empty root passes this test and gives an empty list.
    if (!r) return std::nullopt;
    return leerLista<T>(r, entrada);
}

}  // namespace

// ---- Single values ---------------------------------------------------------------------

template <>
std::string Helper::Serialize<bool>(const bool& value) {
    return documentoEscalar("boolean", value ? "true" : "false");
}

// The root must be named "boolean", the name Serialize<bool> writes. The other single values pair
// up the same way through "int" and "string".
template <>
bool Helper::Deserialize<bool>(std::string_view texto) {
    const LectorXml lector(texto);
    return LectorXml::leerBool(raizObligatoria(lector, "boolean"));
}

template <>
std::string Helper::Serialize<int32_t>(const int32_t& value) {
    std::string texto;
    Escalares::escribir(value, texto);
    return documentoEscalar("int", texto);
}

template <>
int32_t Helper::Deserialize<int32_t>(std::string_view texto) {
    const LectorXml lector(texto);
    return LectorXml::leerInt32(raizObligatoria(lector, "int"));
}

template <>
std::string Helper::Serialize<std::string>(const std::string& value) {
    return documentoEscalar("string", value);
}

// A std::string has no absent state, so a nil root is refused here; the TextoOpcional version
// below accepts it.
template <>
std::string Helper::Deserialize<std::string>(std::string_view texto) {
    const LectorXml lector(texto);
    return LectorXml::texto(raizObligatoria(lector, "string"));
}

// An absent text is a nil root, which needs the xsi prefix declared.
template <>
std::string Helper::Serialize<TextoOpcional>(const TextoOpcional& value) {
    if (value) return documentoEscalar("string", *value);
    // Built by hand because documentoNil would also declare the xsd prefix; this root carries only
    // xsi and the nil mark.
    EscritorXml w;
    w.abrir("string");
    w.atributo("xmlns:xsi", EscritorXml::kNamespaceXsi);
    w.atributo("xsi:nil", "true");
    w.cerrar();
    return w.terminar();
}

template <>
TextoOpcional Helper::Deserialize<TextoOpcional>(std::string_view texto) {
    const LectorXml lector(texto);
    // The root is passed on without raizObligatoria, which would throw on the very nil root that
    // Serialize writes for an absent text.
    return LectorXml::textoOpcional(lector.raiz("string"));
}

// ---- Lists -----------------------------------------------------------------------------

#define LIRABELLE_HELPER_LISTA(Lista, Entrada, Raiz, NombreEntrada)                          \
    template <>                                                                              \
    std::string Helper::Serialize<Lista>(const Lista& value) {                               \
        return documentoLista(Raiz, value);                                                  \
    }                                                                                        \
    template <>                                                                              \
    Lista Helper::Deserialize<Lista>(std::string_view texto) {                               \
        return leerDocumentoLista<Entrada>(texto, Raiz, NombreEntrada);                      \
    }                                                                                        \
    template <>                                                                              \
    std::string Helper::Serialize<std::optional<Lista>>(const std::optional<Lista>& value) { \
        return documentoListaOpcional(Raiz, value);                                          \
    }                                                                                        \
    template <>                                                                              \
    std::optional<Lista> Helper::Deserialize<std::optional<Lista>>(std::string_view texto) { \
        return leerDocumentoListaOpcional<Entrada>(texto, Raiz, NombreEntrada);              \
    }

// Each use defines four specialisations: writing and reading, for the plain list and for its
// optional. The last argument must equal the element name the matching escribirEntradas writes, or
// reading would skip the entries and return an empty list. It has no effect for the text and
// ObjetoDragable lists, whose readers fix the name themselves. Each type also needs its two
// declarations in the header.
LIRABELLE_HELPER_LISTA(std::vector<TextoOpcional>, TextoOpcional, "ArrayOfString", "string")
LIRABELLE_HELPER_LISTA(std::vector<Vector3>, Vector3, "ArrayOfVector3", "Vector3")
LIRABELLE_HELPER_LISTA(std::vector<Color>, Color, "ArrayOfColor", "Color")
LIRABELLE_HELPER_LISTA(std::vector<ItemIndividual>, ItemIndividual, "ArrayOfItemIndividual",
                       "ItemIndividual")
LIRABELLE_HELPER_LISTA(std::vector<Paquete>, Paquete, "ArrayOfPaquete", "Paquete")
LIRABELLE_HELPER_LISTA(ListaDragables, std::shared_ptr<ObjetoDragable>, "ArrayOfObjetoDragable",
                       "ObjetoDragable")

#undef LIRABELLE_HELPER_LISTA

// ---- The character ---------------------------------------------------------------------

template <>
std::string Helper::Serialize<Personaje>(const Personaje& value) {
    return documento("Personaje", [&](EscritorXml& w) { escribirCuerpo(w, value); });
}

template <>
Personaje Helper::Deserialize<Personaje>(std::string_view texto) {
    const LectorXml lector(texto);
    Personaje personaje;
    // Starts from a default Personaje, so members missing from the document keep their defaults.
    leer(raizObligatoria(lector, "Personaje"), personaje);
    return personaje;
}

template <>
std::string Helper::Serialize<std::optional<Personaje>>(const std::optional<Personaje>& value) {
    // A present character gives exactly the document of the plain form, so either Deserialize can
    // read it; only the nil document needs the optional one.
    return value ? Serialize<Personaje>(*value) : documentoNil("Personaje");
}

template <>
std::optional<Personaje> Helper::Deserialize<std::optional<Personaje>>(std::string_view texto) {
    const LectorXml lector(texto);
    const xml_node raiz = raizOpcional(lector, "Personaje");
    // Only a nil root ends here; a Personaje root without children goes on and gives a character
    // with default members.
    if (!raiz) return std::nullopt;
    Personaje personaje;
    leer(raiz, personaje);
    return personaje;
}

}  // namespace lirabelle
