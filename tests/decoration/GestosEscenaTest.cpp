// Scaling and turning the scene's objects by hand: two fingers on a sticker, the wheel
// and Shift+wheel over it or over a figure, and the transform kept under its own keys
// through a rebuilt scene, a drag, the trash can and a cleared scene.
#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include "DecoracionFixture.hpp"
#include "records/TransformacionesEscena.hpp"
#include "support/PasosEditorDoble.hpp"

namespace lirabelle::testing {
namespace {

class Gestos : public DecoracionFixture {
protected:
    static Vector2 centro(const GameObject* o) { return {o->position().x, o->position().y}; }
    static const DragScript& arrastre(const GameObject* o) { return *o->getComponent<DragScript>(); }
    static Transformacion de(const GameObject* o) { return arrastre(o).transformacion(); }

    void rueda(Vector2 p, float muescas, bool mayusculas = false) {
        input.wheel({0.0f, muescas}, px(p), mayusculas ? KMOD_LSHIFT : 0);
        frame();
    }
    // The first finger at desde, the second 200 to its right; both turn a quarter to the
    // left about their midpoint while their distance doubles.
    void pellizcar(Vector2 desde) {
        const Vector2 medio = desde + Vector2{100, 0};
        input.pointerDown(1, px(desde));
        input.pointerDown(2, px(desde + Vector2{200, 0}));
        frame();
        for (int i = 1; i <= 4; ++i) {
            const float t = i / 4.0f;
            const float r = 100.0f * (1.0f + t);
            const float a = t * 3.14159265f / 2.0f;
            input.pointerMove(1, px(medio - Vector2{r * std::cos(a), r * std::sin(a)}));
            input.pointerMove(2, px(medio + Vector2{r * std::cos(a), r * std::sin(a)}));
            frame();
        }
        input.pointerUp(1, px(medio - Vector2{0, 200}));
        input.pointerUp(2, px(medio + Vector2{0, 200}));
        frame();
        frame();
    }
    // The stickers the layer holds now, in its order.
    std::vector<GameObject*> vivas() const {
        std::vector<GameObject*> v;
        for (GameObject* o : capa->children()) {
            if (!o->destroyPending()) v.push_back(o);
        }
        return v;
    }
    // The scene built again from what is stored, as at the next start.
    std::vector<GameObject*> reconstruir() {
        auto lista = guardadas();
        EXPECT_TRUE(lista);
        control->ponerObjetosDragables(lista ? *lista : ListaDragables{});
        frame();
        frame();
        return vivas();
    }
};

void esperarTransformacion(Transformacion t, float escala, float angulo, const char* que) {
    EXPECT_NEAR(t.escala, escala, 1e-3) << que;
    EXPECT_NEAR(t.angulo, angulo, 1e-2) << que;
}

TEST_F(Gestos, DosDedosEscalanYGiranLaPegatinaYSuAreaLesSigue) {
    GameObject* p = crear("sticker", "sticker_7");
    const Vector3 propia = p->localScale();
    const BoxCollider2D* area = p->getComponent<BoxCollider2D>();
    const Vector2 c = centro(p);
    // Beyond its half width along x, but within the turned and doubled height.
    const Vector2 fuera = c + Vector2{area->size.x / 2 + 10, 0};
    ASSERT_LT(area->size.x / 2 + 10, area->size.y);
    EXPECT_NE(Physics2D::overlapPoint(fuera), area);

    pellizcar(c);

    esperarTransformacion(de(p), 2.0f, 90.0f, "after the pinch");
    EXPECT_NEAR(p->localScale().x, propia.x * 2, 1e-3);
    EXPECT_NEAR(p->localScale().y, propia.y * 2, 1e-3);
    EXPECT_TRUE(sameRotation(p->localRotation(), Quaternion::eulerZ(90.0f), 1e-3f));
    // The fingers' midpoint did not move, so neither did the sticker.
    EXPECT_NEAR(p->position().x, c.x, 1e-2);
    EXPECT_NEAR(p->position().y, c.y, 1e-2);
    EXPECT_EQ(Physics2D::overlapPoint(fuera), area);
    EXPECT_FALSE(papelera->activeSelf());

    const auto gestos = TransformacionesEscena::pegatinas(*store);
    ASSERT_EQ(gestos.size(), 1u);
    EXPECT_EQ(gestos[0].indice, 0u);
    EXPECT_EQ(gestos[0].huella, std::optional<std::string>("sticker_0_7"));
    esperarTransformacion(gestos[0].t, 2.0f, 90.0f, "stored");
}

TEST_F(Gestos, UnSoloDedoSigueArrastrandoYLaPegatinaVuelveEscaladaAlReconstruir) {
    GameObject* a = crear("sticker", "sticker_1");
    GameObject* b = crear("sticker", "sticker_5");
    b->setLocalPosition({-300, -400, -1});
    control->agregarObjetoDragrable(false);
    control->guardarObjetosDrag(false);
    rueda(centro(b), 2.0f);
    rueda(centro(b), 1.0f, true);
    esperarTransformacion(de(b), 1.21f, 15.0f, "after the wheel");
    esperarTransformacion(de(a), 1.0f, 0.0f, "the other sticker");

    // A drag moves the scaled sticker and its stored place with it.
    drag(centro(b), centro(b) + Vector2{50, 80});
    frame();
    auto lista = guardadas();
    ASSERT_TRUE(lista && lista->size() == 2);
    EXPECT_FLOAT_EQ((*lista)[1]->X(), -250.0f);
    EXPECT_FLOAT_EQ((*lista)[1]->Y(), -320.0f);

    const Vector3 escalaB = b->localScale();
    const std::vector<GameObject*> otra = reconstruir();
    ASSERT_EQ(otra.size(), 2u);
    esperarTransformacion(de(otra[0]), 1.0f, 0.0f, "rebuilt first");
    esperarTransformacion(de(otra[1]), 1.21f, 15.0f, "rebuilt second");
    EXPECT_NEAR(otra[1]->localScale().x, escalaB.x, 1e-3);
}

TEST_F(Gestos, LaRuedaSoloActuaSobreElObjetoQueEstaEncima) {
    GameObject* p = crear("sticker", "sticker_2");
    rueda(centro(p) + Vector2{400, 400}, 1.0f);
    esperarTransformacion(de(p), 1.0f, 0.0f, "beside it");
    GameObject* boton = GameObject::create("btnPersonaje", lienzo);  // drawn after the layer
    boton->addRect().sizeDelta = {200, 200};
    boton->setPosition(p->position());
    boton->addComponent<Picture>();
    boton->addComponent<Button>();
    frame();
    rueda(centro(p), 1.0f);
    esperarTransformacion(de(p), 1.0f, 0.0f, "under a button");
    EXPECT_FALSE(store->HasKey(TransformacionesEscena::kClavePegatinas));
}

TEST_F(Gestos, TirarUnaPegatinaDejaLaTransformacionDeLaSiguienteEnSuNuevoSitio) {
    GameObject* a = crear("sticker", "sticker_1");
    GameObject* b = crear("sticker", "sticker_5");
    GameObject* c = crear("texto", "texto_2");
    a->setLocalPosition({-400, -100, -1});
    b->setLocalPosition({-100, -500, -1});
    c->setLocalPosition({-200, 600, -1});
    control->guardarObjetosDrag(false);
    rueda(centro(b), -3.0f);
    rueda(centro(c), -2.0f, true);

    // The thrown sticker is destroyed at the end of a frame: only its name may be read after.
    const std::string nombreA = a->name();
    drag(centro(a), {540, 1000});
    frame();
    frame();
    ASSERT_EQ(GameObject::find(nombreA), nullptr);
    const auto gestos = TransformacionesEscena::pegatinas(*store);
    ASSERT_EQ(gestos.size(), 2u);
    EXPECT_EQ(gestos[0].indice, 0u);
    EXPECT_EQ(gestos[1].indice, 1u);

    const std::vector<GameObject*> otra = reconstruir();
    ASSERT_EQ(otra.size(), 2u);
    esperarTransformacion(de(otra[0]), 1.0f / (1.1f * 1.1f * 1.1f), 0.0f, "the sticker after it");
    esperarTransformacion(de(otra[1]), 1.0f, -30.0f, "the text box");
}

TEST_F(Gestos, VaciarLaEscenaSeLlevaLasTransformacionesDeLasPegatinas) {
    GameObject* p = crear("sticker", "sticker_3");
    rueda(centro(p), 1.0f);
    ASSERT_TRUE(store->HasKey(TransformacionesEscena::kClavePegatinas));
    control->borrarObjetosDrag();
    frame();
    EXPECT_FALSE(store->HasKey(TransformacionesEscena::kClavePegatinas));
    // A new sticker of the same picture on the same spot starts as placed.
    GameObject* nueva = crear("sticker", "sticker_3");
    esperarTransformacion(de(nueva), 1.0f, 0.0f, "new");
    esperarTransformacion(de(reconstruir().at(0)), 1.0f, 0.0f, "rebuilt");
}

// The stored scene as the scene of characters writes it with these figures on it.
void escenaConFiguras(std::initializer_list<const char*> nombres) {
    Personajes escena;
    escena.PersonajesLista().emplace();
    for (const char* n : nombres) escena.PersonajesLista()->set(n, Vector3{200, 1500, 0});
    ManejadorDatos::Instance().guardarPersonajes(escena);
}

TEST_F(Gestos, LaFiguraGuardaSuTransformacionPorSuNombreYLaPierdeEnLaPapelera) {
    escenaConFiguras({"Luna"});
    GameObject* figura = figuraArrastrable("Luna", {200, 1500, 0}, {300, 300});
    figura->setLocalScale({0.6f, 0.6f, 0.6f});
    frame();
    const std::string antes = store->HasKey(ManejadorDatos::DRAGS_ESCENA) ? store->GetText(ManejadorDatos::DRAGS_ESCENA) : "";
    rueda({200, 1500}, 1.0f);
    rueda({200, 1500}, 1.0f, true);
    EXPECT_NEAR(figura->localScale().x, 0.66f, 1e-4);
    EXPECT_EQ(TransformacionesEscena::figura(*store, "Luna"), (Transformacion{1.1f, 15.0f}));
    EXPECT_EQ(store->HasKey(ManejadorDatos::DRAGS_ESCENA) ? store->GetText(ManejadorDatos::DRAGS_ESCENA) : "", antes);

    // The figure made again (a re-saved character) takes it back at its own scale.
    engine.destroy(*figura);
    frame();
    GameObject* nueva = figuraArrastrable("Luna", {200, 1500, 0}, {300, 300});
    nueva->setLocalScale({0.6f, 0.6f, 0.6f});
    frame();
    esperarTransformacion(de(nueva), 1.1f, 15.0f, "made again");
    EXPECT_NEAR(nueva->localScale().y, 0.66f, 1e-4);

    PasosEditorDoble::instalar(*control).paso.actualizarEscenaPersonajes = [](const std::string&, const std::string&) {};
    drag({200, 1500}, {540, 1000}, 1);
    frame();
    EXPECT_EQ(GameObject::find("Luna"), nullptr);
    EXPECT_FALSE(store->HasKey("gesto:figura:Luna"));
}

TEST_F(Gestos, UnaFiguraQueNoEstaEnLaEscenaGuardadaEmpiezaSinTransformacion) {
    // Turned while placed but never kept on the stored scene, then gone with a restart.
    escenaConFiguras({"Sol"});
    TransformacionesEscena::guardarFigura(*store, "Luna", {2.0f, 45.0f});
    TransformacionesEscena::guardarFigura(*store, "Sol", {0.5f, 0.0f});
    GameObject* luna = figuraArrastrable("Luna", {200, 1500, 0}, {300, 300});
    GameObject* sol = figuraArrastrable("Sol", {800, 1500, 0}, {300, 300});
    frame();
    esperarTransformacion(de(luna), 1.0f, 0.0f, "Luna");
    EXPECT_TRUE(sameRotation(luna->localRotation(), Quaternion::identity()));
    EXPECT_FALSE(store->HasKey("gesto:figura:Luna"));
    esperarTransformacion(de(sol), 0.5f, 0.0f, "Sol");
}

TEST_F(Gestos, UnPellizcoSobreLaPapeleraNoTiraNada) {
    GameObject* p = crear("sticker", "sticker_4");
    // The first finger ends on the trash can, the second beyond it.
    input.pointerDown(1, px(centro(p)));
    input.pointerDown(2, px(centro(p) + Vector2{200, 0}));
    frame();
    for (int i = 1; i <= 6; ++i) {
        const float t = i / 6.0f;
        input.pointerMove(1, px(centro(p) + (Vector2{540, 1000} - centro(p)) * t));
        input.pointerMove(2, px(centro(p) + Vector2{200, 0} + (Vector2{540, 1000} - centro(p)) * t));
        frame();
        EXPECT_FALSE(papelera->activeSelf()) << "step " << i;
    }
    input.pointerUp(1, px({540, 1000}));
    input.pointerUp(2, px({740, 1000}));
    frame();
    frame();
    EXPECT_FALSE(p->destroyPending());
    EXPECT_EQ(GameObject::findAllWithTag("dragable").size(), 1u);
}

TEST_F(Gestos, ElSegundoDedoSoloCuentaMientrasElPrimeroArrastraUnObjeto) {
    GameObject* a = crear("sticker", "sticker_1");
    GameObject* b = crear("sticker", "sticker_5");
    a->setLocalPosition({-400, -300, -1});
    control->guardarObjetosDrag(false);
    frame();
    // The first finger on empty scene, the second on a sticker: nothing scales.
    input.pointerDown(1, px({540, 700}));
    input.pointerDown(2, px(centro(b)));
    frame();
    input.pointerMove(1, px({440, 700}));
    input.pointerMove(2, px(centro(b) + Vector2{300, 0}));
    frame();
    input.pointerUp(1, px({440, 700}));
    input.pointerUp(2, px(centro(b) + Vector2{300, 0}));
    frame();
    esperarTransformacion(de(b), 1.0f, 0.0f, "under the second finger");
    // The first finger on a, the second on b: only a follows them.
    pellizcar(centro(a));
    esperarTransformacion(de(a), 2.0f, 90.0f, "dragged");
    esperarTransformacion(de(b), 1.0f, 0.0f, "not dragged");
}

TEST_F(Gestos, DosDedosEnUnCuadroDeTextoNoLoAbrenParaEscribir) {
    GameObject* t = crear("texto", "texto_1");
    TextField* campo = t->getComponentInChildren<TextField>(true);
    // Two fingers down and up without moving: a tap for one finger, not for two.
    input.pointerDown(1, px(centro(t)));
    input.pointerDown(2, px(centro(t) + Vector2{100, 0}));
    frame();
    input.pointerUp(1, px(centro(t)));
    input.pointerUp(2, px(centro(t) + Vector2{100, 0}));
    frame();
    frame();
    EXPECT_FALSE(campo->isFocused());
    tap(centro(t));
    EXPECT_TRUE(campo->isFocused()) << "one finger still opens it";
}

}  // namespace
}  // namespace lirabelle::testing
