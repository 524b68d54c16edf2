/*
 * Checks how category names are looked up in the editor's lists and which sheet each name leads
 * to. The lists are single strings and contiene searches them for a piece of text, so the first
 * test fixes the matches that follow from that, including the surprising ones. The second walks
 * the full category table in order and compares the answers of the list queries for each entry.
 * The last fixes the mapping from category to sheet.
 */
#include "editor/partes/ListasCategorias.hpp"

#include <gtest/gtest.h>

#include <string>

namespace lirabelle {
namespace {

using L = ListasCategorias;

TEST(ListasCategorias, MembershipIsASubstringSearchNeverASplit) {
    struct Caso {
        std::string_view lista;
        const char* nombre;
        bool esperado;
    };
    // The expected values follow from searching for a piece of text. The empty name is found in a
    // list, a lone "_" matches inside a longer name, and "manga" matches because "mangaI" contains
    // it. Splitting the lists into whole names would turn several of these rows false.
    const Caso casos[] = {
        {L::categoriasDivididas, "falda", true},  // part of "faldaCorta"
        {L::categoriasDivididas, "faldaCorta", true},
        {L::categoriasDivididas, "faldaLarga", false},
        {L::categoriasEspecial, "ojo", true},
        {L::categoriasEspecial, "", true},
        {L::categoriasEspecial, "ojoI", true},
        {L::categoriasEspecial, "ojos", false},
        {L::categoriasCon1, "base", true},
        {L::categoriasCon1, "base_manoI", false},
        {L::itemsNoP, "base_manoD", true},
        {L::itemsNoP, "base_manoI", false},  // the list ends "base_manoD_manoI"
        {L::itemsNoP, "manoI", true},
        {L::itemsCara, "mascarilla", true},
        {L::itemsCara, "_", true},
        {L::categoriasConLados, "mangaI", true},
        {L::categoriasConLados, "manga", true},
        {L::categoriasConLados, "manos", false},
        {L::itemsDrag, "texto", true},
        {L::itemsDrag, "fondo", false},
        {L::categoriasDivididas, "Gorro", false},  // case matters
    };
    for (const Caso& c : casos) {
        // The view is copied into a string first because a string_view cannot be joined to text
        // with +.
        SCOPED_TRACE(std::string(c.lista) + " / " + c.nombre);
        EXPECT_EQ(L::contiene(c.lista, c.nombre), c.esperado);
    }
}

TEST(ListasCategorias, TheEditorCategoriesInOrderWithTheirSpecialLists) {
    struct Fila {
        const char* categoria;
        bool con1, dividida, cara;
    };
    const Fila filas[] = {
        {"cuerpo", false, false, false},     {"boca", false, false, true},
        {"cejas", true, false, true},        {"blush", true, false, true},
        {"nariz", true, false, true},        {"cabelloFrente", true, false, true},
        {"cabelloAtras", true, false, false}, {"colitas", true, false, false},
        {"cuernos", true, false, true},      {"alas", true, false, false},
        {"orejas", false, false, true},      {"ojos", false, false, true},
        {"camiseta", false, true, false},    {"corset", false, false, false},
        {"vestido", false, false, false},    {"mangaI", false, false, false},
        {"mangaD", false, false, false},     {"faldaCorta", false, true, false},
        {"faldaLarga", false, false, false}, {"pantalon", false, false, false},
        {"faldilla", true, false, false},    {"aretes", false, false, true},
        {"lentes", false, false, true},      {"gorro", false, true, true},
        {"collar", false, false, true},      {"bufanda", false, false, false},
        {"sueter", false, false, false},     {"calcetines", false, false, false},
        {"zapatos", false, false, false},    {"manoI", false, false, false},
        {"manoD", false, false, false},      {"sellos", false, false, false},
    };
    const auto& categorias = L::categorias();
    // This must stop the test on a mismatch, because the loop runs over categorias and uses the
    // same index in filas. The order of the rows matters too, since entries are compared by
    // position.
    ASSERT_EQ(std::size(filas), categorias.size());
    for (std::size_t i = 0; i < categorias.size(); ++i) {
        const Fila& f = filas[i];
        SCOPED_TRACE(f.categoria);
        EXPECT_EQ(categorias[i], f.categoria);
        EXPECT_EQ(L::esCon1(f.categoria), f.con1);
        EXPECT_EQ(L::esDividida(f.categoria), f.dividida);
        EXPECT_EQ(L::esCara(f.categoria), f.cara);
        // No editor category is in the special list. Even "ojos" is not, although "ojo" and "ojoI"
        // are.
        EXPECT_FALSE(L::esEspecial(f.categoria));
        // Among the rows above, the two prefixes pick out exactly mangaI, mangaD, manoI and manoD.
        EXPECT_EQ(L::tieneLados(f.categoria), std::string_view(f.categoria).starts_with("mang") ||
                                                  std::string_view(f.categoria).starts_with("mano"));
    }
}

TEST(ListasCategorias, SleevesAndHandsOfBothSidesShareOneSheetEveryOtherCategoryHasItsOwn) {
    // Only the four sided names are changed. "manga" and "manos" map to themselves, so applying
    // the mapping twice changes nothing. "mangaDCompra" shows that the match is on the whole name,
    // not on its beginning, and unknown or empty names come back as they are.
    const std::pair<const char*, const char*> casos[] = {
        {"mangaI", "manga"}, {"mangaD", "manga"},  {"manoI", "manos"},           {"manoD", "manos"},
        {"manga", "manga"},  {"manos", "manos"},   {"boca", "boca"},             {"faldaCorta", "faldaCorta"},
        {"ojos", "ojos"},    {"sticker", "sticker"}, {"mangaDCompra", "mangaDCompra"}, {"", ""},
    };
    for (auto [categoria, hoja] : casos) EXPECT_EQ(L::hojaDe(categoria), hoja) << categoria;
}

}  // namespace
}  // namespace lirabelle
