// The editor controller: holds the character being edited, the scene of several
// characters with its stickers, the category list and the start positions of all parts,
// and dresses, reads and places figures. One per editor scene, found through scene
// references or the object "ControlJuego"; nearly every editor button calls it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/ListasCategorias.hpp"
#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"
#include "platform/base/Vector3.hpp"
#include "records/ItemIndividual.hpp"
#include "records/ManejadorDatos.hpp"
#include "records/ObjetoDragable.hpp"
#include "records/Paquete.hpp"
#include "records/Personaje.hpp"
#include "records/Personajes.hpp"

namespace lirabelle {

class Button;
class AudioSource;
class Picture;
class TextField;

class ControlJuego : public Component {
public:
    // ---- Set in the scene ------------------------------------------------------------
    GameObject* infoBio = nullptr;
    GameObject* tienda = nullptr;
    GameObject* panelMenu = nullptr;
    GameObject* panelConfirmar = nullptr;
    GameObject* panelConfirmacion = nullptr;
    GameObject* panelCofre = nullptr;
    TextField* inputNombre = nullptr;
    GameObject* btnRename = nullptr;
    GameObject* uploader = nullptr;      // the object of the picture component
    GameObject* controlFondo = nullptr;  // the object of the background component
    GameObject* panelPersonajeCargar = nullptr;
    GameObject* campoPersonaje = nullptr;
    GameObject* pposicion = nullptr;
    GameObject* panelPrincipal = nullptr;
    GameObject* botones = nullptr;
    GameObject* ObjetosDrag = nullptr;
    GameObject* tutorial = nullptr;
    GameObject* panelSettings = nullptr;
    GameObject* paneltermsOfService = nullptr;
    GameObject* prefabPersonaje = nullptr;
    GameObject* prefabEjemploPer = nullptr;
    GameObject* DragablePrefab = nullptr;
    GameObject* prefabPersonajePanel = nullptr;
    GameObject* PrefabPanel = nullptr;
    GameObject* TextoDrag = nullptr;
    GameObject* pacCompra = nullptr;
    AudioSource* buttonClick = nullptr;
    AudioSource* surpriseSound = nullptr;
    std::string ActivePanel;

    // ---- State -----------------------------------------------------------------------
    std::optional<Personajes> personajeslista;
    std::optional<ListaDragables> ObjetosD;
    std::vector<std::string> categorias;
    std::optional<std::vector<ItemIndividual>> itemsCompra;
    std::optional<std::vector<ItemIndividual>> itemNoComprados;
    std::optional<std::vector<Paquete>> paquetes;
    ManejadorDatos* manager = nullptr;
    std::string itemsColor;
    std::string itemsPorAd;
    int pestañaActiva = 0;
    int max = 15;
    std::array<std::string, 4> itmFD{"collar", "colitas", "cuernos", "alas"};
    GameObject* btnCategoriaActual = nullptr;
    int currentNum = 0;

    // ---- Class-wide ------------------------------------------------------------------
    static std::map<std::string, Vector3> pInicial;
    static constexpr std::string_view itemsNoP = ListasCategorias::itemsNoP;
    static constexpr std::string_view categoriasCon1 = ListasCategorias::categoriasCon1;
    static constexpr std::string_view categoriasEspecial = ListasCategorias::categoriasEspecial;
    static constexpr std::string_view categoriasConLados = ListasCategorias::categoriasConLados;
    static constexpr std::string_view itemsDrag = ListasCategorias::itemsDrag;
    static constexpr std::string_view itemsCara = ListasCategorias::itemsCara;
    static constexpr std::string_view categoriasDivididas = ListasCategorias::categoriasDivididas;

    // Steps of other components, set by them when they exist; each is skipped with a log
    // line while unset. colocarObjetoDragrable with an empty list removes every sticker.
    std::function<void(const ListaDragables&)> colocarObjetoDragrable;
    std::function<void()> zoomPersonajeCuerpo;  // ZoomPersonaje.PersonajeCuerpo
    // Whether the character scene's container is shown (placing then dresses the figure
    // on the scene named after the current character).
    std::function<bool()> escenaPersonajesVisible;

    ControlJuego();

    void start() override;
    // Tells the player, once and when no dialog is open, that stored values could not be
    // read and were kept aside (the store's recovery keys).
    void update() override;

    const Personaje& personaje() const { return personaje_; }
    Personaje& personaje() { return personaje_; }
    void setPersonaje(Personaje p) { personaje_ = std::move(p); }

    void sonidoClick();
    void MoverIzquierdaDerecha(std::string direccion);
    void cargarPagina(int pagina);
    std::vector<SpritePtr> obtenerSprite(std::string_view tema, int indice) const;
    // A category's start position; a category without one is an ErrorConfiguracion.
    Vector3 obtenerPosicionInicial(const std::string& categoria) const;

    // ---- Character assembly ----------------------------------------------------------
    void ponerItem(std::string categoria, const std::string& nombre, bool esPersonajeNoEditor);
    void CambiarItem(std::string categoria);
    void construirPersonaje();
    std::string obtenerNombre(const std::string& nombre, const std::string& categoria) const;
    void colocarPersonaje(const Personaje& p);
    void reestablecerPersonaje();
    void colocarZudor();
    void unloadAsset();
    void rotarObjetoActivo(std::string panelActivo);

    // Steps owned by the scene and background work; here they only report.
    void cargarEscenaPersonajes();
    void guardarFondo(const std::string& nombre);
    void guardarPiso(const std::string& nombre);

    // ---- Item browser (ControlJuego_navegador.cpp) ------------------------------------
    // Bound to every category button: marks the category open, zooms, and fills the item
    // panel unless it already shows this category.
    void ConstruirPanelCategoria(std::string categoria);
    // Fills the item panel with the "none" button and one button per item of the sheet.
    void cargarElementosTema(std::string categoria);
    // One item button from the pool; compra is always false (no buttons for locked items).
    void ponerElementoTema(const std::string& categoria, int i, bool compra, SpritePtr sp);
    // 0: the open part one unit down, 1: one unit up, else back to its start height.
    void moverItem(int arriba);
    // Plays the click; "pantallaCompleta" switches the full-screen view.
    void OcultarMostrar(std::string tema);

    // Steps of other components the browser takes; each is skipped with a log line while
    // unset. The zoom hooks are set by ZoomPersonaje, alCambiarCategoria by PositionController.
    std::function<void()> zoomPersonajeCara;                 // ZoomPersonaje.PersonajeCara
    std::function<void()> alCambiarCategoria;                // PositionController.cerrarPanelSiEstaAbierto
    std::function<void()> contarInterstitial;                // seDebeMostrarAD (advertising)
    std::function<void(int)> elegirFondoGaleria;             // PNGUploader.PickImage, max size
    std::function<void(const std::string&)> crearDragables;  // CrearDragables with the category
    std::function<SpritePtr()> spriteSubirFondo;             // ControlFondo.subirFondo

    // ---- Menus and dialogs (ControlJuego_menus.cpp) ----------------------------------
    void MostrarMenu();
    // A menu command: "music", "terms", "share", "Bio", "save", "exit", "exit1", "exit2",
    // "load"; anything else only plays the click, hides the stickers and closes the menu.
    void cambioMenu(std::string valorReal);
    // The close button: the first open panel plays its "isClose" animation, then closes.
    void cerrar();
    void cerrarPanel();
    // The full-screen toggle: "isHide" / "isShow" on the Canvas animator.
    void MostrarOpciones();
    // Fills panelConfirmar (nomrePanel "panelConfirmar") or else panelConfirmacion and shows
    // it; unless nmboton is "btnCerrar", that button's only press action becomes action.
    void PonerTextoPanel(const std::string& nomrePanel, const std::string& texto1, const std::string& texto2,
                         const std::string& nmboton, std::function<void()> action, bool inputnombre);
    // Return in the name field: the question is confirmed as by its confirm button, once
    // the field's edit has ended (later in the same frame).
    void confirmarNombre();
    void mostrarTienda();
    void CerrarApplicacion();

    // Steps of other groups that the menu commands take; each is skipped with a log line
    // while unset.
    std::function<void(bool sobrescribir)> pasoGuardarPersonaje;  // guardarPersonaje
    std::function<void()> pasoCargarPersonajes;                   // cargarPersonajes
    std::function<void()> enviarImagen;                           // PNGUploader.enviarImagen
    std::function<void(const std::string&)> verEditorMulti;       // ControlBotones.verEditorMulti
    std::function<void()> ocultarVistaPersonaje;                  // ControlBotones.personaje hidden
    // The scene's background and floor by name (ControlFondo.ponerPisoFondo), and the
    // gallery photo as background with the floor by name (PNGUploader.cargarFondoPersonaje,
    // ControlFondo.ponerFondo and ponerPiso).
    std::function<void(const std::string& fondo, const std::string& piso)> ponerPisoFondo;
    std::function<void(const std::string& piso)> ponerFondoCargado;
    std::function<void()> mostrarInterstitial;                    // the advertising's interstitial
    std::function<void()> destruirPublicidad;  // the banner and the advertising controller, before "exit2"

    // ---- Random character (ControlJuego_aleatorio.cpp) --------------------------------
    // RESET ("rest") and RANDOM (anything else): asks first, then restrandom(tipo).
    void RestRandomPersonaje(std::string tipo);
    void restrandom(std::string tipo);
    void generadorRandomDos();  // reset, then dress and colour from the palettes
    void generadorRandom();     // the older one: dresses without resetting, free colours
    // Seeds every random source the generators make; unset, each takes the millisecond
    // tick count when made. Tests fix it to replay a generation.
    std::function<unsigned()> semillaAleatoria;

    // ---- Character gallery (ControlJuego_galeria.cpp) ---------------------------------
    // The thumbnail of a saved character: the capture that writes it (the picture
    // component's icon capture) and the read-back for the list; each is skipped with a
    // log line while unset, and a missing thumbnail shows miniaturaVacia.
    std::function<void(const std::string& nombre)> capturarMiniatura;
    std::function<SpritePtr(const std::string& nombre)> cargarMiniatura;
    // Clears the shown background and floor (the background component's QuitarFondo).
    std::function<void()> quitarFondoYPiso;
    SpritePtr miniaturaVacia;

    static const std::array<std::string_view, 27>& nombresReservados();
    static constexpr std::string_view caracteresProhibidos = "\\|!#$%&/()=?\u00bb\u00ab@\u00a3\u00a7\u20ac{}.-;'<>*/_,";
    // True when the name may not be a character's: reserved, or with a forbidden character.
    static bool hasSpecialChar(const std::string& input);
    // False when the last save of this name did not reach the store: its thumbnail's
    // report must not say that it was saved.
    bool guardadoCompleto(const std::string& nombre) const { return guardadoFallido_ != nombre; }
    // Stores the character whose save waits for its thumbnail (the picture capture calls
    // it once the thumbnail is written or has failed); nothing when no save of that name
    // waits. True when a waiting save was completed (stored or told as failed).
    bool completarGuardado(const std::string& nombre);
    // A typed name as it is checked and stored: without surrounding white space and in
    // Unicode's composed form, so names that look the same are the same name.
    static std::string normalizarNombre(const std::string& nombre);
    // True when the name's record is missing or does not read: such a character cannot be
    // opened or placed, only deleted.
    bool personajeDanado(const std::string& nombre);
    // The message dialog saying that a saved character cannot be read.
    void avisarPersonajeDanado();
    // True when a record is stored under the name, readable or not: a record that does
    // not read is still that character's, replaced only when the player says so.
    bool personajeGuardado(const std::string& nombre) const;
    // The character's record; none (logged) when it is missing or does not read.
    std::optional<Personaje> cargarLegible(const std::string& nombre) const;

    void guardarPersonaje(bool overr);
    void renamePersonaje();
    void guardarBio();
    void cargarPersonajes();
    void cargarPersonaje(std::string nombrePersonaje);
    void borrarPersonajePantalla(std::string nombre);
    void borrarPersonaje(std::string nombre);
    void CrearNuevoPersonaje();
    void CrearPersonajeEjemplo();
    void cargarPersonajeEjemploEscena();
    void cargarPersonajeEjemploEscena(const Vector3& posicion);

    // ---- Character scene (ControlJuego_escena.cpp) ------------------------------------
    // Makes a scene figure draggable; unset, the drag component registered as
    // "DragScript" is added when there is one.
    std::function<void(GameObject& figura)> hacerArrastrable;
    // The sticker list's update for a moved (borrar false) or removed sticker, and the
    // removal of every sticker and text box; both from the sticker layer.
    std::function<void(const std::string& nombre, bool borrar)> actualizarDragable;
    std::function<void()> quitarDragablesEscena;

    void CargarPersonajeMulti(std::string per);
    void AgregarEscenaPersonajes(Personaje& p);
    void ActualizarEscenaPersonajes(const std::string& nombre, const std::string& tipo);
    void borrarEscenaPantalla();
    void borrarEscena();

    // ---- Stickers, text boxes, backgrounds and floors (ControlJuego_decoracion.cpp) ----
    // Places a new sticker or text box of the pressed item button (named category + "_" +
    // index) in the sticker layer and stores the sticker list.
    void CrearDragables(std::string categoria);
    // Collects every active sticker and text box into ObjetosD (borrar: after a deletion).
    void agregarObjetoDragrable(bool borrar);
    // Replaces the sticker layer's content with the listed stickers and text boxes; the
    // colocarObjetoDragrable hook calls it. A stored entry that does not read back keeps
    // its stored name on a copy without a picture, so the next collection keeps it.
    void ponerObjetosDragables(const ListaDragables& objetosDragables);
    // Removes every sticker and text box and stores the empty list.
    void borrarObjetosDrag();
    // The sticker branch of storing the scene: collects the stickers and writes the list.
    void guardarObjetosDrag(bool borrar);
    // Stores the scene after a change of the object nombre ("guardar" after a move,
    // "borrar" after the trash can): stickers and text boxes here, a figure of the scene of
    // characters through actualizarEscenaPersonajes. Drags and the trash can call it and
    // say which kind the object is (a figure is tagged "Personaje"): a character may bear
    // a name that looks like a sticker's. Without it the name decides.
    void actualizarEscena(const std::string& nombre, const std::string& tipo, std::optional<bool> esFigura = std::nullopt);
    // The character branch: ActualizarEscenaPersonajes unless set otherwise.
    std::function<void(const std::string& nombre, const std::string& tipo)> actualizarEscenaPersonajes;
    // The background component's steps (ControlFondo), set by it when it wakes; empty
    // while the scene has none.
    struct PasosFondo {
        std::function<void(const std::string& nombreFondo, const std::string& nombrePiso)> ponerPisoFondo;
        std::function<void(const std::string& nombrePiso)> ponerPiso;
        std::function<void(SpritePtr)> ponerFondo;
        std::function<void()> QuitarFondo;
        std::function<SpritePtr()> subirFondo;
    } pasosFondo;

    // ---- Pictures (ControlJuego_imagenes.cpp) -----------------------------------------
    // The picture component's capture (PNGUploader.capturarImagen with a kind and a name),
    // set by it when it wakes; unset, the save-picture button only logs.
    std::function<void(const std::string& tipo, const std::string& nombre)> capturarImagenUploader;
    // The save-picture button: the scene picture named after the next picture index.
    void capturarImagen();

    // ---- Coins and rewards ------------------------------------------------------------

private:
    // ---- Private state of the sections above, each in its own block -------------------
    // (gallery) the name whose last save failed, until a save succeeds
    std::optional<std::string> guardadoFallido_;
    // (gallery) the name whose save waits for its thumbnail to be written
    std::optional<std::string> guardadoPendiente_;
    // (scene) a figure of the stored scene could not be made from its record at start; told
    // once as soon as no dialog is open
    bool avisoFiguraDanada_ = false;
    // (item browser)
    void marcarBotonCategoria(GameObject* boton, const std::string& categoria, bool seleccionado) const;
    GameObject* botonDelPool(const std::string& categoria) const;
    // The card of item i of a worn category shows the item as worn, in the part's colours;
    // other cards (decorations, backgrounds, floors, "none") show the button's own picture.
    void vestirTarjeta(const std::string& categoria, int i, Button& boton);
    static void tarjetaComoIcono(Button& boton);

    // (menus and dialogs)
    // The question dialog: texts, rename button and name input, and the confirm action.
    void preguntar(const std::string& titulo, const std::string& mensaje, bool rename, bool nombre,
                   std::function<void()> alConfirmar);
    // The name field, when shown, takes the focus: typed keys land in it and a device
    // opens its keyboard.
    void enfocarNombre();
    void menuGuardar();
    void menuSalirEditor();
    void menuBio();

    // (random character)

    // (gallery)
    GameObject* hijoDialogo(GameObject* panel, std::string_view ruta) const;  // never null
    // The question dialog through PonerTextoPanel, with the rename button shown or not.
    void preguntarGaleria(const std::string& texto1, const std::string& texto2, bool conNombre, bool conRename,
                          std::function<void()> alConfirmar);
    void pedirNombre(const std::string& mensaje);
    void ocultarPanelItems();
    void quitarFondoEditor();
    void restaurarBotonCategoria();
    GameObject* contenedorLista() const;
    void vestirEjemploEscena(GameObject* figura);  // the example look on a scene figure
    // Dresses the figure from the record: a scene figure, or the editor's own when null.
    void vestirFigura(const Personaje& registro, GameObject* figuraEnEscena);

    // (scene)
    GameObject* contenedorEscena() const;  // never null
    // The figure named so among the scene container's children (hidden ones included, not
    // ones being destroyed), or null. Figures are found only there: a character may bear
    // the name of any other object of the editor, or of a part of another figure.
    GameObject* figuraEscena(std::string_view nombre) const;
    GameObject* crearFiguraEscena(GameObject* plantilla, const std::string& nombre);
    void colocarFiguraGuardada(const std::string& nombre, const Vector3& posicion);
    // A character saved again while its figure stands on the scene: the figure is made
    // afresh from the stored record, in the same place and drawing position.
    void renovarFiguraEscena(const std::string& nombre);
    void mostrarEscena();

    // (decoration)
    int contadorDragables_ = 0;  // numbers the names of new stickers and text boxes
    GameObject* capaDragables() const;  // ObjetosDrag, never null
    // Stores the scene record when none is stored yet (see the source).
    void guardarEscenaDecorada();
    // Connects the sticker hooks (colocarObjetoDragrable, crearDragables, actualizarDragable,
    // quitarDragablesEscena, actualizarEscenaPersonajes) when the controller is made.
    struct ConexionDecoracion {
        explicit ConexionDecoracion(ControlJuego& c);
    } conexionDecoracion_{*this};

    // (pictures)

    // The figure the assembly works on: the editor's (null) or a scene figure.
    GameObject* figura_ = nullptr;

    GameObject* parte(std::string_view nombre) const;       // on figura_, never null
    Picture* imagen(std::string_view nombre) const;         // the object's picture, never null
    void ponerCapas(const std::string& c, GameObject* P, const std::vector<SpritePtr>& capas);
    // Which of an item's layers each picture of its part shows: the part object, its "_0"
    // and its "_1" child (a picture the kind of part lacks is left out).
    struct ColocacionCapas {
        SpritePtr parte, cero, uno;
        bool conCero = false, conUno = false;
    };
    static ColocacionCapas colocacionCapas(const std::string& c, const std::vector<SpritePtr>& capas);
    void ponerNada(const std::string& c, GameObject* P);
    void pintar(std::string_view nombre, const Color& color);
    void quitarDragablesYZoom();
    void ponerInicio();       // empty parts, start positions, white tints
    void vestirAspectoInicial(bool esPersonajeNoEditor = false);  // the default look's items
    void vestirEjemplo(bool esPersonajeNoEditor);                 // the example's items
    void pintarEjemplo();  // the example's tints and moved parts, on the figure worked on
    void quitarNombreYBio();

    Personaje personaje_;
};

}  // namespace lirabelle
