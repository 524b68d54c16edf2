/*
 * Registers the switch between the editor's two modes and the biography texts, so that scene files
 * can wire both up by name.
 */
#include "editor/ComponentesGaleria.hpp"

#include "editor/ControlBotones.hpp"
#include "editor/ControlJuego.hpp"
#include "editor/TextosBio.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Label.hpp"

namespace lirabelle {

void registerGaleriaComponents(ComponentRegistry& r) {
    // The mode flag multi_ is private and not a field, so a loaded component begins in editor mode
    // whatever the scene shows. Of the methods only two are bound for buttons; verEditorMulti
    // needs the text "editor" or "multi" as its argument.
    r.define<ControlBotones>("ControlBotones")
        .field("PanelPartesEditor", &ControlBotones::PanelPartesEditor)
        .field("botonesEditor", &ControlBotones::botonesEditor)
        .field("botonesColor", &ControlBotones::botonesColor)
        .field("personaje", &ControlBotones::personaje)
        .field("PanelPartesMulti", &ControlBotones::PanelPartesMulti)
        .field("botonesMulti", &ControlBotones::botonesMulti)
        .field("personajes", &ControlBotones::personajes)
        .field("controlJuego", &ControlBotones::controlJuego)
        .field("listaPersonajes", &ControlBotones::listaPersonajes)
        .field("soloEditor", &ControlBotones::soloEditor)
        .operation("verEditorMulti", &ControlBotones::verEditorMulti)
        .operation("ocultarLista", &ControlBotones::ocultarLista);
    r.define<TextosBio>("TextosBio").field("titulo", &TextosBio::titulo).field("etiquetas", &TextosBio::etiquetas);
}

}  // namespace lirabelle
