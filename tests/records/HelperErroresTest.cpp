// Documents that do not read back as the asked-for type: each fails with
// ErrorDeserializacion saying what was wrong; hostile documents neither crash nor hang.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ArbolXml.hpp"
#include "records/Helper.hpp"

namespace lirabelle {
namespace {

// One bad document and part of the message it must cause. leer wraps the call because the target
// type of Deserialize is fixed at compile time and differs between cases.
struct CasoError {
    const char* nombre;
    std::function<void(std::string_view)> leer;
    // A std::string because one case contains a NUL byte, at which a plain C string would end.
    std::string documento;
    const char* mensaje;  // part of the error text
};

// The result is thrown away on purpose; these readers are called for the exception.
const auto comoPersonaje = [](std::string_view t) { (void)Helper::Deserialize<Personaje>(t); };
const auto comoItems = [](std::string_view t) { (void)Helper::Deserialize<std::vector<ItemIndividual>>(t); };
const auto comoDragables = [](std::string_view t) { (void)Helper::Deserialize<ListaDragables>(t); };

// Starts with a blank so that it can be appended directly to an element name.
constexpr const char* kXsi = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

// Wraps the members in a list of one item, the form that comoItems reads.
std::string item(const std::string& miembros) {
    return "<ArrayOfItemIndividual><ItemIndividual>" + miembros + "</ItemIndividual></ArrayOfItemIndividual>";
}

TEST(HelperErrores, EachBadDocumentSaysWhatWasWrong) {
    // The NUL case passes its length, 24: eleven characters of opening tag, the NUL at offset 11
    // and twelve of closing tag. The overflowing Indice is 2^32, which would wrap to 0 if only the
    // low 32 bits were kept. An empty number is an error, not zero, and a nil X is one as well,
    // since a number has no absent state, unlike a nil Name.
    const CasoError casos[] = {
        {"wrong root", comoPersonaje, "<Elemento><Nombre>a</Nombre></Elemento>",
         "expected root element <Personaje>, found <Elemento>"},
        {"list root for a record", comoPersonaje, "<ArrayOfPersonaje/>", "found <ArrayOfPersonaje>"},
        {"prefixed root", comoPersonaje, "<p:Personaje xmlns:p=\"urn:x\"/>", "found <p:Personaje>"},
        {"int root for bool", [](std::string_view t) { (void)Helper::Deserialize<bool>(t); }, "<int>1</int>",
         "expected root element <boolean>"},
        {"not XML", comoPersonaje, "hello", "not well-formed XML"},
        {"empty text", comoItems, "", "not well-formed XML"},
        {"unclosed element", comoPersonaje, "<Personaje><X>1</X>", "not well-formed XML"},
        {"mismatched tags", comoPersonaje, "<Personaje><X>1</Y></Personaje>", "at offset"},
        {"two roots", comoPersonaje, "<Personaje/><Personaje/>", "more than one root element"},
        {"text after the root", comoPersonaje, "<Personaje/>tail", "text outside the root"},
        {"NUL byte", comoPersonaje, std::string("<Personaje>\0</Personaje>", 24), "NUL character at offset 11"},
        {"bad int", comoItems, item("<Precio>doce</Precio>"), "<Precio> holds \"doce\", which is not a 32-bit integer"},
        {"int overflow", comoItems, item("<Indice>4294967296</Indice>"), "out of range"},
        {"empty int", comoItems, item("<Indice/>"), "<Indice> holds \"\""},
        {"bad bool", comoItems, item("<Disponible>yes</Disponible>"), "which is not a boolean"},
        {"bad float", comoPersonaje, "<Personaje><X>1,5</X></Personaje>", "<X> holds \"1,5\", which is not a 32-bit float"},
        {"bad nested float", comoPersonaje,
         "<Personaje><Elementos><Elemento><Color><Color><g>verde</g></Color></Color></Elemento></Elementos></Personaje>",
         "at Personaje/Elementos/Elemento/Color/Color/g"},
        {"bad double", [](std::string_view t) { (void)Helper::Deserialize<std::vector<Paquete>>(t); },
         "<ArrayOfPaquete><Paquete><Precio>gratis</Precio></Paquete></ArrayOfPaquete>", "not a 64-bit float"},
        {"unknown xsi:type", comoDragables,
         std::string("<ArrayOfObjetoDragable") + kXsi +
             "><ObjetoDragable xsi:type=\"ObjetoMalo\"><X>1</X></ObjetoDragable></ArrayOfObjetoDragable>",
         "unknown xsi:type \"ObjetoMalo\""},
        {"nil root for a record", comoPersonaje, std::string("<Personaje") + kXsi + " xsi:nil=\"true\"/>",
         "root element <Personaje> is nil"},
        {"nil root for a list", comoItems, std::string("<ArrayOfItemIndividual") + kXsi + " xsi:nil=\"true\"/>",
         "is nil"},
        {"nil root for a plain text", [](std::string_view t) { (void)Helper::Deserialize<std::string>(t); },
         std::string("<string") + kXsi + " xsi:nil=\"true\"/>", "is nil"},
        {"nil scalar member", comoPersonaje, std::string("<Personaje") + kXsi + "><X xsi:nil=\"true\"/></Personaje>",
         "<X> is nil"},
        {"nil item entry", comoItems,
         std::string("<ArrayOfItemIndividual") + kXsi + "><ItemIndividual xsi:nil=\"true\"/></ArrayOfItemIndividual>",
         "<ItemIndividual> is nil"},
    };
    for (const CasoError& c : casos) {
        try {
            c.leer(c.documento);
            // ADD_FAILURE records the failure and lets the remaining cases run, where FAIL would
            // leave the test. An exception of another type is not caught here and ends the test as
            // failed.
            ADD_FAILURE() << c.nombre << ": no error";
        } catch (const ErrorDeserializacion& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos)
                << c.nombre << ": message was: " << e.what();
        }
    }
}

TEST(HelperErrores, ElementsInANamespaceAreNotMembers) {
    // Only the prefix bound to the instance namespace makes nil; other prefixes are other
    // attributes and leave the value present.
    const Personaje p = Helper::Deserialize<Personaje>(
        "<Personaje xmlns:n=\"urn:otro\"><Name n:nil=\"true\">Sora</Name></Personaje>");
    EXPECT_EQ(p.Name(), TextoOpcional("Sora"));
}

TEST(HelperErrores, DeepNestingNeitherCrashesNorHangs) {
    // Deep enough that using one call frame per level, while parsing, skipping or freeing the
    // tree, could exhaust the stack.
    constexpr int kProfundidad = 200000;
    std::string texto = "<Personaje><Gustos>te</Gustos>";
    // The nested elements are unknown to Personaje, so the reader has to pass over the whole nest
    // and still return the Gustos that came before it.
    for (int i = 0; i < kProfundidad; ++i) texto += "<a>";
    for (int i = 0; i < kProfundidad; ++i) texto += "</a>";
    texto += "</Personaje>";
    EXPECT_EQ(Helper::Deserialize<Personaje>(texto).Gustos(), TextoOpcional("te"));

    // Unclosed deep nesting is simply not well-formed.
    std::string abierto = "<ArrayOfObjetoDragable>";
    // Uses the list's own entry name, so the nest starts in an element the reader knows rather
    // than in one it skips.
    for (int i = 0; i < kProfundidad; ++i) abierto += "<ObjetoDragable>";
    EXPECT_THROW((void)Helper::Deserialize<ListaDragables>(abierto), ErrorDeserializacion);
}

TEST(HelperErrores, HugeNumbersAreErrorsNotCrashes) {
    // A hundred thousand nines are far beyond both a 32-bit integer and a float, whose largest
    // finite value is about 3.4e38.
    const std::string digitos(100000, '9');
    EXPECT_THROW((void)Helper::Deserialize<int32_t>("<int>" + digitos + "</int>"), ErrorDeserializacion);
    EXPECT_THROW((void)Helper::Deserialize<Personaje>("<Personaje><X>" + digitos + "</X></Personaje>"),
                 ErrorDeserializacion);
    // A long but representable float text reads.
    EXPECT_EQ(Helper::Deserialize<Personaje>("<Personaje><X>0." + std::string(5000, '0') + "</X></Personaje>").X(),
              0.0f);
}

TEST(HelperErrores, LongBadTextIsCutShortInTheMessage) {
    const std::string basura(10000, 'z');
    try {
        (void)Helper::Deserialize<int32_t>("<int>" + basura + "</int>");
        // Reached only when nothing was thrown; without it, a reader that accepted the text would
        // let the test pass.
        FAIL();
    } catch (const ErrorDeserializacion& e) {
        // The message quotes the offending text, so without a cut it would run past 10000
        // characters.
        EXPECT_LT(std::string(e.what()).size(), 200u) << e.what();
    }
}

}  // namespace
}  // namespace lirabelle
