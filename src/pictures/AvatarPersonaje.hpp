// The avatar picture of one saved character: its figure alone, drawn from its stored
// record at twice the size the editor shows it, on a clear background trimmed to the
// figure with a small margin, saved as a PNG into the gallery album. One per editor scene
// (data/scenes/editor/galeria.xml); the card's badge calls it through ControlJuego, which
// finds it as its RetratoPersonaje. It also draws an imported character's thumbnail as a
// save would take it from the screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/colaboradores/RetratoPersonaje.hpp"
#include "platform/core/Component.hpp"
#include "platform/media/Texture.hpp"
#include "platform/render/DrawCommand.hpp"

namespace lirabelle {

class ControlJuego;
class GameObject;
class PhotoGallery;

class AvatarPersonaje : public Component, public RetratoPersonaje {
public:
    static constexpr const char* PREFIJO = "avatar_";
    static constexpr const char* EXTENSION = ".PNG";
    static constexpr double AUMENTO = 2.0;           // the picture's pixels to the screen's
    static constexpr double MARGEN = 0.04;           // of the trimmed figure's larger side
    static constexpr int MARGEN_MINIMO = 4;          // pixels
    static constexpr std::size_t LARGO_NOMBRE = 48;  // characters of the name kept in the file's

    // ---- Set in the scene ---------------------------------------------------------------
    ControlJuego* control = nullptr;  // reads the record and dresses the figure; its dialog tells the player
    // The editor's character area: its scale on screen, times the body view's, is the
    // figure's on-screen size.
    GameObject* area = nullptr;
    // A hidden object that holds the figure for the moment it is drawn.
    GameObject* taller = nullptr;
    // What stands behind the figure in a thumbnail, as the editor shows a character just
    // opened (which takes the scene's background picture and floor away): the backdrop.
    std::vector<GameObject*> fondoMiniatura;

    void guardarRetrato(const std::string& nombre) override;
    // The JPEG thumbnail of `registro` as saving it from the editor would read it off the
    // screen once opened: the body view's figure on fondoMiniatura, its head brought to the
    // middle of the thumbnail's square. Nothing on screen changes; empty (logged) when the
    // record cannot be drawn.
    std::vector<uint8_t> miniaturaDeRegistro(const Personaje& registro) override;

    // ---- The rules, for the component and its tests ---------------------------------------
    // Device pixels to one of the figure's units as the editor shows the full body on this
    // screen; 0 without a character area.
    double escalaEnPantalla() const;
    // The picture of `figura` alone at `pixelsPorUnidad`, trimmed to its visible pixels
    // with the margin on every side; empty when nothing of it shows.
    static std::shared_ptr<Texture> dibujar(GameObject& figura, double pixelsPorUnidad);
    // The same from a draw list whose origin is the figure's.
    static std::shared_ptr<Texture> componer(const DrawList& lista);
    // The margin for a trimmed figure of this size.
    static int margen(int ancho, int alto);
    // The part of a character's name kept in its picture's file name: letters and digits
    // of the common scripts, other runs as one "-", at most LARGO_NOMBRE characters;
    // "personaje" when nothing is left.
    static std::string nombreSeguro(const std::string& nombre);
    // The first file name of the album not yet taken for this character.
    static std::optional<std::string> archivoLibre(const PhotoGallery& galeria, const std::string& album,
                                                   const std::string& nombre);

private:
    void avisar(const std::string& titulo, const std::string& mensaje);
};

}  // namespace lirabelle
