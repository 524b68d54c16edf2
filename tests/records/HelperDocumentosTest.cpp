// The stored form of every value: our documents against hand-written ones, hand-written
// documents read back, and round trips.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "ArbolXml.hpp"
#include "Ejemplos.hpp"
#include "records/Helper.hpp"
#include "records/ObjetoDragableLetra.hpp"

namespace lirabelle {
namespace {

using prueba::leerDato;
using prueba::mismoArbolXml;

// The declaration says utf-16 although the text is held in 8-bit chars. It is a fixed part of the
// stored form, so tests compare it as it stands.
constexpr std::string_view kDeclaracion = "<?xml version=\"1.0\" encoding=\"utf-16\"?>";

// Checks each direction against a file written by hand. A round trip alone would miss a mistake
// that writer and reader share, such as a misspelt element name.
TEST(HelperDocumentos, PersonajeMatchesHandWrittenDocument) {
    const std::string esperado = leerDato("personaje_completo.xml");
    EXPECT_TRUE(mismoArbolXml(esperado, Helper::Serialize(prueba::personajeCompleto())));
    EXPECT_EQ(Helper::Deserialize<Personaje>(esperado), prueba::personajeCompleto());
}

// Absent members leave no trace in the document, and a missing element must read back as absent,
// not as an empty list or empty text.
TEST(HelperDocumentos, PersonajeWithoutListsOmitsThem) {
    const std::string esperado = leerDato("personaje_vacio.xml");
    EXPECT_TRUE(mismoArbolXml(esperado, Helper::Serialize(Personaje())));
    const Personaje leido = Helper::Deserialize<Personaje>(esperado);
    EXPECT_FALSE(leido.Elementos().has_value());
    EXPECT_FALSE(leido.OrdenPartes().has_value());
    EXPECT_FALSE(leido.Name().has_value());
}

// Counterpart of the test above: a list that exists but has no entries is written as an empty
// element and comes back present and empty.
TEST(HelperDocumentos, PersonajeWithNoPartsHasEmptyElementos) {
    const std::string esperado = leerDato("personaje_sin_partes.xml");
    EXPECT_TRUE(mismoArbolXml(esperado, Helper::Serialize(prueba::personajeSinPartes())));
    const Personaje leido = Helper::Deserialize<Personaje>(esperado);
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(leido.Elementos().has_value());
    EXPECT_TRUE(leido.Elementos()->empty());
    EXPECT_FALSE(leido.OrdenPartes().has_value());
}

TEST(HelperDocumentos, EmptyAgeIsAnEmptyElementAndAbsentAgeIsNotWritten) {
    Personaje conEdadVacia("A");
    conEdadVacia.Edad() = "";
    const std::string texto = Helper::Serialize(conEdadVacia);
    EXPECT_NE(texto.find("<Edad />"), std::string::npos) << texto;
    EXPECT_EQ(Helper::Deserialize<Personaje>(texto).Edad(), TextoOpcional(""));

    const std::string sinEdad = Helper::Serialize(Personaje("A"));
    // Searches for the bare word, so an opening tag, an empty element and a nil element would all
    // be caught.
    EXPECT_EQ(sinEdad.find("Edad"), std::string::npos) << sinEdad;
    EXPECT_EQ(Helper::Deserialize<Personaje>(sinEdad).Edad(), std::nullopt);
}

TEST(HelperDocumentos, WholeDocumentTextIsStable) {
    // Pins the declaration, the layout and the empty-element form of one small document.
    Personaje p("Rin");
    // A null entry cannot be left out the way a null member is: the list would get shorter and
    // later entries would move up. It is written as an element marked nil.
    p.OrdenPartes() = std::vector<TextoOpcional>{std::nullopt};
    // X and Y appear even at zero, because a number has no absent state. The comparison is byte
    // for byte, so it also fixes the two-space indent, the order of the namespace declarations,
    // the blank before "/>" and the lack of a final newline.
    EXPECT_EQ(Helper::Serialize(p),
              std::string(kDeclaracion) +
                  "\n<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                  "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n"
                  "  <X>0</X>\n"
                  "  <Y>0</Y>\n"
                  "  <Name>Rin</Name>\n"
                  "  <OrdenPartes>\n"
                  "    <string xsi:nil=\"true\" />\n"
                  "  </OrdenPartes>\n"
                  "</Personaje>");
}

TEST(HelperDocumentos, ItemListMatchesHandWrittenDocument) {
    const std::string esperado = leerDato("items.xml");
    EXPECT_TRUE(mismoArbolXml(esperado, Helper::Serialize(prueba::items())));
    // Goes through mismosItems rather than EXPECT_EQ, so that Precio, Disponible and PorAd take
    // part in the comparison.
    EXPECT_TRUE(prueba::mismosItems(Helper::Deserialize<std::vector<ItemIndividual>>(esperado),
                                    prueba::items()));
}

TEST(HelperDocumentos, PackListMatchesHandWrittenDocument) {
    const std::string esperado = leerDato("paquetes.xml");
    EXPECT_TRUE(mismoArbolXml(esperado, Helper::Serialize(prueba::paquetes())));
    const auto leidos = Helper::Deserialize<std::vector<Paquete>>(esperado);
    EXPECT_EQ(leidos, prueba::paquetes());
    // The lines below index both entries, so a wrong size has to stop the test here.
    ASSERT_EQ(leidos.size(), 2u);
    // Between them the two packs leave out each of these three members once, which shows that
    // absence survives reading for texts and for lists.
    EXPECT_FALSE(leidos[0].Descripcion().has_value());
    EXPECT_FALSE(leidos[1].ListaItemsIndividuales().has_value());
    EXPECT_FALSE(leidos[1].Nombre().has_value());
}

TEST(HelperDocumentos, StickerListMatchesHandWrittenDocument) {
    const std::string esperado = leerDato("dragables.xml");
    EXPECT_TRUE(mismoArbolXml(esperado, Helper::Serialize(prueba::dragables())));
    const auto leidos = Helper::Deserialize<ListaDragables>(esperado);
    EXPECT_TRUE(prueba::mismosDragables(leidos, prueba::dragables()));
    ASSERT_EQ(leidos.size(), 2u);
    // The casts look at the class the reader built: the first entry must be the plain base, the
    // second the derived text box.
    EXPECT_EQ(dynamic_cast<ObjetoDragableLetra*>(leidos[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<ObjetoDragableLetra*>(leidos[1].get()), nullptr);
}

TEST(HelperDocumentos, TextListMatchesHandWrittenDocument) {
    // Null, empty and a single blank are three different entries. A parser that drops
    // whitespace-only text would turn the last into the second last.
    const std::vector<TextoOpcional> textos{"Aiko", std::nullopt, "", " "};
    const std::string esperado = leerDato("textos.xml");
    EXPECT_TRUE(mismoArbolXml(esperado, Helper::Serialize(textos)));
    EXPECT_EQ(Helper::Deserialize<std::vector<TextoOpcional>>(esperado), textos);
}

TEST(HelperDocumentos, VectorListMatchesHandWrittenDocument) {
    // The second vector takes the ends of the float range: the largest finite value, the smallest
    // denormal and minus infinity.
    const std::vector<Vector3> vectores{{-250.0f, 12.75f, 0.0f},
                                        {3.4028235e38f, 1e-45f, -std::numeric_limits<float>::infinity()}};
    const std::string esperado = leerDato("vectores.xml");
    EXPECT_TRUE(mismoArbolXml(esperado, Helper::Serialize(vectores)));
    EXPECT_EQ(Helper::Deserialize<std::vector<Vector3>>(esperado), vectores);
}

TEST(HelperDocumentos, ColourListMatchesHandWrittenDocument) {
    // 217/255 has no exact float. It is written as 0.8509804, and that text must lead back to an
    // equal colour.
    const std::vector<Color> colores{{217.0f / 255.0f, 0.2f, 0.6f, 1.0f}};
    const std::string esperado = leerDato("colores.xml");
    EXPECT_TRUE(mismoArbolXml(esperado, Helper::Serialize(colores)));
    EXPECT_EQ(Helper::Deserialize<std::vector<Color>>(esperado), colores);
}

// The root is named after the element type, so a list without entries still says what it would
// hold. Unlike single values, it keeps both namespace declarations.
TEST(HelperDocumentos, EmptyListsAreEmptyRoots) {
    EXPECT_TRUE(mismoArbolXml(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?><ArrayOfString "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"/>",
        Helper::Serialize(std::vector<TextoOpcional>{})));
    EXPECT_TRUE(Helper::Deserialize<std::vector<Color>>(Helper::Serialize(std::vector<Color>{})).empty());
}

// obtenido owns its text because Serialize produces it at run time; the other two members point at
// literals.
struct CasoEscalar {
    const char* nombre;
    std::string obtenido;
    const char* esperado;
};

// Roots here take the XML Schema type names boolean, int and string. A std::string and a present
// TextoOpcional share the root <string>, so a document written from one can be read as the other.
TEST(HelperDocumentos, SingleValuesCarryNoDeclarations) {
    const CasoEscalar casos[] = {
        {"true", Helper::Serialize(true), "<?xml version=\"1.0\" encoding=\"utf-16\"?><boolean>true</boolean>"},
        {"false", Helper::Serialize(false), "<?xml version=\"1.0\" encoding=\"utf-16\"?><boolean>false</boolean>"},
        {"int", Helper::Serialize<int32_t>(-42), "<?xml version=\"1.0\" encoding=\"utf-16\"?><int>-42</int>"},
        {"text", Helper::Serialize<TextoOpcional>("a<b"), "<?xml version=\"1.0\" encoding=\"utf-16\"?><string>a&lt;b</string>"},
        {"std::string", Helper::Serialize(std::string("x")), "<?xml version=\"1.0\" encoding=\"utf-16\"?><string>x</string>"},
        {"empty text", Helper::Serialize<TextoOpcional>(""), "<?xml version=\"1.0\" encoding=\"utf-16\"?><string/>"},
    };
    for (const CasoEscalar& c : casos) {
        EXPECT_TRUE(mismoArbolXml(c.esperado, c.obtenido)) << c.nombre;
    }
}

TEST(HelperDocumentos, SingleValuesReadBack) {
    EXPECT_TRUE(Helper::Deserialize<bool>(Helper::Serialize(true)));
    EXPECT_FALSE(Helper::Deserialize<bool>(Helper::Serialize(false)));
    for (int32_t v : {0, -1, 100, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(Helper::Deserialize<int32_t>(Helper::Serialize(v)), v);
    }
    EXPECT_EQ(Helper::Deserialize<TextoOpcional>(Helper::Serialize<TextoOpcional>("")), TextoOpcional(""));
    // Needs neither declaration nor namespaces, and the digit must stay text rather than be taken
    // for a number.
    EXPECT_EQ(Helper::Deserialize<std::string>("<string>0</string>"), "0");
}

TEST(HelperDocumentos, AbsentValuesAreNilRoots) {
    // A root has no parent that could leave it out, so an absent value is written as a root marked
    // nil. For a text only the xsi namespace is declared; the record below declares xsd as well.
    const std::string textoNil = Helper::Serialize<TextoOpcional>(std::nullopt);
    EXPECT_TRUE(mismoArbolXml(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?><string "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\"/>",
        textoNil));
    EXPECT_EQ(Helper::Deserialize<TextoOpcional>(textoNil), std::nullopt);

    // The type argument is needed: nullopt alone does not say which root name to write.
    const std::string personajeNil = Helper::Serialize<std::optional<Personaje>>(std::nullopt);
    EXPECT_TRUE(mismoArbolXml(
        "<?xml version=\"1.0\" encoding=\"utf-16\"?><Personaje "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xsi:nil=\"true\"/>",
        personajeNil));
    EXPECT_EQ(Helper::Deserialize<std::optional<Personaje>>(personajeNil), std::nullopt);

    const std::string listaNil = Helper::Serialize<std::optional<ListaDragables>>(std::nullopt);
    // Searched without the closing bracket, because attributes follow the name in the nil form.
    EXPECT_NE(listaNil.find("<ArrayOfObjetoDragable"), std::string::npos);
    EXPECT_EQ(Helper::Deserialize<std::optional<ListaDragables>>(listaNil), std::nullopt);
    EXPECT_EQ(Helper::Deserialize<std::optional<std::vector<Paquete>>>(
                  Helper::Serialize<std::optional<std::vector<Paquete>>>(std::nullopt)),
              std::nullopt);
}

// An optional adds nothing to the text when it holds a value. Code can therefore move between the
// plain and the optional type without changing the stored documents.
TEST(HelperDocumentos, OptionalOfPresentValueIsThePlainDocument) {
    const std::optional<Personaje> p = prueba::personajeCompleto();
    EXPECT_EQ(Helper::Serialize(p), Helper::Serialize(*p));
    EXPECT_EQ(Helper::Deserialize<std::optional<Personaje>>(Helper::Serialize(*p)), p);
    const std::optional<std::vector<Vector3>> v = std::vector<Vector3>{{1, 2, 3}};
    EXPECT_EQ(Helper::Deserialize<std::optional<std::vector<Vector3>>>(Helper::Serialize(v)), v);
}

TEST(HelperDocumentos, ReaderAcceptsAnyOrderUnknownElementsAndLayout) {
    // Members out of order, unknown elements (also with children), a comment, CDATA, an
    // entity, no declaration and no indentation.
    const std::string texto =
        "<Personaje xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<OrdenPartes><string>b</string><otro/><string i:nil=\"1\"/></OrdenPartes>"
        "<Desconocido><X>99</X><Elementos/></Desconocido>"
        "<Name><![CDATA[<Yui>]]></Name><!-- comentario -->"
        "<Y>\n  2.5\n</Y><X>1e-5</X>"
        "<Elementos>\n\n<Elemento><Posicion><z>1</z></Posicion><Rotado>1</Rotado>"
        "<Nombre>&#x41;B</Nombre></Elemento></Elementos>"
        "</Personaje>";
    // Desconocido contains an X of 99 and an empty Elementos. If the reader looked for members
    // inside unknown elements, these could take the place of the real ones.
    const Personaje p = Helper::Deserialize<Personaje>(texto);
    EXPECT_EQ(p.X(), 1e-5f);
    EXPECT_EQ(p.Y(), 2.5f);
    // CDATA content is taken literally, so the angle brackets are part of the name.
    EXPECT_EQ(p.Name(), TextoOpcional("<Yui>"));
    // <otro/> is skipped without adding an entry. The second string is null because the prefix i
    // is bound to the instance namespace; the prefix itself is free, and "1" counts as true.
    EXPECT_EQ(p.OrdenPartes(), (std::vector<TextoOpcional>{"b", std::nullopt}));
    ASSERT_TRUE(p.Elementos().has_value());
    ASSERT_EQ(p.Elementos()->size(), 1u);
    const Elemento& e = p.Elementos()->front();
    // The character reference &#x41; is "A", and it joins the plain "B" that follows it.
    EXPECT_EQ(e.Nombre(), TextoOpcional("AB"));
    EXPECT_TRUE(e.Rotado());
    // Only z was in the document; x and y keep their zero.
    EXPECT_EQ(e.Posicion(), Vector3(0, 0, 1));
    EXPECT_FALSE(e.Color().has_value());
    EXPECT_FALSE(e.Categoria().has_value());
}

// The writer leaves absent members out, but a document that spells them out as nil elements must
// give the same result.
TEST(HelperDocumentos, NilMembersReadBackAbsent) {
    const Personaje p = Helper::Deserialize<Personaje>(
        "<Personaje xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<Name xsi:nil=\"true\"/><Elementos xsi:nil=\"true\"/><OrdenPartes xsi:nil=\"true\"/></Personaje>");
    EXPECT_FALSE(p.Name().has_value());
    EXPECT_FALSE(p.Elementos().has_value());
    EXPECT_FALSE(p.OrdenPartes().has_value());
}

TEST(HelperDocumentos, StickerBeforeTextBoxKeepsOrderAndAllMembers) {
    // A text box, a plain object, a default-built text box and a null pointer. The null has to be
    // written too: dropping it would make three entries out of four, and mismosDragables compares
    // sizes first.
    ListaDragables lista{std::make_shared<ObjetoDragableLetra>(1.5f, -2.0f, "TextoDrag1", "cuadro_1", ""),
                         std::make_shared<ObjetoDragable>(0.1f, 0.2f, "flor"),
                         std::make_shared<ObjetoDragableLetra>(), nullptr};
    const std::string texto = Helper::Serialize(lista);
    const auto leidos = Helper::Deserialize<ListaDragables>(texto);
    EXPECT_TRUE(prueba::mismosDragables(leidos, lista)) << texto;
}

// Every type written and read back gives a value equal member by member.
TEST(HelperDocumentos, RoundTripsEveryType) {
    // No hand-written file takes part here, so this shows that writer and reader agree with each
    // other, not that the stored form is right.
    const Personaje p = prueba::personajeCompleto();
    EXPECT_EQ(Helper::Deserialize<Personaje>(Helper::Serialize(p)), p);
    EXPECT_EQ(Helper::Deserialize<Personaje>(Helper::Serialize(Personaje())), Personaje());
    EXPECT_EQ(Helper::Deserialize<Personaje>(Helper::Serialize(prueba::personajeSinPartes())),
              prueba::personajeSinPartes());
    EXPECT_TRUE(prueba::mismosItems(
        Helper::Deserialize<std::vector<ItemIndividual>>(Helper::Serialize(prueba::items())), prueba::items()));
    EXPECT_EQ(Helper::Deserialize<std::vector<Paquete>>(Helper::Serialize(prueba::paquetes())),
              prueba::paquetes());
    EXPECT_TRUE(prueba::mismosDragables(
        Helper::Deserialize<ListaDragables>(Helper::Serialize(prueba::dragables())), prueba::dragables()));
    const std::vector<TextoOpcional> textos{"a", std::nullopt, "", "\t"};
    EXPECT_EQ(Helper::Deserialize<std::vector<TextoOpcional>>(Helper::Serialize(textos)), textos);
    const std::vector<Vector3> vectores{{0.1f, -0.2f, 1e30f}};
    EXPECT_EQ(Helper::Deserialize<std::vector<Vector3>>(Helper::Serialize(vectores)), vectores);
    const std::vector<Color> colores{{0.1f, 0.2f, 0.3f, 0.4f}, {}};
    EXPECT_EQ(Helper::Deserialize<std::vector<Color>>(Helper::Serialize(colores)), colores);
}

TEST(HelperDocumentos, TextsSurviveExactly) {
    // XML parsers turn "\r\n" and a lone "\r" into "\n", so carriage returns survive only if
    // written as character references. "]]>" may not stand unescaped in text, and "&amp;" must be
    // escaped again or it would read back as "&".
    const char* textos[] = {
        "",  " ", "  dos  ", "\t", "a\r\nb", "\r", "línea\nlínea", "<&>\"'", "]]>", "&amp;",
        "إعادة تعيين", "日本語のテキスト", "emoji 🐱", "\x01\x1f control",
    };
    for (const char* t : textos) {
        // Each text travels as a member, as a list entry and, further down, as a root of its own.
        Personaje p(t);
        p.Resumen() = t;
        p.OrdenPartes() = std::vector<TextoOpcional>{t};
        const Personaje leido = Helper::Deserialize<Personaje>(Helper::Serialize(p));
        EXPECT_EQ(leido, p) << "text: " << t;
        EXPECT_EQ(Helper::Deserialize<TextoOpcional>(Helper::Serialize<TextoOpcional>(t)), TextoOpcional(t));
    }
}

}  // namespace
}  // namespace lirabelle
