/*
 * Turns a pressed colour button into tint writes on the figure's pictures. aplicar takes the
 * category from the open panel, its object from the layer table and the layer number from the
 * selector, then runs an ordered chain of cases in which the first match decides. Where the chosen
 * layer shows the "mascara" sprite and the tint goes to another one, the selector is moved to the
 * first layer beforehand, so that selection and coloured picture agree. A figure object or picture
 * that imagen or hijo cannot find throws ErrorConfiguracion.
 */
#include "tools/colorController.hpp"

#include "editor/partes/ErrorConfiguracion.hpp"
#include "editor/partes/ListasCategorias.hpp"
#include "platform/base/Log.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Picture.hpp"
#include "records/ManejadorDatos.hpp"
#include "tools/ColorPickerV.hpp"
#include "tools/SeleccionadorCapa.hpp"
#include "tools/moverCapa.hpp"

namespace lirabelle {

namespace {

moverCapa& capas() {
    moverCapa* m = moverCapa::Instance();
    if (!m) throw ErrorConfiguracion("colorController: the editor scene has no layer table (moverCapa)");
    return *m;
}


}  // namespace

std::optional<std::string> colorController::categoriaAbierta() {
    GameObject* panel = GameObject::findWithTag("panel");
    if (!panel) return std::nullopt;
    const std::string& n = panel->name();
    // A panel named "panelojos" gives "ojos". A name of five characters or fewer gives an empty
    // string, which differs from no open panel: aplicar still looks it up.
    return n.size() > 5 ? n.substr(5) : std::string();
}

bool colorController::muestraMascara(const GameObject* o) {
    const Picture* p = o ? o->getComponent<Picture>() : nullptr;
    return p && p->sprite && p->sprite->name == "mascara";
}

Picture* colorController::imagen(GameObject* o, std::string_view queEs) {
    if (!o) throw ErrorConfiguracion("colour: the figure has no object \"" + Log::printable(queEs) + "\"");
    Picture* p = o->getComponent<Picture>();
    if (!p) throw ErrorConfiguracion("colour: figure object \"" + o->name() + "\" has no picture");
    return p;
}

GameObject* colorController::hijo(GameObject* o, const std::string& nombre) {
    GameObject* h = o ? o->child(nombre) : nullptr;
    if (!h) {
        throw ErrorConfiguracion("colour: part \"" + (o ? o->name() : std::string("?")) + "\" has no child \"" +
                                 Log::printable(nombre) + "\"");
    }
    return h;
}

void colorController::AplicarColor() {
    if (GameObject::findWithTag("ColorPicker")) {
        if (borrable) BorrarColor();
        return;
    }
    if (!imgColor) {
        Log::error("colorController: " + gameObject().path() + " has no picture to take the colour from (imgColor)");
        return;
    }
    aplicar(imgColor->color);
}

void colorController::aplicar(const Color& color) {
    const std::optional<std::string> abierta = categoriaAbierta();
    if (!abierta) return;
    const std::string& C = *abierta;
    SeleccionadorCapa& selector = SeleccionadorCapa::Instance();
    const int L = selector.obtenerNum();
    GameObject* X = capas().obtenerItem(C);

    if (C == "cuerpo") {
        // Layer 0 of the body is the skin. Another layer is the body object's own picture, unless
        // that one is empty, and then the skin is tinted instead.
        if (L == 0) {
            colorearPiel(color);
        } else if (muestraMascara(X)) {
            selector.seleccionarPrimeraCapa();
            colorearPiel(color);
        } else {
            imagen(X, C)->color = color;
        }
        return;
    }
    // The category is searched inside the list's text, so a fragment matches too: "ala" would take
    // this branch through "alaI".
    if (categoriasCon1.find(C) != std::string_view::npos) {
        selector.seleccionarPrimeraCapa();
        imagen(X, C)->color = color;
        return;
    }
    if (ListasCategorias::esMano(C)) {
        colorearMano(X, L, C, color);
        return;
    }
    // With layer 1 selected, a visible picture on the layer object takes the tint itself. An empty
    // one sends the selection back, and for a category outside esCon1 the tint lands on the "_0"
    // child.
    if (L == 1 && !muestraMascara(X)) {
        imagen(X, C)->color = color;
        return;
    }
    if (L == 1) selector.seleccionarPrimeraCapa();
    // A part the figure draws as one picture (the blush) has no "_0" child: its layer 0 is
    // the layer object.
    if (ListasCategorias::esCon1(C)) {
        imagen(X, C)->color = color;
        return;
    }
    imagen(hijo(X, C + "_0"), C + "_0")->color = color;
}

void colorController::colorearPiel() { colorearPiel(imgColor ? imgColor->color : Color::white()); }

// Body, head, hands and hand bases have to show one skin tone, so the six pictures are written in
// one go.
void colorController::colorearPiel(const Color& c) {
    moverCapa& m = capas();
    GameObject* cuerpo = m.obtenerItem("cuerpo");
    imagen(hijo(cuerpo, "cuerpo_0"), "cuerpo_0")->color = c;
    imagen(hijo(cuerpo, "cabeza"), "cabeza")->color = c;
    for (const char* n : {"manoD", "manoI", "base_manoI", "base_manoD"}) imagen(m.obtenerItem(n), n)->color = c;
}

void colorController::colorearMano(GameObject* X, int numCapa, const std::string& C) {
    colorearMano(X, numCapa, C, imgColor ? imgColor->color : Color::white());
}

// Both children are fetched before anything is written, so a hand lacking one throws unchanged. If
// both are empty nothing is tinted; if only "_1" is empty, "_0" takes the colour whatever numCapa
// says.
void colorController::colorearMano(GameObject* X, int numCapa, const std::string& C, const Color& c) {
    GameObject* h1 = hijo(X, C + "_1");
    GameObject* h0 = hijo(X, C + "_0");
    if (muestraMascara(h1)) {
        if (muestraMascara(h0)) return;
        SeleccionadorCapa::Instance().seleccionarPrimeraCapa();
        imagen(h0, C + "_0")->color = c;
        return;
    }
    imagen(numCapa == 1 ? h1 : h0, C)->color = c;
}

void colorController::BorrarColor() {
    if (!imgColor) return;
    ManejadorDatos::Instance().borrarColor(imgColor->color);
    GameObject* h = GameObject::find(ColorPickerV::NOMBRE_OBJETO);
    ColorPickerV* picker = h ? h->getComponent<ColorPickerV>() : nullptr;
    if (!picker) {
        Log::error("colorController: no \"colorPickerHandler\" to take the swatch out of the strip");
        return;
    }
    picker->quitarSwatch(imgColor);
}

}  // namespace lirabelle
