// The position tool, the free-move drag and the two zoom framings, on the real figure.
#include <gtest/gtest.h>

#include "editor/ControlJuegoFixture.hpp"
#include "editor/partes/ErrorConfiguracion.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/2d/BoxCollider2D.hpp"
#include "platform/base/CanvasScaler.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "tools/DragScriptEditor.hpp"
#include "tools/PositionController.hpp"
#include "tools/ZoomPersonaje.hpp"

namespace lirabelle {
namespace {

// Drives PositionController, DragScriptEditor and ZoomPersonaje on the figure that
// ControlJuegoFixture supplies. The fixtures build the objects a tool needs, fill its public
// fields, step the engine once and have the controller search for its collaborators again. Tests
// then open a category by renaming the panel object, call the tool or feed it touches, and read
// the outcome from the figure's parts, the frame and the button. Where a component is removed or a
// touch is handled, the engine must step before the result is checked.
struct Posicion : testing::ControlJuegoFixture {
    Input input;
    PositionController* pc = nullptr;
    GameObject* vista = nullptr;  // the item panel that holds the container
    GameObject* pn = nullptr;
    GameObject* marco = nullptr;
    GameObject* plantillas = nullptr;
    GameObject* btnPanel = nullptr;

    void antesDeIniciar() override {
        plantillas = GameObject::create("Plantillas");
        // An inactive holder: the frame below it cannot be active in the hierarchy until the tool
        // moves it under a part, so its visibility shows whether the free move is on.
        plantillas->setActive(false);
        marco = GameObject::create("recuadro", plantillas);
        marco->addRect();
        marco->addComponent<Picture>();
        vista = GameObject::create("ScrollRectOpciones");
        pn = GameObject::create("PANEL", vista);
        btnPanel = GameObject::create("btnLibre");
        btnPanel->addRect();
        btnPanel->addComponent<Picture>();
        btnPanel->addComponent<Button>();
    }

    // The base SetUp has to come first, because control is handed to the tool right after it.
    void SetUp() override {
        ControlJuegoFixture::SetUp();
        pc = GameObject::create("PositionController")->addComponent<PositionController>();
        pc->cj = control;
        pc->pn = pn;
        pc->prefabRecuadro = marco;
        pc->btnPanel = btnPanel;
        // The order matters: the first icon is for a part that can move, the second for one that
        // cannot.
        pc->moveIcon = {engine.resources().loadSprite("Sprites/ui/mover", "mover"),
                        engine.resources().loadSprite("Sprites/ui/mover", "moverNo")};
        // All the fields are filled by now, so nothing that runs in this step finds them null.
        engine.step(1.0f / 60.0f);
        control->buscarColaboradores();  // the controller started before the tool was made
    }

    // The open category is whatever follows "PANEL" in the object's name, so renaming the object
    // is enough to open another one.
    void abrir(const std::string& categoria) { pn->setName("PANEL" + categoria); }
    std::string icono() const {
        Picture* p = btnPanel->getComponent<Picture>();
        return p->sprite ? p->sprite->name : "(none)";
    }
    bool habilitado() const { return btnPanel->getComponent<Button>()->interactable; }
};

TEST_F(Posicion, ThePositionButtonIsOffForPartsThatCannotMove) {
    struct Caso {
        const char* categoria;
        bool fija;
    };
    // Hands and sleeves count as fixed with or without a side letter. The state carries over from
    // case to case: nine fixed parts leave the button off, so "ojos" also proves that it is
    // switched on again.
    const Caso casos[] = {{"manoI", true},  {"manoD", true},    {"mangaD", true}, {"mangaI", true},
                          {"cuerpo", true}, {"cabeza", true},   {"manos", true},  {"mano", true},
                          {"manga", true},  {"ojos", false},    {"camiseta", false}, {"boca", false},
                          {"sostener", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.categoria);
        abrir(c.categoria);
        pc->cerrarPanelSiEstaAbierto();
        EXPECT_EQ(habilitado(), !c.fija);
        EXPECT_EQ(icono(), c.fija ? "moverNo" : "mover");
    }
}

// The button is first put in its off state with "manoI". Names of two, one and no letters must
// then leave it off; if they were treated as ordinary movable categories, it would come back on.
TEST_F(Posicion, AShortOpenCategoryLeavesThePositionButtonAsItWas) {
    abrir("manoI");
    pc->cerrarPanelSiEstaAbierto();
    for (const char* corta : {"ab", "x", ""}) {
        SCOPED_TRACE(corta);
        abrir(corta);
        pc->cerrarPanelSiEstaAbierto();
        EXPECT_FALSE(habilitado());
        EXPECT_EQ(icono(), "moverNo");
    }
}

TEST_F(Posicion, ThePositionButtonTwiceEntersAndLeavesTheFreeMove) {
    abrir("camiseta");
    GameObject* camiseta = figura->child("camiseta");
    pc->moverLibreCategoria();
    EXPECT_TRUE(pc->activo);
    EXPECT_EQ(pc->panelActivo, "camiseta");
    ASSERT_NE(camiseta->getComponent<DragScriptEditor>(), nullptr);
    BoxCollider2D* caja = camiseta->getComponent<BoxCollider2D>();
    ASSERT_NE(caja, nullptr);
    // A collider without area could not be hit by a touch, so the part could never be dragged.
    EXPECT_GT(caja->size.x, 0.0f);
    EXPECT_GT(caja->size.y, 0.0f);
    EXPECT_EQ(marco->parent(), camiseta);
    EXPECT_TRUE(marco->activeInHierarchy());
    // The frame is a fifth larger than the collider on both axes: a collider 200 wide gets a frame
    // 240 wide.
    EXPECT_FLOAT_EQ(marco->rectSize().x, caja->size.x * 1.2f);
    EXPECT_FLOAT_EQ(marco->rectSize().y, caja->size.y * 1.2f);
    EXPECT_EQ(marco->localScale(), (Vector3{1, 1, 1}));

    pc->moverLibreCategoria();
    // The removed drag component and collider are looked up only after a step, so that their
    // removal has taken effect.
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(pc->activo);
    EXPECT_EQ(pc->panelActivo, "");
    EXPECT_EQ(camiseta->getComponent<DragScriptEditor>(), nullptr);
    EXPECT_EQ(camiseta->getComponent<BoxCollider2D>(), nullptr);
    EXPECT_FALSE(marco->activeInHierarchy());
    // The frame goes back to the inactive holder, which hides it and keeps it for the next part.
    EXPECT_EQ(marco->parent(), plantillas);
}

TEST_F(Posicion, WithoutAnItemPanelThePositionButtonDoesNothing) {
    abrir("camiseta");
    // The panel still has its category name and its own active flag; only its parent is hidden,
    // and that is enough to stop the free move from starting.
    vista->setActive(false);
    pc->moverLibreCategoria();
    EXPECT_FALSE(pc->activo);
    EXPECT_EQ(figura->child("camiseta")->getComponent<DragScriptEditor>(), nullptr);
}

TEST_F(Posicion, AChangeOfCategoryEndsTheFreeMove) {
    abrir("camiseta");
    pc->moverLibreCategoria();
    // The panel already names "ojos" when the tool is told, so the cleanup has to work on the part
    // remembered in panelActivo, not on the open one.
    abrir("ojos");
    HerramientaPosicion* oyente = control->colaboradores.posicion.get();
    ASSERT_EQ(oyente, static_cast<HerramientaPosicion*>(pc));
    oyente->alCambiarCategoria();
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(pc->activo);
    EXPECT_EQ(figura->child("camiseta")->getComponent<BoxCollider2D>(), nullptr);
    EXPECT_FALSE(marco->activeInHierarchy());
    // Saving takes the frame away too, and then there is nothing left to take.
    pc->moverLibreCategoria();
    EXPECT_EQ(pc->panelActivo, "ojos");
    pc->quitarRecuadro();
    EXPECT_EQ(pc->panelActivo, "");
    // With panelActivo empty a second call must be harmless, since the frame may already be gone
    // when something asks to take it away.
    EXPECT_NO_THROW(pc->quitarRecuadro());
}

TEST_F(Posicion, HidingTheFreeMoveButtonEndsTheFreeMove) {
    abrir("camiseta");
    pc->alternarLibre();
    EXPECT_TRUE(pc->activo);
    // Nothing is called on the tool after this: it has to notice the hidden button by itself
    // during the steps. The second step leaves room for the removal to finish.
    btnPanel->setActive(false);
    engine.step(1.0f / 60.0f);
    engine.step(1.0f / 60.0f);
    EXPECT_FALSE(pc->activo);
    EXPECT_EQ(figura->child("camiseta")->getComponent<DragScriptEditor>(), nullptr);
}

TEST_F(Posicion, MirroringTwiceReturnsToNoRotation) {
    abrir("zapatos");
    GameObject* z = figura->child("zapatos");
    // Sets a known start, so the test does not depend on the rotation the figure was loaded with.
    z->setLocalRotation(Quaternion::identity());
    pc->girarPosicion();
    EXPECT_EQ(z->localRotation(), Quaternion::mirrorY());
    pc->girarPosicion();
    EXPECT_EQ(z->localRotation(), Quaternion::identity());
}

TEST_F(Posicion, ResetPutsTheOpenPartAtItsStartPosition) {
    abrir("boca");
    GameObject* b = figura->child("boca");
    const Vector3 inicio = b->localPosition();
    b->setLocalPosition({inicio.x + 30, inicio.y - 80, inicio.z});
    pc->resetearPosicion();
    EXPECT_EQ(b->localPosition(), inicio);
    abrir("manoI");
    // For this hand the call throws instead of returning quietly, so a caller has to be ready for
    // ErrorConfiguracion.
    EXPECT_THROW(pc->resetearPosicion(), ErrorConfiguracion);
}

// A touch in screen pixels from the top-left corner of the 1080 x 1920 screen.
struct Arrastre : Posicion {
    // Pointer events are fed in before the call, so press, move and release each get a frame of
    // their own.
    void paso() {
        input.beginFrame();
        engine.step(1.0f / 60.0f);
    }
};

TEST_F(Arrastre, DraggingMovesThePartUpAndDownOnly) {
    abrir("camiseta");
    GameObject* camiseta = figura->child("camiseta");
    pc->moverLibreCategoria();
    engine.step(1.0f / 60.0f);
    const BoxCollider2D* caja = camiseta->getComponent<BoxCollider2D>();
    const Vector2 centro = caja->sceneBox().center;
    const Vector3 antes = camiseta->position();
    // Touches count y downwards from the top and the scene counts it upwards, hence the flip: a
    // centre at y 1200 is pressed at 720.
    const Vector2 pulsado{centro.x, 1920.0f - centro.y};
    input.pointerDown(0, pulsado);
    paso();
    input.pointerMove(0, {pulsado.x + 150.0f, pulsado.y - 60.0f});
    paso();
    // Both moves are given relative to the press. The part must end 100 above its start, not 60 +
    // 100 = 160, so the drag follows the finger's position and does not add up offsets.
    input.pointerMove(0, {pulsado.x - 90.0f, pulsado.y - 100.0f});
    paso();
    EXPECT_NEAR(camiseta->position().x, antes.x, 1e-3);
    EXPECT_NEAR(camiseta->position().y, antes.y + 100.0f, 1e-2);
    // A dragged part sits at local z -1, whatever depth it had before.
    EXPECT_FLOAT_EQ(camiseta->localPosition().z, -1.0f);
    input.pointerUp(0, {pulsado.x - 90.0f, pulsado.y - 100.0f});
    paso();
    // Releasing ends the drag only. The component is still there because the free move itself
    // stays on.
    EXPECT_FALSE(camiseta->getComponent<DragScriptEditor>()->moveAllowed);
}

TEST_F(Arrastre, ATouchOutsideThePartDoesNotDragIt) {
    abrir("camiseta");
    GameObject* camiseta = figura->child("camiseta");
    pc->moverLibreCategoria();
    engine.step(1.0f / 60.0f);
    const Vector3 antes = camiseta->position();
    input.pointerDown(0, {5.0f, 5.0f});
    paso();
    // The finger slides 295 pixels down after missing the part. The press decides whether a drag
    // begins, so later movement has no effect.
    input.pointerMove(0, {5.0f, 300.0f});
    paso();
    EXPECT_NEAR(camiseta->position().y, antes.y, 1e-3);
    EXPECT_FALSE(camiseta->getComponent<DragScriptEditor>()->moveAllowed);
}

struct Zoom : testing::ControlJuegoFixture {
    ZoomPersonaje* zoom = nullptr;
    Picture* boton = nullptr;
    Label* texto = nullptr;
    // Two distinct empty sprites are enough, because the tests compare pointers to see which one
    // the button shows.
    SpritePtr cara = std::make_shared<Sprite>();
    SpritePtr cuerpo = std::make_shared<Sprite>();

    // Called by the tests rather than from SetUp, because each picks its own screen size, which
    // must be set before the zoom is made.
    void empezar(int ancho, int alto, bool conIdioma) {
        Canvas::setScreen(CanvasScaler(ancho, alto));
        if (conIdioma) GameObject::create(IdiomaController::NOMBRE_OBJETO)->addComponent<IdiomaController>();
        GameObject* b = GameObject::create("btnZoom");
        b->addRect();
        boton = b->addComponent<Picture>();
        texto = GameObject::create("Texto", b)->addComponent<Label>();
        GameObject* o = GameObject::create("ControlCapas");
        zoom = o->addComponent<ZoomPersonaje>();
        zoom->Personaje = figura;
        // Index 0 is the picture for the body framing and index 1 the one for the face.
        zoom->imagenes = {cuerpo, cara};
        zoom->imagen = boton;
        zoom->textoImg = texto;
        engine.step(1.0f / 60.0f);
        control->buscarColaboradores();  // the controller started before the zoom was made
    }
};

TEST_F(Zoom, TheBodyFramingFollowsTheScreenProportion) {
    struct Caso {
        int ancho, alto;
        float escala, altura;
    };
    // The limit is height / width = 1.7, inclusive: 1700 / 1000 still gets the tall framing, 1699
    // / 1000 gets the tablet one, as does 2048 / 1536 = 1.33.
    const Caso casos[] = {{1080, 1920, 0.75f, 620.0f}, {1080, 2400, 0.75f, 620.0f}, {1536, 2048, 0.7f, 545.0f},
                          {1000, 1700, 0.75f, 620.0f}, {1000, 1699, 0.7f, 545.0f}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.ancho) + "x" + std::to_string(c.alto));
        EXPECT_FLOAT_EQ(ZoomPersonaje::escalaCuerpoPara(c.ancho, c.alto), c.escala);
        EXPECT_FLOAT_EQ(ZoomPersonaje::alturaCuerpoPara(c.ancho, c.alto), c.altura);
    }
}

TEST_F(Zoom, FaceAndBodyOnATablet) {
    empezar(1536, 2048, false);
    zoom->PersonajeCara();
    EXPECT_EQ(figura->localScale(), (Vector3{1.8f, 1.8f, 1.6f}));
    EXPECT_EQ(figura->localPosition(), (Vector3{0.0f, -496.0f, 0.0f}));
    EXPECT_EQ(boton->sprite, cara);
    zoom->PersonajeCuerpo();
    EXPECT_EQ(figura->localScale(), (Vector3{0.7f, 0.7f, 0.7f}));
    EXPECT_EQ(figura->localPosition(), (Vector3{0.0f, 545.0f, 0.0f}));
    EXPECT_EQ(boton->sprite, cuerpo);
}

// A window resized across shapes: a figure shown whole takes the new shape's body
// framing at once; the face close-up stays as it is and the body view that follows it
// is the new shape's.
TEST_F(Zoom, AResizedWindowReframesTheWholeFigureAndLeavesTheFace) {
    empezar(1080, 1920, false);
    zoom->PersonajeCuerpo();
    // Setting the screen does not move the figure; screenShapeChanged does. Here 1080 / 1920 =
    // 0.56 is below 1.7, so the 0.7 framing applies.
    Canvas::setScreen(CanvasScaler(1920, 1080));
    zoom->screenShapeChanged();
    EXPECT_EQ(figura->localScale(), (Vector3{0.7f, 0.7f, 0.7f}));
    EXPECT_EQ(figura->localPosition(), (Vector3{0.0f, 545.0f, 0.0f}));
    zoom->PersonajeCara();
    Canvas::setScreen(CanvasScaler(1080, 2400));
    zoom->screenShapeChanged();
    EXPECT_EQ(figura->localScale(), (Vector3{1.8f, 1.8f, 1.6f}));
    EXPECT_EQ(figura->localPosition(), (Vector3{0.0f, -496.0f, 0.0f}));
    // The body framing is worked out from the screen at the time of the call: 2400 / 1080 = 2.22
    // gives 0.75 and 620.
    zoom->PersonajeCuerpo();
    EXPECT_EQ(figura->localScale(), (Vector3{0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(figura->localPosition(), (Vector3{0.0f, 620.0f, 0.0f}));
}

TEST_F(Zoom, TheZoomButtonSwitchesFramingsAndNamesTheOther) {
    empezar(1080, 1920, true);
    EXPECT_EQ(texto->text, "FACE");  // the scene opens on the full body
    // The switch starts as if the face were shown: the first press gives the body.
    zoom->PersonajeCaraoCuerpo();
    // esCuerpo does not tell what is on screen: it is false while the body shows and true while
    // the face does. The label names the framing that the next press will give.
    EXPECT_FALSE(zoom->esCuerpo);
    EXPECT_EQ(figura->localScale(), (Vector3{0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(figura->localPosition(), (Vector3{0.0f, 620.0f, 0.0f}));
    EXPECT_EQ(texto->text, "FACE");
    zoom->PersonajeCaraoCuerpo();
    EXPECT_TRUE(zoom->esCuerpo);
    EXPECT_EQ(figura->localPosition(), (Vector3{0.0f, -496.0f, 0.0f}));
    EXPECT_EQ(texto->text, "FULLBODY");
}

TEST_F(Zoom, TheControllerReachesBothFramingsThroughItsCollaborator) {
    empezar(1080, 1920, false);
    ZoomFigura* encuadres = control->colaboradores.zoom.get();
    ASSERT_EQ(encuadres, static_cast<ZoomFigura*>(zoom));
    encuadres->PersonajeCara();
    EXPECT_EQ(figura->localScale(), (Vector3{1.8f, 1.8f, 1.6f}));
    encuadres->PersonajeCuerpo();
    EXPECT_EQ(figura->localScale(), (Vector3{0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(ZoomPersonaje::Instance(), zoom);
    // Once the zoom is gone the controller no longer reaches it.
    engine.destroy(zoom->gameObject());
    engine.flushDestroyed();
    EXPECT_EQ(control->colaboradores.zoom.get(), nullptr);
}

}  // namespace
}  // namespace lirabelle
