// The real editor scene (EscenaEditorFixture) with handles on its item browser: the item
// panel with its pooled container, the pool and its button template, the category button
// pictures; an event system that names the pressed control, and counters on the
// controller's hooks in place of the zoom, the interstitial, the stickers and the gallery.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/ObjetPooler.hpp"
#include "editor/TarjetaElemento.hpp"
#include "editor/botonSeleccion.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Input.hpp"
#include "platform/ui/ScrollView.hpp"
#include "support/ColaboradoresDoble.hpp"
#include "support/EscenaEditorFixture.hpp"
#include "support/PasosEditorDoble.hpp"

namespace lirabelle::testing {

class NavegadorFixture : public EscenaEditorFixture {
protected:
    Input input;
    EventSystem eventos{input};

    void alIniciar() override {
        panel = editor.en("Canvas/Interfaz/PanelOpciones/ScrollRectOpciones");
        ASSERT_NE(panel, nullptr);
        contenedor = panel->findPath("Vista/PANEL");
        vista = panel->getComponent<ScrollView>();
        pool = editor.componente<ObjetPooler>("Canvas/Navegador");
        fotos = botonSeleccion::Instance();
        ASSERT_TRUE(contenedor && vista && pool && fotos);
        basica = engine.resources().loadSprite("Sprites/ui/skin", "botonItem");
        ColaboradoresDoble& dobles = ColaboradoresDoble::crear();
        dobles.paso.contarInterstitial = [this] { ++cuenta["interstitial"]; };
        dobles.paso.zoomPersonajeCara = [this] { ++cuenta["cara"]; };
        dobles.paso.zoomPersonajeCuerpo = [this] { ++cuenta["cuerpo"]; };
        dobles.paso.elegirFondoGaleria = [this](int maximo) { galeria.push_back(maximo); };
        dobles.conectar(*control);
        PasosEditorDoble::instalar(*control).paso.crearDragables = [this](const std::string& c) { pegatinas.push_back(c); };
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
