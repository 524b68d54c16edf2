// The editor controller: holds the character being edited, the scene of several
// characters with its stickers, the category list and the start positions of all parts,
// and dresses, reads and places figures. One per editor scene, found through scene
// references or the object "ControlJuego"; nearly every editor button calls it. It finds
// its collaborators (Colaboradores) once when it starts.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/PasosEditor.hpp"
#include "editor/colaboradores/Colaborador.hpp"
#include "editor/colaboradores/FondoEscena.hpp"
#include "editor/colaboradores/HerramientaPosicion.hpp"
#include "editor/colaboradores/PosicionesIniciales.hpp"
#include "editor/colaboradores/Publicidad.hpp"
#include "editor/colaboradores/RetratoPersonaje.hpp"
#include "editor/colaboradores/SubidaImagenes.hpp"
#include "editor/colaboradores/VistaEscenaPersonajes.hpp"
#include "editor/colaboradores/ZoomFigura.hpp"
#include "editor/partes/ListasCategorias.hpp"
#include "platform/base/Vector3.hpp"
#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"
#include "platform/ui/ScreenShapeListener.hpp"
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

class ControlJuego : public Component, public PosicionesIniciales, public ScreenShapeListener {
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
    int currentNum = 0;  // category choices since the last interstitial; the advertising grows it

    // ---- Class-wide ------------------------------------------------------------------
    static std::map<std::string, Vector3> pInicial;
    static constexpr std::string_view itemsNoP = ListasCategorias::itemsNoP;
    static constexpr std::string_view categoriasCon1 = ListasCategorias::categoriasCon1;
    static constexpr std::string_view categoriasEspecial = ListasCategorias::categoriasEspecial;
    static constexpr std::string_view categoriasConLados = ListasCategorias::categoriasConLados;
    static constexpr std::string_view itemsDrag = ListasCategorias::itemsDrag;
    static constexpr std::string_view itemsCara = ListasCategorias::itemsCara;
    static constexpr std::string_view categoriasDivididas = ListasCategorias::categoriasDivididas;

    // The components whose steps the controller takes, each seen through its interface
    // and held by its weak handle. Filled once at start from the scene (buscarColaboradores);
    // a collaborator the scene lacks is one logged set-up error there, and its steps are
    // then skipped. The advertising is the exception: a scene without it (a test's, or the
    // editor once "exit2" has taken it away) is normal, and publicidad() stands in with
    // Publicidad::ninguna(). So is the avatar picture: without it the card's badge logs
    // that no picture is made.
    struct Colaboradores {
        Colaborador<ZoomFigura> zoom;                  // ZoomPersonaje
        Colaborador<HerramientaPosicion> posicion;     // PositionController
        Colaborador<SubidaImagenes> imagenes;          // PNGUploader
        Colaborador<FondoEscena> fondo;                // ControlFondo
        Colaborador<VistaEscenaPersonajes> vista;      // ControlBotones
        Colaborador<Publicidad> publicidad;            // AdMobControl
        Colaborador<RetratoPersonaje> retrato;         // AvatarPersonaje
    } colaboradores;
    // The controller's own steps that the menus, the gallery, the scene of characters and
    // the sticker layer take; the controller's by default, never null. Tests put a
    // derived one in.
    std::unique_ptr<PasosEditor> pasos;

    ControlJuego();

    // Finds every collaborator not yet set in the controller's scene and logs one error
    // for each one missing. Called by start; a test that adds a collaborator later calls
    // it again.
    void buscarColaboradores();
    Publicidad& publicidad() const;
    // Whether the scene of characters' container is shown (placing then dresses the
    // figure on the scene named after the current character).
    bool escenaPersonajesVisible() const;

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
    Vector3 obtenerPosicionInicial(const std::string& categoria) const override;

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

    // ---- The undo history's two steps (ControlJuego_personaje.cpp) ---------------------
    // The character on screen as a save would store it: the current record's name and
    // biography with the editor figure's parts, colours, mirrors, positions and layer
    // order. The current record itself is left as it was.
    Personaje estadoEnPantalla();
    // Puts a state of the history on the editor figure the way opening a saved character
    // does (the figure reset, then dressed from the record, which becomes the current
    // one), without the click, the zoom or the stickers; the store is not touched.
    void ponerEstado(const Personaje& estado);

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
    // A resized window lays the scene's side out again; the full-screen view keeps it whole.
    void screenShapeChanged() override;
    // Fills panelConfirmar (nomrePanel "panelConfirmar") or else panelConfirmacion and shows
    // it; unless nmboton is "btnCerrar", that button's only press action becomes action.
    void PonerTextoPanel(const std::string& nomrePanel, const std::string& texto1, const std::string& texto2,
                         const std::string& nmboton, std::function<void()> action, bool inputnombre);
    // Return in the name field: the question is confirmed as by its confirm button, once
    // the field's edit has ended (later in the same frame).
    void confirmarNombre();
    void mostrarTienda();
    void monstrarTienda() {}  // an older name of the shop button's step; does nothing
    void CerrarApplicacion();

    // ---- Random character (ControlJuego_aleatorio.cpp) --------------------------------
    // RESET ("rest") and RANDOM (anything else): asks first, then restrandom(tipo).
    void RestRandomPersonaje(std::string tipo);
    void restrandom(std::string tipo);
    void generadorRandomDos();  // reset, then dress and colour from the palettes
    void generadorRandom();     // the older one: dresses without resetting, free colours

    // ---- Character gallery (ControlJuego_galeria.cpp) ---------------------------------
    // The thumbnail of a saved character is written and read back by the picture
    // component; a missing thumbnail shows miniaturaVacia.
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
    // The card's avatar badge: the picture of that character alone, through the avatar
    // collaborator.
    void guardarAvatar(std::string nombre);
    // A copy of the scene's figure template under `padre`, dressed from the record as
    // opening it shows it in the editor; the character being edited, its figure, the
    // layer tool and the scene are left as they are. Throws what dressing throws (a
    // record whose parts do not fit the figure), with no copy left behind.
    GameObject* figuraDeRegistro(const Personaje& registro, GameObject* padre);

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

    // ---- Character files (ControlJuego_archivos.cpp) ----------------------------------
    // A card's export badge: the saved character written as a character file into the data
    // folder and handed to the share sheet.
    void exportarPersonaje(std::string nombre);
    // The import card: a character file asked for with the picker a background photo uses.
    void importarPersonaje();
    // A character file picked, or dropped onto the window: read, its unknown items left off,
    // its name checked as a typed one (a taken name asks to overwrite or rename), stored,
    // and the list opened on it. A file that is no character file changes nothing.
    void importarArchivo(const std::string& ruta);
    // Takes off p's items that this game cannot show (an unknown picture or part) and
    // returns their names, in the order the record lists them.
    std::vector<std::string> quitarItemsDesconocidos(Personaje& p) const;

    // ---- Character scene (ControlJuego_escena.cpp) ------------------------------------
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
    // step colocarObjetoDragrable calls it. A stored entry that does not read back keeps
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
    // a name that looks like a sticker's. Without it the name decides. The character
    // branch is the step actualizarEscenaPersonajes.
    void actualizarEscena(const std::string& nombre, const std::string& tipo, std::optional<bool> esFigura = std::nullopt);

    // ---- Pictures (ControlJuego_imagenes.cpp) -----------------------------------------
    // The save-picture button: the scene picture named after the next picture index.
    void capturarImagen();

    // ---- Coins and rewards ------------------------------------------------------------

private:
    // ---- Private state of the sections above, each in its own block -------------------
    // (gallery) the name whose last save failed, until a save succeeds
    std::optional<std::string> guardadoFallido_;
    // (gallery) the name whose save waits for its thumbnail to be written
    std::optional<std::string> guardadoPendiente_;
    // (gallery) each card of the list by its character, with what it was made from (the
    // stored record, the thumbnail's file, the damaged label): the list keeps a card whose
    // sources are unchanged, decoded thumbnail and all, and makes afresh the others.
    struct TarjetaHecha {
        GameObject* tarjeta = nullptr;
        std::string firma;
    };
    std::map<std::string, TarjetaHecha> tarjetas_;
    // (character files) the character read from a file while its name is asked for;
    // preguntando while the question dialog shows the import's question (its rename
    // button then renames the import, not the character being edited)
    struct Importacion {
        Personaje personaje;
        std::vector<std::string> desconocidos;
        bool preguntando = false;
    };
    std::optional<Importacion> importacion_;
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
    // The card of a saved character, made from the template at the end of the list; null
    // (logged) when it cannot be made.
    GameObject* crearTarjeta(GameObject* lista, const std::string& nombre);
    // What the card of nombre is made from (the store's revisions of its record's keys, the
    // thumbnail's stamp, then comun: what all cards share); none for a thumbnail without a
    // stamp: such a card is made afresh every time.
    std::optional<std::string> firmaTarjeta(const std::string& nombre, const std::string& comun) const;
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

    // (pictures)

    // (character files)
    // The name of the waiting import checked as a typed one: asked again when refused,
    // the overwrite question when taken (unless sobrescribir), else stored.
    void importarConNombre(std::string nombre, bool sobrescribir);
    void pedirNombreImportado(const std::string& mensaje);
    void guardarImportado(const std::string& nombre);
    // The message dialog with a title and message of the character files' texts.
    void avisarArchivo(std::size_t ranuraTitulo, const std::string& mensaje);
    // Whether vestirFigura can dress the stored item on this game's figure.
    bool itemConocido(const Elemento& e) const;

    // The figure the assembly works on: the editor's (null) or a scene figure.
    GameObject* figura_ = nullptr;

    GameObject* parte(std::string_view nombre) const;       // on figura_, never null
    Picture* imagen(std::string_view nombre) const;         // the object's picture, never null
    void ponerCapas(const std::string& c, GameObject* P, const std::vector<SpritePtr>& capas);
    // ponerItem on a figure already in hand (null: the editor's), not found again by name.
    void ponerItemEn(std::string c, const std::string& nombre, GameObject* figura);
    // The pictures of item n of category c ("Compra" taken off; compra: of the locked
    // sheet); an unknown item is an ErrorConfiguracion.
    std::vector<SpritePtr> capasDeItem(const std::string& c, const std::string& n, bool compra) const;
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
    // The figure as RESET leaves it: layers in their start order, the default look, start
    // positions and white tints (the name, the stickers and the zoom are left alone).
    void ponerFiguraInicial();
    void vestirAspectoInicial(bool esPersonajeNoEditor = false);  // the default look's items
    void vestirEjemplo(bool esPersonajeNoEditor);                 // the example's items
    void pintarEjemplo();  // the example's tints and moved parts, on the figure worked on
    void quitarNombreYBio();

    Personaje personaje_;
};

}  // namespace lirabelle
