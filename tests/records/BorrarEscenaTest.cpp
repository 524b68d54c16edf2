/*
 * Checks what deleting a stored character does to the stored scene, by reading the scene's texts
 * straight from the preference store. SetUp runs before each test and saves three characters plus
 * a scene that places all three over a background; the test then calls borrar and compares the
 * stored texts. Names and positions are parallel lists, entry i of one belonging to entry i of the
 * other, so the tests cover matched removal as well as lists whose lengths disagree.
 */
#include "records/ManejadorDatos.hpp"

#include "records/ManejadorDatosFixture.hpp"

namespace lirabelle {
namespace {

// Deleting a character takes its figure out of the stored scene in the same commit, so a
// game stopped right after it never finds the scene naming a character that is gone.
class BorrarEscena : public ::testing::Test {
protected:
    // Declaration order matters: store is built from dir's path and md from store. Destruction
    // runs in reverse, so the directory outlives both.
    testing::TempDir dir;
    PreferenceStore store{dir.path()};
    ManejadorDatos md{store};

    void SetUp() override {
        for (const char* n : {"Ana", "Bea", "Cris"}) md.guardar(testing::personajeDePrueba(n), n);
        Personajes escena;
        escena.PersonajesLista().emplace();
        // Each figure has its own x and y, so taking out the wrong position would show in
        // posiciones().
        escena.PersonajesLista()->set("Ana", Vector3(-300, 5, 0));
        escena.PersonajesLista()->set("Bea", Vector3(0, 10, 0));
        escena.PersonajesLista()->set("Cris", Vector3(300, 15, 0));
        escena.Fondo() = "fondo_4";
        md.guardarPersonajes(escena);
    }
    std::vector<TextoOpcional> nombres() {
        return Helper::Deserialize<std::vector<TextoOpcional>>(store.GetText(ManejadorDatos::NOMBRES_ESCENA));
    }
    std::vector<Vector3> posiciones() {
        return Helper::Deserialize<std::vector<Vector3>>(store.GetText(ManejadorDatos::POSICIONES_ESCENA));
    }
};

TEST_F(BorrarEscena, LaFiguraSaleDeLaEscenaGuardadaYLasOtrasQuedanEnSuSitio) {
    md.borrar("Bea");
    EXPECT_EQ(nombres(), (std::vector<TextoOpcional>{TextoOpcional("Ana"), TextoOpcional("Cris")}));
    EXPECT_EQ(posiciones(), (std::vector<Vector3>{Vector3(-300, 5, 0), Vector3(300, 15, 0)}));
    EXPECT_EQ(Helper::Deserialize<TextoOpcional>(store.GetText(ManejadorDatos::FONDO_ESCENA)), TextoOpcional("fondo_4"));
}

TEST_F(BorrarEscena, UnPersonajeQueNoEstaEnLaEscenaNoLaCambia) {
    md.guardar(testing::personajeDePrueba("Dani"), "Dani");
    // Read after Dani is saved, so a change made by guardar cannot be mistaken for one made by
    // borrar.
    const std::string antes = store.GetText(ManejadorDatos::NOMBRES_ESCENA);
    const std::string posAntes = store.GetText(ManejadorDatos::POSICIONES_ESCENA);
    md.borrar("Dani");
    EXPECT_EQ(store.GetText(ManejadorDatos::NOMBRES_ESCENA), antes);
    EXPECT_EQ(store.GetText(ManejadorDatos::POSICIONES_ESCENA), posAntes);
}

TEST_F(BorrarEscena, PosicionesQueNoCasanConLosNombresSeQuedanComoEstaban) {
    // Too few positions: which one was Bea's cannot be told, so none is taken away.
    const std::string dos = Helper::Serialize<std::vector<Vector3>>({Vector3(1, 1, 0), Vector3(2, 2, 0)});
    store.SetText(ManejadorDatos::POSICIONES_ESCENA, dos);
    md.borrar("Bea");
    EXPECT_EQ(nombres(), (std::vector<TextoOpcional>{TextoOpcional("Ana"), TextoOpcional("Cris")}));
    EXPECT_EQ(store.GetText(ManejadorDatos::POSICIONES_ESCENA), dos);
}

TEST_F(BorrarEscena, UnaEscenaIlegibleQuedaParaSuLector) {
    // Cut off inside the first entry, so no name list can be parsed from it. The text must stay
    // byte for byte while the character itself still goes.
    store.SetText(ManejadorDatos::NOMBRES_ESCENA, "<ArrayOfString><string>Ana");
    md.borrar("Bea");
    EXPECT_EQ(store.GetText(ManejadorDatos::NOMBRES_ESCENA), "<ArrayOfString><string>Ana");
    EXPECT_FALSE(md.Cargar("Bea"));
}

}  // namespace
}  // namespace lirabelle
