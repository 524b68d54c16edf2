// Turns the screen into JPEG pictures and moves pictures between the game, the photo
// gallery and the share sheet: scene pictures into the album, the shared picture, the
// character thumbnails and the gallery photo used as the scene background. One per editor
// scene (data/scenes/editor/fotos.xml), held by ControlJuego.uploader; the save-picture
// button, the menu's "share", the character save, the gallery list and the background
// browser call it, through the controller's SubidaImagenes.
#pragma once

#include "platform/base/Vector3.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/colaboradores/SubidaImagenes.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Routine.hpp"
#include "platform/media/Sprite.hpp"
#include "platform/services/ShareSheet.hpp"

namespace lirabelle {

class ControlJuego;
class DataFolder;
class Label;
class Texture;

class PNGUploader : public Component, public SubidaImagenes {
public:
    // The region of the screen a picture reads, in pixels with rows from the bottom edge.
    struct Rectangulo {
        float x = 0.0f;  // as computed; the read starts at its whole part
        int y = 0;
        int ancho = 0;
        int alto = 0;
        int xPixel() const { return static_cast<int>(x); }
        friend bool operator==(const Rectangulo&, const Rectangulo&) = default;
    };

    static constexpr const char* ALBUM = "lirabelle";
    static constexpr const char* ARCHIVO_COMPARTIR = "sendFile";
    static constexpr const char* ARCHIVO_FONDO = "LoadedFondo.JPG";
    static constexpr const char* NOMBRE_FONDO = "LoadedFondo";
    static constexpr int CALIDAD_JPEG = 75;
    // Objects of any live scene that carry this tag (the tap effect's canvas) are hidden for
    // the frames a picture is read and shown again after it.
    static constexpr const char* ETIQUETA_FUERA_DE_FOTO = "fueraDeFoto";

    // ---- Set in the scene ---------------------------------------------------------------
    GameObject* botones = nullptr;       // the editor's button bar, hidden while shooting
    GameObject* principal = nullptr;     // the main panel, hidden while shooting
    // The layer of the scene's stickers, shown while a picture is taken and hidden after it
    // (closing the saved dialog brings it back); null: the controller's ObjetosDrag.
    GameObject* objetosItems = nullptr;
    GameObject* infoGuardado = nullptr;  // the "saved" dialog ("texto1", "texto2", "btnCerrar")
    Label* textomostrar = nullptr;
    Label* textomostrarPersonaje = nullptr;
    ControlJuego* control = nullptr;  // the editor controller (back to the scene, guardarFondo)
    // The background object; null: the object named "fondo".
    GameObject* fondo = nullptr;
    // The data folder; empty: the one of the running game's services.
    std::string carpetaDatos;
    // More controls kept out of the pictures (those over the interface, such as the
    // full-screen button); each comes back only if it was shown.
    std::vector<GameObject*> ocultarTambien;
    // For a thumbnail: areaMiniatura (the character area) is moved for the one frame the
    // picture is read from so that the head cabezaMiniatura stands in the thumbnail's square,
    // whatever the layout around it; both unset, nothing moves.
    GameObject* cabezaMiniatura = nullptr;
    GameObject* areaMiniatura = nullptr;

    // ---- State ---------------------------------------------------------------------------
    float proporcion = 0.0f;  // screen height / width, taken at start
    std::string tipo;
    std::string nombre;
    std::string nombreArchivo;
    // Put on the saved dialog's "btnCerrar" after a thumbnail: the menu command "exit1".
    std::function<void()> action1;

    PNGUploader();

    void start() override;
    // A picture cut short by the end of the scene still gives back what outlives the scene.
    void onDestroy() override;

    // A picture of kind "capture" (into the album) or "icon" (a character thumbnail)
    // named `nombre`; nothing happens without the gallery's read permission.
    void capturarImagen(const std::string& tipo, const std::string& nombre) override;
    // The thumbnail of a character saved under `nombre`.
    void capturarMiniatura(const std::string& nombre) override { capturarImagen("icon", nombre); }
    // The scene picture handed to the share sheet.
    void enviarImagen() override;

    // A character's thumbnail as a sprite (pivot at its lower-left corner); the placeholder
    // (logged) when the file is missing or does not decode.
    SpritePtr colocarIcono(const std::string& nombre) const override;
    std::optional<std::string> firmaMiniatura(const std::string& nombre) const override;
    bool quitarMiniatura(const std::string& nombre) override;
    bool escribirMiniatura(const std::string& nombre, const std::vector<uint8_t>& jpeg) override;
    // The stored gallery background, the same way.
    SpritePtr cargarFondoPersonaje() const;

    // Lets the user pick a gallery photo, scaled to at most maxSize on its longer side,
    // as the scene background; a cancelled pick changes nothing, a file that cannot be
    // used changes nothing and is told in the message dialog, and so is a desktop with no
    // chooser to pick with (a file dropped onto the window still answers).
    void PickImage(int maxSize) override;
    // Writes the background object's picture to the background file.
    void guardarFondoPersonaje();
    // Starts or stops the looping animations of the eyes, wings and pupils.
    void administrarAnimaciones(bool si);

    // ---- The rules, for the component and its tests ---------------------------------------
    static Rectangulo rectanguloCaptura(const std::string& tipo, int anchoPantalla, int altoPantalla,
                                        float proporcion);
    // The file of a character's thumbnail in the data folder: the name followed by ".JPG"
    // when that is a plain file name of its own; otherwise (a name that could leave the
    // folder, is too long, or would land on one of the uploader's own files) a name made
    // from the character name's bytes that no accepted character name can produce.
    static std::string archivoMiniatura(const std::string& nombre);
    // What the share sheet is given for the file at `ruta`.
    static ShareRequest solicitudCompartir(const std::string& ruta);
    // The JPEG of the rectangle of `pantalla` a picture of this kind reads.
    static std::vector<uint8_t> capturar(const Texture& pantalla, const std::string& tipo, float proporcion);

private:
    Routine UploadPNG(std::string tipo, std::string nombreArchivo, std::string nombre);
    void terminar(const std::string& tipo, bool guardada, bool sinPermiso, const std::string& nombreFoto);
    void ocultarControles();
    GameObject* capaPegatinas() const;
    void mostrarControles();
    void mostrarEtiquetados();
    void ponerTextos(const std::string& titulo, const std::string& mensaje);
    void avisar(std::size_t ranuraTitulo);  // AVISOS_DATOS[ranuraTitulo] and the next, in the dialog
    std::filesystem::path carpeta() const;
    SpritePtr leerImagen(const std::string& archivo) const;
    GameObject* objetoFondo() const;
    void fondoElegido(const std::string& ruta, int maxSize);
    bool guardarSprite(const Sprite& s);  // JPEG into the background file
    void centrarMiniatura();
    void devolverArea();
    bool areaMovida_ = false;
    Vector3 posicionArea_;
    std::vector<GameObject*> ocultados_;    // of ocultarTambien, hidden by the picture in progress
    // The tagged objects hidden by the picture in progress, through their first component's
    // handle: one destroyed meanwhile is not shown again.
    std::vector<std::weak_ptr<Component*>> ocultadosPorEtiqueta_;
};

}  // namespace lirabelle
