// The editor controller over the real figure and resource store (ControlJuegoFixture), with
// what decorating the scene needs around it: input on a 1080 x 1920 screen and the event
// system, a canvas holding the sticker layer (centre at 540 960), the sticker and text box
// templates, and the trash can "borrar1.1" under "PanelPrincipal" at 540 1000 (a 180 x 200
// can on the layer BtnBorrar inside a 280 x 300 trigger area). The tests' touches and
// positions are worked out on this layout, so it is built here rather than read from the
// editor's part file; frames and touches come from ToquesPantalla.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "decoration/BorrarScript.hpp"
#include "decoration/ComponentesDecoracion.hpp"
#include "decoration/CuadroTexto.hpp"
#include "decoration/DragScript.hpp"
#include "editor/ControlJuegoFixture.hpp"
#include "platform/2d/BoxCollider2D.hpp"
#include "platform/2d/Physics2D.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"
#include "records/ObjetoDragableLetra.hpp"
#include "support/ToquesPantalla.hpp"

namespace lirabelle::testing {

class DecoracionFixture : public ControlJuegoFixture, protected ToquesPantalla {
protected:
    DecoracionFixture() : ToquesPantalla(engine, input, events, 8), input(CanvasScaler(1080, 1920)), events(input) {
        static const bool registrado = [] {
            registerDecoracionComponents(ComponentRegistry::global());
            return true;
        }();
        (void)registrado;
        Canvas::setScreen(input.scaler());
    }

    void SetUp() override {
        ControlJuegoFixture::SetUp();
        lienzo = GameObject::create("Canvas");
        lienzo->addComponent<Canvas>();
        capa = GameObject::create("ObjetosDrag", lienzo);
        RectTransform& r = capa->addRect();
        r.anchorMin = {0, 0};
        r.anchorMax = {1, 1};
        r.sizeDelta = {0, 0};

        GameObject* principal = GameObject::create("PanelPrincipal", lienzo);
        principal->addRect().sizeDelta = {0, 0};
        papelera = GameObject::create("borrar1.1", principal);
        papelera->setTag("btnBorrar");
        papelera->addRect().sizeDelta = {180, 200};
        papelera->setPosition({540, 1000, 0});
        auto* area = papelera->addComponent<BoxCollider2D>();
        area->size = {280, 300};
        area->isTrigger = true;
        papelera->addComponent<BoxCollider2D>()->layer = "BtnBorrar";
        papelera->addComponent<BorrarScript>();
        papelera->setActive(false);

        plantillas = GameObject::create("Plantillas");
        plantillas->setActive(false);
        GameObject* pegatina = GameObject::create("DragablePrefab", plantillas);
        pegatina->setTag("dragable");
        pegatina->addRect().sizeDelta = {150, 150};
        pegatina->addComponent<Picture>();
        pegatina->addComponent<BoxCollider2D>()->size = {110, 110};
        pegatina->addComponent<DragScript>();

        GameObject* cuadro = GameObject::create("TextoDrag", plantillas);
        cuadro->setTag("dragable");
        cuadro->addRect().sizeDelta = {580, 340};
        cuadro->addComponent<Picture>();
        cuadro->addComponent<BoxCollider2D>()->size = {540, 260};
        cuadro->addComponent<DragScript>();
        GameObject* texto = GameObject::create("Texto", cuadro);
        texto->addRect().sizeDelta = {400, 200};
        auto* campo = texto->addComponent<TextField>();
        GameObject* etiqueta = GameObject::create("Etiqueta", texto);
        etiqueta->addRect();
        campo->textComponent = etiqueta->addComponent<Label>();
        cuadro->addComponent<CuadroTexto>()->campo = campo;

        control->ObjetosDrag = capa;
        control->DragablePrefab = pegatina;
        control->TextoDrag = cuadro;
        frame();
        Log::clearLines();
    }

    // Presses the item button named nombre and places its sticker or text box (the call
    // its press action makes); returns the new object.
    GameObject* crear(const std::string& categoria, const std::string& nombre) {
        GameObject* boton = GameObject::create(nombre, lienzo);
        boton->addRect();
        events.setSelected(boton->addComponent<Button>());
        const std::size_t antes = capa->childCount();
        control->CrearDragables(categoria);
        engine.destroy(*boton);
        frame();
        return capa->childCount() > static_cast<int>(antes) ? capa->childAt(capa->childCount() - 1) : nullptr;
    }

    // A scene figure as the scene makes one: tagged "Personaje", a trigger box of the given
    // size around its origin, draggable.
    GameObject* figuraArrastrable(const std::string& nombre, Vector3 posicion, Vector2 caja) {
        GameObject* figura = GameObject::create(nombre, lienzo);
        figura->setTag("Personaje");
        figura->setPosition(posicion);
        auto* area = figura->addComponent<BoxCollider2D>();
        area->size = caja;
        area->isTrigger = true;
        figura->addComponent<DragScript>();
        return figura;
    }

    // What the store holds under the sticker key ("absent" when nothing was stored).
    std::optional<ListaDragables> guardadas() { return ManejadorDatos::Instance().cargarDraggables(); }

    static std::string imagenDe(const GameObject* o) {
        const Picture* p = o ? o->getComponent<Picture>() : nullptr;
        return p && p->sprite ? p->sprite->name : "(none)";
    }
    static bool dibuja(const GameObject* o) {
        const Picture* p = o ? o->getComponent<Picture>() : nullptr;
        return p && p->sprite && p->sprite->texture;
    }
    static const ObjetoDragableLetra* letra(const std::shared_ptr<ObjetoDragable>& e) {
        return dynamic_cast<const ObjetoDragableLetra*>(e.get());
    }
    bool registro(const std::string& parte) const {
        for (const std::string& l : Log::lines()) {
            if (l.find(parte) != std::string::npos) return true;
        }
        return false;
    }

    Input input;
    EventSystem events;
    GameObject* lienzo = nullptr;
    GameObject* capa = nullptr;
    GameObject* papelera = nullptr;
    GameObject* plantillas = nullptr;
};

}  // namespace lirabelle::testing
