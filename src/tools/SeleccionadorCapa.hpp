// The layer selector: two toggles by which the user picks layer 0 or layer 1 of the open
// part. One shared Instance, made on first use when the scene has none (such a selector
// has no toggles and always answers layer 0); read by the colour and opacity tools.
#pragma once

#include "platform/core/Component.hpp"

namespace lirabelle {

class Toggle;

class SeleccionadorCapa : public Component {
public:
    Toggle* btn1 = nullptr;  // layer 0
    Toggle* btn2 = nullptr;  // layer 1
    int numCapa = 0;         // the layer obtenerNum answered last

    static SeleccionadorCapa& Instance();

    void start() override;

    // 0 when btn1 is unset or on, 1 when it is off; kept in numCapa.
    int obtenerNum();
    void seleccionarPrimeraCapa();
    void seleccionarSegundaCapa();
    void mostrarBotones(int siMostrar);
};

}  // namespace lirabelle
