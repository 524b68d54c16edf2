// The real editor scene over a fresh store, with handles on what the gallery and the
// scene of characters use: the question dialog, the list panel with its two fixed cards,
// the biography form, the scene container with the button sets. The picture capture and
// the background and sticker steps are replaced by hooks that record what they were asked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/ControlBotones.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/TextField.hpp"
#include "support/ColaboradoresDoble.hpp"
#include "support/EscenaEditorFixture.hpp"
#include "support/PasosEditorDoble.hpp"

namespace lirabelle::testing {

class GaleriaFixture : public EscenaEditorFixture {
protected:
    using EscenaEditorFixture::mostrado;

    void alIniciar() override {
        campo = editor.campo();
        escena = editor.escena();
        panelMulti = editor.en("Canvas/Interfaz/PanelPartesMulti");
        panelEditor = editor.en("Canvas/Interfaz/Categorias");
        lista = panelMulti->child("panelPersonajeCargar");
        contenedor = lista->findPath("Vista/PANELpersonaje");
        dialogo = editor.en("Canvas/panelConfirmar");
        texto1 = editor.componente<Label>("Canvas/panelConfirmar/Panel/texto1");
        texto2 = editor.componente<Label>("Canvas/panelConfirmar/Panel/texto2");
        confirmar = editor.componente<Button>("Canvas/panelConfirmar/Panel/btnConfirmar");
        rename = editor.en("Canvas/panelConfirmar/Panel/btnRename");
        nombre = editor.componente<TextField>("Canvas/panelConfirmar/Panel/inputNombre");
        bio = editor.en("Canvas/infoBio");
        botones = editor.botones();
        if (conMensaje) {
            mensaje = editor.en("Canvas/panelConfirmacion");
            mensaje1 = editor.componente<Label>("Canvas/panelConfirmacion/Panel/texto1");
            mensaje2 = editor.componente<Label>("Canvas/panelConfirmacion/Panel/texto2");
        } else {
            control->panelConfirmacion = nullptr;
        }
        // As the picture capture does: the record is stored once the thumbnail is taken.
        dobles = &ColaboradoresDoble::crear();
        dobles->paso.capturarMiniatura = [this](const std::string& n) {
            capturas.push_back(n);
            control->completarGuardado(n);
        };
        dobles->paso.quitarFondoYPiso = [this] { ++fondosQuitados; };
        dobles->conectar(*control);
        pasosDoble = &PasosEditorDoble::instalar(*control);
        pasosDoble->paso.quitarDragablesEscena = [this] { ++dragablesQuitados; };
        pasosDoble->paso.actualizarDragable = [this](const std::string& n, bool borrar) {
            dragables.push_back(n + (borrar ? ":borrar" : ":guardar"));
        };
        // The default look, as the editor shows it before the player dresses anything.
        if (!escena->activeSelf()) control->reestablecerPersonaje();
    }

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
        return nombreDeImagen(o ? o->getComponent<Picture>() : nullptr);
    }

    // Set in antesDeIniciar to keep the scene's message dialog; without it the controller
    // has none, and a test that wants one sets its own.
    bool conMensaje = false;
    GameObject* mensaje = nullptr;
    Label* mensaje1 = nullptr;
    Label* mensaje2 = nullptr;

    GameObject* campo = nullptr;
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
    ColaboradoresDoble* dobles = nullptr;
    PasosEditorDoble* pasosDoble = nullptr;
    std::vector<std::string> capturas;
    std::vector<std::string> dragables;
    int fondosQuitados = 0;
    int dragablesQuitados = 0;
};

}  // namespace lirabelle::testing
