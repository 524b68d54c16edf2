/*
 * Makes the editor controller and its undo history known to the component registry by name.
 * ControlJuego is described in several statements, grouped by area of the editor, which all add to
 * one definition; ControlHistorial is then defined on the registry itself. A field pairs a text
 * key with a data member and an operation pairs one with a member function, so a scene can set the
 * first and a button can call the second. Nothing of the editor runs here, since the functions are
 * only bound by address. ControlHistorial reaches the controller through its field cj, so a scene
 * that links the two needs both types registered.
 */
#include "editor/ComponentesControlJuego.hpp"

#include "editor/ControlHistorial.hpp"
#include "editor/ControlJuego.hpp"
#include "editor/MarcadorElemento.hpp"
#include "platform/2d/AudioSource.hpp"
#include "platform/core/ComponentRegistry.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/TextField.hpp"

namespace lirabelle {

// The operations differ in what they take: guardarBio takes nothing, cambioMenu a std::string,
// moverItem an int and guardarPersonaje a bool. Changing a parameter type in ControlJuego
// therefore also changes what is registered under that name. The public members personajeslista,
// ObjetosD, categorias and manager are left out on purpose of use: start() fills them itself, from
// the stored data and the category lists, so a scene has nothing to give them.
void registerControlJuegoComponents(ComponentRegistry& r) {
    // The later groups continue this same builder, so they extend one ControlJuego type. The start
    // order at the end of the first chain is -50, behind the layer table's -100: start() reads
    // every part's start position from the layer objects and throws ErrorConfiguracion when it
    // finds no layer table. In the gallery group, cargarPersonajeEjemploEscena has two overloads,
    // one without arguments and one taking a Vector3. The cast picks the one without arguments; a
    // bare member address would be ambiguous there.
    auto b = r.define<ControlJuego>("ControlJuego");
    // The text keys are the contract with scene files, so renaming a C++ member is harmless as
    // long as its key stays, while changing a key breaks the scenes that use it. Some values set
    // here do not last: start() empties itemsColor and itemsPorAd whatever the scene gave them. By
    // contrast max keeps its scene value, 15 by default, and bounds pestañaActiva: at 14 a step to
    // "derecha" finds 14 + 1 equal to max and stays, and at 0 a step to "izquierda" stays too.
    b.field("infoBio", &ControlJuego::infoBio)
        .field("tienda", &ControlJuego::tienda)
        .field("panelMenu", &ControlJuego::panelMenu)
        .field("panelConfirmar", &ControlJuego::panelConfirmar)
        .field("panelConfirmacion", &ControlJuego::panelConfirmacion)
        .field("panelCofre", &ControlJuego::panelCofre)
        .field("inputNombre", &ControlJuego::inputNombre)
        .field("btnRename", &ControlJuego::btnRename)
        .field("uploader", &ControlJuego::uploader)
        .field("controlFondo", &ControlJuego::controlFondo)
        .field("panelPersonajeCargar", &ControlJuego::panelPersonajeCargar)
        .field("campoPersonaje", &ControlJuego::campoPersonaje)
        .field("pposicion", &ControlJuego::pposicion)
        .field("panelPrincipal", &ControlJuego::panelPrincipal)
        .field("botones", &ControlJuego::botones)
        .field("ObjetosDrag", &ControlJuego::ObjetosDrag)
        .field("tutorial", &ControlJuego::tutorial)
        .field("panelSettings", &ControlJuego::panelSettings)
        .field("paneltermsOfService", &ControlJuego::paneltermsOfService)
        .field("prefabPersonaje", &ControlJuego::prefabPersonaje)
        .field("prefabEjemploPer", &ControlJuego::prefabEjemploPer)
        .field("DragablePrefab", &ControlJuego::DragablePrefab)
        .field("prefabPersonajePanel", &ControlJuego::prefabPersonajePanel)
        .field("PrefabPanel", &ControlJuego::PrefabPanel)
        .field("TextoDrag", &ControlJuego::TextoDrag)
        .field("pacCompra", &ControlJuego::pacCompra)
        .field("buttonClick", &ControlJuego::buttonClick)
        .field("surpriseSound", &ControlJuego::surpriseSound)
        .field("ActivePanel", &ControlJuego::ActivePanel)
        .field("itemsColor", &ControlJuego::itemsColor)
        .field("itemsPorAd", &ControlJuego::itemsPorAd)
        .field("pestañaActiva", &ControlJuego::pestañaActiva)
        .field("max", &ControlJuego::max)
        .field("btnCategoriaActual", &ControlJuego::btnCategoriaActual)
        .field("currentNum", &ControlJuego::currentNum)
        .operation("sonidoClick", &ControlJuego::sonidoClick)
        .operation("confirmarNombre", &ControlJuego::confirmarNombre)
        .operation("MoverIzquierdaDerecha", &ControlJuego::MoverIzquierdaDerecha)
        .operation("cargarPagina", &ControlJuego::cargarPagina)
        .operation("CambiarItem", &ControlJuego::CambiarItem)
        .operation("construirPersonaje", &ControlJuego::construirPersonaje)
        .operation("reestablecerPersonaje", &ControlJuego::reestablecerPersonaje)
        .operation("colocarZudor", &ControlJuego::colocarZudor)
        .operation("unloadAsset", &ControlJuego::unloadAsset)
        .operation("rotarObjetoActivo", &ControlJuego::rotarObjetoActivo)
        .operation("cargarEscenaPersonajes", &ControlJuego::cargarEscenaPersonajes)
        .startOrder(kOrdenInicioControlJuego);

    // Item browser.
    b.operation("ConstruirPanelCategoria", &ControlJuego::ConstruirPanelCategoria)
        .operation("cargarElementosTema", &ControlJuego::cargarElementosTema)
        .operation("moverItem", &ControlJuego::moverItem)
        .operation("OcultarMostrar", &ControlJuego::OcultarMostrar);

    // Menus and dialogs.
    b.operation("MostrarMenu", &ControlJuego::MostrarMenu)
        .operation("cambioMenu", &ControlJuego::cambioMenu)
        .operation("cerrar", &ControlJuego::cerrar)
        .operation("cerrarPanel", &ControlJuego::cerrarPanel)
        .operation("MostrarOpciones", &ControlJuego::MostrarOpciones)
        .operation("mostrarTienda", &ControlJuego::mostrarTienda)
        .operation("monstrarTienda", &ControlJuego::monstrarTienda)
        .operation("CerrarApplicacion", &ControlJuego::CerrarApplicacion);

    // Random character.
    b.operation("RestRandomPersonaje", &ControlJuego::RestRandomPersonaje)
        .operation("restrandom", &ControlJuego::restrandom)
        .operation("generadorRandomDos", &ControlJuego::generadorRandomDos)
        .operation("generadorRandom", &ControlJuego::generadorRandom);

    // Character gallery.
    b.field("miniaturaVacia", &ControlJuego::miniaturaVacia)
        .operation("guardarPersonaje", &ControlJuego::guardarPersonaje)
        .operation("renamePersonaje", &ControlJuego::renamePersonaje)
        .operation("guardarBio", &ControlJuego::guardarBio)
        .operation("cargarPersonajes", &ControlJuego::cargarPersonajes)
        .operation("cargarPersonaje", &ControlJuego::cargarPersonaje)
        .operation("guardarAvatar", &ControlJuego::guardarAvatar)
        .operation("borrarPersonajePantalla", &ControlJuego::borrarPersonajePantalla)
        .operation("borrarPersonaje", &ControlJuego::borrarPersonaje)
        .operation("exportarPersonaje", &ControlJuego::exportarPersonaje)
        .operation("importarPersonaje", &ControlJuego::importarPersonaje)
        .operation("CrearNuevoPersonaje", &ControlJuego::CrearNuevoPersonaje)
        .operation("CrearPersonajeEjemplo", &ControlJuego::CrearPersonajeEjemplo)
        .operation("cargarPersonajeEjemploEscena",
                   static_cast<void (ControlJuego::*)()>(&ControlJuego::cargarPersonajeEjemploEscena));

    // Character scene.
    b.operation("CargarPersonajeMulti", &ControlJuego::CargarPersonajeMulti)
        .operation("borrarEscenaPantalla", &ControlJuego::borrarEscenaPantalla)
        .operation("borrarEscena", &ControlJuego::borrarEscena);

    // Stickers, text boxes, backgrounds and floors.
    b.operation("CrearDragables", &ControlJuego::CrearDragables)
        .operation("agregarObjetoDragrable", &ControlJuego::agregarObjetoDragrable)
        .operation("borrarObjetosDrag", &ControlJuego::borrarObjetosDrag)
        .operation("guardarFondo", &ControlJuego::guardarFondo)
        .operation("guardarPiso", &ControlJuego::guardarPiso);

    // Pictures.
    b.operation("capturarImagen", &ControlJuego::capturarImagen);

    // Coins and rewards.

    // Undo and redo.
    r.define<ControlHistorial>("ControlHistorial")
        .field("cj", &ControlHistorial::cj)
        .field("btnDeshacer", &ControlHistorial::btnDeshacer)
        .field("btnRehacer", &ControlHistorial::btnRehacer)
        .field("interfaz", &ControlHistorial::interfaz)
        .field("marcador", &ControlHistorial::marcador)
        .operation("deshacer", &ControlHistorial::deshacer)
        .operation("rehacer", &ControlHistorial::rehacer);
}

}  // namespace lirabelle
