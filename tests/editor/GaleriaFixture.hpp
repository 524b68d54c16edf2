// The editor controller over the real figure and store with what the gallery and the
// scene of characters need around it: the question dialog, the list panel with its two
// fixed cards and the card template, the biography form, the scene container with the
// button sets, and the scene-figure templates. Hooks record what they were asked.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/ComponentesControlJuego.hpp"
#include "editor/ComponentesGaleria.hpp"
#include "editor/ControlBotones.hpp"
#include "editor/ControlJuego.hpp"
#include "editor/PartesRef.hpp"
#include "editor/PlantillaPersonaje.hpp"
#include "languages/IdiomaController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/core/Engine.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/Label.hpp"
#include "platform/base/Log.hpp"
#include "platform/ui/Picture.hpp"
#include "platform/services/PreferenceStore.hpp"
#include "platform/media/ResourceStore.hpp"
#include "platform/ui/TextField.hpp"
#include "records/ManejadorDatos.hpp"
#include "support/TempDir.hpp"
#include "tools/ComponentesCapas.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle::testing {

class GaleriaFixture : public ::testing::Test {
protected:
    GaleriaFixture() : engine(EngineConfig{LIRABELLE_ASSETS_DIR}) {
        static const bool registrado = [] {
            registerCapasComponents(ComponentRegistry::global());
            registerControlJuegoComponents(ComponentRegistry::global());
            registerGaleriaComponents(ComponentRegistry::global());
            return true;
        }();
        (void)registrado;
        Log::setQuiet(true);
        Log::clearLines();
        store = std::make_unique<PreferenceStore>(dir.path());
        ManejadorDatos::configurar(*store, nullptr);
    }

    // What the store holds before the editor starts.
    virtual void antesDeIniciar() {}

    void SetUp() override {
        antesDeIniciar();
        iniciar();
    }

    void iniciar() {
        ResourceStore& r = engine.resources();
        const PlantillaPersonaje plantilla = PlantillaPersonaje::delAlmacen(r);

        GameObject* escenario = GameObject::create("Escenario");
        campo = GameObject::create("campoPersonaje", escenario);
        figura = plantilla.construir(campo, r);
        escena = GameObject::create("EscenaPersonajes", escenario);
        escena->setActive(false);
        GameObject* fondo = GameObject::create("fondo", escenario);
        fondo->addComponent<Picture>();
        GameObject* piso = GameObject::create("piso", escenario);
        piso->addComponent<Picture>();

        GameObject* plantillas = GameObject::create("Plantillas");
        GameObject* deEscena = plantilla.construir(GameObject::create("FiguraEscena", plantillas), r);
        deEscena->setTag("Personaje");
        GameObject* ejemplo = plantilla.construir(GameObject::create("FiguraEjemplo", plantillas), r);
        ejemplo->setTag("Personaje");
        GameObject* entrada = GameObject::create("EntradaPersonaje", plantillas);
        GameObject::create("txtNombre", entrada)->addComponent<Label>();
        GameObject::create("btnCargar", entrada)->addComponent<Button>();
        GameObject::create("btnBorrar", entrada)->addComponent<Button>();
        GameObject* icono = GameObject::create("icon", GameObject::create("otro", entrada));
        icono->addComponent<Picture>();
        icono->addComponent<Button>();
        GameObject* danado = GameObject::create("danado", icono);
        GameObject::create("texto", danado)->addComponent<Label>();
        danado->setActive(false);
        plantillas->setActive(false);

        panelMulti = GameObject::create("PanelPartesMulti");
        lista = GameObject::create("panelPersonajeCargar", panelMulti);
        contenedor = GameObject::create("PANELpersonaje", lista);
        GameObject::create("NuevoPersonaje", contenedor);
        GameObject::create("EjemploPersonaje", contenedor);
        lista->setActive(false);
        panelMulti->setActive(false);
        panelEditor = GameObject::create("PanelOpciones");

        dialogo = GameObject::create("panelConfirmar");
        GameObject* panel = GameObject::create("Panel", dialogo);
        texto1 = GameObject::create("texto1", panel)->addComponent<Label>();
        texto2 = GameObject::create("texto2", panel)->addComponent<Label>();
        confirmar = GameObject::create("btnConfirmar", dialogo)->addComponent<Button>();
        rename = GameObject::create("btnRename", dialogo);
        rename->addComponent<Button>();
        nombre = GameObject::create("inputNombre", dialogo)->addComponent<TextField>();
        dialogo->setActive(false);

        bio = GameObject::create("infoBio");
        for (const char* campoBio : {"InputName", "InputAge", "InputLikes", "InputDislikes", "InputSummary"}) {
            GameObject::create(campoBio, bio)->addComponent<TextField>();
        }
        bio->setActive(false);

        // Woken once its references are in place, as a scene file would do it.
        GameObject* objBotones = GameObject::create("ControlBotones");
        objBotones->setActive(false);
        botones = objBotones->addComponent<ControlBotones>();
        botones->personaje = campo;
        botones->personajes = escena;
        botones->PanelPartesMulti = panelMulti;
        botones->PanelPartesEditor = panelEditor;

        control = GameObject::create("ControlJuego")->addComponent<ControlJuego>();
        botones->controlJuego = control;
        objBotones->setActive(true);
        control->prefabPersonaje = deEscena;
        control->prefabEjemploPer = ejemplo;
        control->prefabPersonajePanel = entrada;
        control->panelPersonajeCargar = lista;
        control->panelConfirmar = dialogo;
        control->inputNombre = nombre;
        control->btnRename = rename;
        control->infoBio = bio;
        if (conMensaje) {
            mensaje = GameObject::create("panelConfirmacion");
            GameObject* panelMensaje = GameObject::create("Panel", mensaje);
            mensaje1 = GameObject::create("texto1", panelMensaje)->addComponent<Label>();
            mensaje2 = GameObject::create("texto2", panelMensaje)->addComponent<Label>();
            GameObject::create("btnCerrar", panelMensaje)->addComponent<Button>();
            mensaje->setActive(false);
            control->panelConfirmacion = mensaje;
        }
        control->miniaturaVacia = r.loadSprite("Sprites/botones/categoria", "categoria_44");
        // As the picture capture does: the record is stored once the thumbnail is taken.
        control->capturarMiniatura = [this](const std::string& n) {
            capturas.push_back(n);
            control->completarGuardado(n);
        };
        control->quitarFondoYPiso = [this] { ++fondosQuitados; };
        control->quitarDragablesEscena = [this] { ++dragablesQuitados; };
        control->actualizarDragable = [this](const std::string& n, bool borrar) {
            dragables.push_back(n + (borrar ? ":borrar" : ":guardar"));
        };

        GameObject::create("IdiomaController")->addComponent<IdiomaController>();
        capas = GameObject::create("Capas")->addComponent<moverCapa>();
        capas->personaje = figura;
        capas->fondo = fondo;
        capas->piso = piso;
        partes = GameObject::create("Partes")->addComponent<PartesRef>();
        partes->mascara = r.loadSprite("mascara");
        partes->ManosSimples = r.loadSprite("Sprites/manos/manosBASE");
        engine.step(1.0f / 60.0f);
        // The default look, as the editor shows it before the player dresses anything.
        if (!escena->activeSelf()) control->reestablecerPersonaje();
    }

    void paso() { engine.step(1.0f / 60.0f); }

    // Saves the figure as it stands under the name, through the name question.
    void guardarComo(const std::string& n) {
        dialogo->setActive(true);
        nombre->setText(n);
        control->guardarPersonaje(false);
    }

    std::vector<std::string> listaGuardada() {
        std::vector<std::string> out;
        for (const TextoOpcional& n : ManejadorDatos::Instance().ObtenerPersonajes()) out.push_back(n.value_or("(nil)"));
        return out;
    }
    // The live children of the list container, by name.
    std::vector<std::string> entradas() const {
        std::vector<std::string> out;
        for (GameObject* c : contenedor->children()) {
            if (!c->destroyPending()) out.push_back(c->name());
        }
        return out;
    }
    std::vector<std::string> figuras() const {
        std::vector<std::string> out;
        for (GameObject* c : escena->children()) {
            if (!c->destroyPending()) out.push_back(c->name());
        }
        return out;
    }
    // The sprite shown by the object at ruta under the figure ("ojos/ojos_0").
    std::string mostrado(GameObject* fig, const std::string& ruta) const {
        GameObject* o = fig->findPath(ruta);
        Picture* p = o ? o->getComponent<Picture>() : nullptr;
        return p && p->sprite ? p->sprite->name : "(none)";
    }

    // Set before iniciar (in antesDeIniciar) for a message dialog that is there from the
    // editor's start on.
    bool conMensaje = false;
    GameObject* mensaje = nullptr;
    Label* mensaje1 = nullptr;
    Label* mensaje2 = nullptr;

    testing::TempDir dir;
    std::unique_ptr<PreferenceStore> store;
    Engine engine;
    GameObject* campo = nullptr;
    GameObject* figura = nullptr;
    GameObject* escena = nullptr;
    GameObject* panelMulti = nullptr;
    GameObject* panelEditor = nullptr;
    GameObject* lista = nullptr;
    GameObject* contenedor = nullptr;
    GameObject* dialogo = nullptr;
    GameObject* rename = nullptr;
    GameObject* bio = nullptr;
    Label* texto1 = nullptr;
    Label* texto2 = nullptr;
    Button* confirmar = nullptr;
    TextField* nombre = nullptr;
    ControlBotones* botones = nullptr;
    ControlJuego* control = nullptr;
    moverCapa* capas = nullptr;
    PartesRef* partes = nullptr;
    std::vector<std::string> capturas;
    std::vector<std::string> dragables;
    int fondosQuitados = 0;
    int dragablesQuitados = 0;
};

}  // namespace lirabelle::testing
