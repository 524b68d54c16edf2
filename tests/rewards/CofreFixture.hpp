// The reward suites' scene with the scripted services (a manual clock at 2024-01-02 10:00
// and the seeded random source): the coin bar of RecompensasFixture, an editor controller
// that never starts (only its lists and dialogs are used) with the reward dialog and the
// message dialog ("texto1", "texto2" under "Panel"), the chest page's ChestScript and
// countdown label, and the ControlTienda on them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "RecompensasFixture.hpp"
#include "editor/ControlJuego.hpp"
#include "platform/autopilot/ManualLocalClock.hpp"
#include "platform/autopilot/ScriptedServices.hpp"
#include "platform/base/LocalClock.hpp"
#include "platform/services/GameServices.hpp"
#include "platform/ui/Picture.hpp"
#include "rewards/ChestScript.hpp"
#include "rewards/ControlTienda.hpp"

namespace lirabelle::testing {

inline std::string ticks(int dia, int hora, int minuto = 0, int segundo = 0) {
    return std::to_string(LocalClock::ticksFromDate(2024, 1, dia, hora, minuto, segundo));
}

class CofreFixture : public RecompensasFixture {
protected:
    CofreFixture() : servicios(scriptedServices) {
        servicios.installInto(engine);
        reloj = StandIns(servicios).clock;
        reloj->setDate(2024, 1, 2, 10, 0, 0);
    }
    void SetUp() override {
        RecompensasFixture::SetUp();
        GameObject* holder = GameObject::create("ControlJuego");
        holder->setActive(false);
        cj = holder->addComponent<ControlJuego>();
        for (auto [campo, nombre] : {std::pair{&cj->panelCofre, "panelCofre"}, std::pair{&cj->panelConfirmacion, "panelConfirmacion"}}) {
            GameObject* d = GameObject::create(nombre);
            GameObject* panel = GameObject::create("Panel", d);
            GameObject::create("texto1", panel)->addComponent<Label>();
            GameObject::create("texto2", panel)->addComponent<Label>();
            d->setActive(false);
            *campo = d;
        }
        imagen = GameObject::create("ImageChest")->addComponent<Picture>();
        GameObject* pagina = GameObject::create("cofre");
        etiqueta = GameObject::create("chestTimer", pagina)->addComponent<Label>();
        cofre = pagina->addComponent<ChestScript>();
        cofre->chestTimer = etiqueta;
        tienda = GameObject::create("Tienda")->addComponent<ControlTienda>();
        tienda->cj = cj;
        tienda->imagenCofre = imagen;
        paso();
    }
    std::string texto(GameObject* dialogo, const char* nombre) {
        return dialogo->child("Panel")->child(nombre)->getComponent<Label>()->text;
    }
    // Leaves only the named items locked (the list of what the editor started with).
    void soloBloqueados(const std::vector<std::string>& quedan) {
        auto& l = *cj->itemNoComprados;
        l.erase(std::remove_if(l.begin(), l.end(),
                               [&](const ItemIndividual& i) {
                                   return std::find(quedan.begin(), quedan.end(), i.Nombre().value_or("")) == quedan.end();
                               }),
                l.end());
    }

    GameServices servicios;
    ManualLocalClock* reloj = nullptr;
    ControlJuego* cj = nullptr;
    Picture* imagen = nullptr;
    Label* etiqueta = nullptr;
    ChestScript* cofre = nullptr;
    ControlTienda* tienda = nullptr;
};

}  // namespace lirabelle::testing
