// The layer table of the editor's character: finds every layer object (and its "_0"
// child) by name, remembers the start-up stacking order, moves the open category one step
// to the front or back, and turns the stacking order into the stored text array and back.
// One shared instance kept across scene changes; nearly every editor Part calls it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "editor/partes/ErrorConfiguracion.hpp"
#include "platform/core/Component.hpp"
#include "platform/media/Sprite.hpp"
#include "records/TextoOpcional.hpp"

namespace lirabelle {

// A layer name the table does not hold: a fault of the scene set-up.
class ErrorClaveFaltante : public ErrorConfiguracion {
public:
    explicit ErrorClaveFaltante(std::string clave)
        : ErrorConfiguracion("no layer named \"" + clave + "\" in the layer table"), clave_(std::move(clave)) {}
    const std::string& clave() const { return clave_; }

private:
    std::string clave_;
};

class moverCapa : public Component {
public:
    GameObject* personaje = nullptr;  // the editor's character object
    std::vector<GameObject*> layers;  // the layer objects, in the order found at start
    std::unordered_map<std::string, int> nombrelayer;  // layer name to its index in layers
    std::vector<std::string> capasActuales;  // layer names in the start-up order
    GameObject* fondo = nullptr;
    GameObject* piso = nullptr;
    GameObject* menu = nullptr;
    GameObject* menuPos = nullptr;
    GameObject* personajeActual = nullptr;  // last figure placed on the character scene
    SpritePtr manoBase;

    static moverCapa* Instance();

    void awake() override;
    void start() override;

    // Lists the layer objects under personaje (see construirTabla in the source).
    void construirTabla();

    // "fondo", "piso", "cuerpo_0" and "cabeza" (inside "cuerpo"), a "_0" child of its
    // layer, or a layer. A name not in the table throws ErrorClaveFaltante; a missing
    // child gives null.
    GameObject* obtenerItem(std::string_view temaReal) const;
    // The same look-up inside another character object, by child names.
    GameObject* obtenerItem(std::string_view temaReal, GameObject* PersonajeBase) const;

    void ReestablecerCapas();
    // Layer names from the back (0) to the front, by current sibling position.
    std::vector<TextoOpcional> ObtenerOrdenCapas() const;
    // Moves the children of the object named nombrePersonaje into the stored order.
    void ordenarCapas(const std::vector<TextoOpcional>& capas, std::string_view nombrePersonaje);
    // The same on a figure already found (a scene figure, looked up in its container).
    void ordenarCapas(const std::vector<TextoOpcional>& capas, GameObject* figura);

    void moverCapaArriba();
    void moverCapaAbajo();
    void mostrarMenu();
    void mostrarMenuPos();
    SpritePtr obtenerMano() const { return manoBase; }

private:
    GameObject* capa(const std::string& nombre) const;
    void mover(int paso);
    void tomarEscena(const moverCapa& nueva);
};

}  // namespace lirabelle
