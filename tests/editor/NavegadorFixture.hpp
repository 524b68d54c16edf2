// The editor figure and controller of ControlJuegoFixture with the item browser around
// them: the item panel with its pooled container, the pool and its button template, the
// category button pictures, the event system that names the pressed control, and
// counters on the controller's hooks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/ComponentesNavegador.hpp"
#include "editor/ControlJuegoFixture.hpp"
#include "editor/ObjetPooler.hpp"
#include "editor/TarjetaElemento.hpp"
#include "editor/botonSeleccion.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ScrollView.hpp"

namespace lirabelle::testing {

class NavegadorFixture : public ControlJuegoFixture {
protected:
    Input input;
    EventSystem eventos{input};

    void antesDeIniciar() override {
        static const bool registrado = [] {
            registerNavegadorComponents(ComponentRegistry::global());
            return true;
        }();
        (void)registrado;
        GameObject* plantillas = GameObject::create("Plantillas");
        plantillas->setActive(false);
        GameObject* holder = GameObject::create("BotonElemento", plantillas);
        holder->addRect();
        holder->addComponent<Picture>();
        GameObject* boton = GameObject::create("Boton", holder);
        boton->addRect();
        boton->addComponent<Picture>();
        boton->addComponent<Button>();
        GameObject* tarjeta = GameObject::create("Tarjeta", boton);
        tarjeta->addRect();
        tarjeta->addComponent<TarjetaElemento>();

        GameObject* opciones = GameObject::create("PanelOpciones");
        opciones->addRect();
        panel = GameObject::create("ScrollRectOpciones", opciones);
        panel->setTag("pnlElemento");
        panel->addRect();
        contenedor = GameObject::create("PANEL", panel);
        contenedor->setTag("panel");
        contenedor->addRect();
        vista = panel->addComponent<ScrollView>();
        vista->content = contenedor;
        panel->setActive(false);

        basica = engine.resources().loadSprite("Sprites/ui/skin", "botonItem");
        pool = GameObject::create("Navegador")->addComponent<ObjetPooler>();
        pool->pooledObject = holder;
        pool->parent = contenedor;
        pool->basicImg = basica;
        fotos = GameObject::create("botonSeleccion")->addComponent<botonSeleccion>();
    }

    void SetUp() override {
        ControlJuegoFixture::SetUp();
        control->PrefabPanel = panel;
        control->contarInterstitial = [this] { ++cuenta["interstitial"]; };
        control->zoomPersonajeCara = [this] { ++cuenta["cara"]; };
        control->zoomPersonajeCuerpo = [this] { ++cuenta["cuerpo"]; };
        control->crearDragables = [this](const std::string& c) { pegatinas.push_back(c); };
        control->elegirFondoGaleria = [this](int maximo) { galeria.push_back(maximo); };
    }

    // The category button named nombre (made once) is pressed and the category chosen.
    GameObject* elegir(const std::string& categoria, const std::string& nombre = "") {
        const std::string n = nombre.empty() ? "Btn" + categoria : nombre;
        GameObject*& b = botones[n];
        if (!b) {
            b = GameObject::create(n);
            b->addRect();
            b->addComponent<Picture>();
            b->addComponent<Button>();
        }
        eventos.setSelected(b->getComponent<Button>());
        control->ConstruirPanelCategoria(categoria);
        return b;
    }

    // The shown holders of the container, in list order.
    std::vector<GameObject*> mostrados() const {
        std::vector<GameObject*> r;
        for (GameObject* o : pool->pooledObjects) {
            if (o->activeSelf()) r.push_back(o);
        }
        return r;
    }
    Button* botonDe(GameObject* holder) const { return holder->getComponentInChildren<Button>(true); }
    std::string imagenDe(GameObject* o) const {
        Picture* p = o->getComponent<Picture>();
        return p && p->sprite ? p->sprite->name : "(none)";
    }
    // Presses an item button the way a touch does: it becomes the selected control.
    void pulsar(GameObject* holder) {
        Button* b = botonDe(holder);
        eventos.setSelected(b);
        b->press();
    }
    GameObject* holderLlamado(const std::string& nombre) const {
        for (GameObject* o : mostrados()) {
            if (o->name() == nombre) return o;
        }
        return nullptr;
    }
    std::size_t itemsDeHoja(const std::string& hoja) {
        return engine.resources().loadAll("Sprites/" + hoja + "/" + hoja).size();
    }

    GameObject* panel = nullptr;
    GameObject* contenedor = nullptr;
    ScrollView* vista = nullptr;
    ObjetPooler* pool = nullptr;
    botonSeleccion* fotos = nullptr;
    SpritePtr basica;
    std::map<std::string, GameObject*> botones;
    std::map<std::string, int> cuenta;
    std::vector<std::string> pegatinas;
    std::vector<int> galeria;
};

}  // namespace lirabelle::testing
